/*
 * Implements the Pen on top of a cairo context. Shape methods such as path, oval, limb and star
 * only add to the current path and return the Pen, so shapes can be chained before a finishing
 * method paints them. The finishing methods use the path up, and those that need it twice keep a
 * copy. within() and at() run a drawing under a clip or a changed coordinate system and restore
 * the old state afterwards.
 */
#include "chara/pen.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tulvex::figures {
namespace {

constexpr double kFullTurn = 360 * kDegree;

double channel(Rgb color, int shift) { return static_cast<double>((color >> shift) & 0xff) / 255; }

void skipSpaces(std::string_view& text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
}

// Takes one number off the front of the text and leaves the rest: "-98Z" gives -98 and leaves "Z".
// Only spaces are skipped, so a comma, a leading plus or the end of the text throws.
double takeNumber(std::string_view& text) {
  skipSpaces(text);
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc()) throw std::invalid_argument("bad path at: " + std::string(text));
  text.remove_prefix(static_cast<size_t>(end - text.begin()));
  return value;
}

// The braces matter: they guarantee that x is read before y, which function arguments would not.
Point takePoint(std::string_view& text) { return {takeNumber(text), takeNumber(text)}; }

// Cairo has cubic curves only, so each control point is put two thirds of the way from an end to
// the quadratic one. Start {0, 0}, control {30, 0} and end {30, 30} give {20, 0} and {30, 10}.
void quadraticTo(cairo_t* cr, Point control, Point end) {
  Point start;
  cairo_get_current_point(cr, &start.x, &start.y);
  cairo_curve_to(cr, (start.x + 2 * control.x) / 3, (start.y + 2 * control.y) / 3, (end.x + 2 * control.x) / 3,
                 (end.y + 2 * control.y) / 3, end.x, end.y);
}

Rgb outlineOf(Rgb color) { return mix(color, kInk, 0.82); }

}  // namespace

// Blends each channel by itself and rounds it: black to white at 0.25 gives 0x404040. The share
// has to stay within 0 to 1, or a channel could spill into its neighbour.
Rgb mix(Rgb from, Rgb to, double share) {
  Rgb mixed = 0;
  for (const int shift : {16, 8, 0}) {
    mixed |= static_cast<Rgb>(std::lround(255 * std::lerp(channel(from, shift), channel(to, shift), share))) << shift;
  }
  return mixed;
}

// Reads a small part of the SVG path syntax, with capital letters and absolute coordinates. A
// letter holds for the points that follow until the next one; points after M continue as lines,
// and points after Z start a new shape.
Pen& Pen::path(std::string_view commands) {
  char command = 'M';
  for (skipSpaces(commands); !commands.empty(); skipSpaces(commands)) {
    if (std::isalpha(static_cast<unsigned char>(commands.front())) != 0) {
      command = commands.front();
      commands.remove_prefix(1);
    }
    if (command == 'Z') {
      cairo_close_path(cr_);
      command = 'M';
      continue;
    }
    const Point first = takePoint(commands);
    if (command == 'M') {
      cairo_move_to(cr_, first.x, first.y);
      command = 'L';
    } else if (command == 'L') {
      cairo_line_to(cr_, first.x, first.y);
    } else if (command == 'Q') {
      quadraticTo(cr_, first, takePoint(commands));
    } else {
      // The points are read in separate statements because the order in which function arguments
      // are evaluated is not fixed.
      const Point second = takePoint(commands);
      const Point end = takePoint(commands);
      cairo_curve_to(cr_, first.x, first.y, second.x, second.y, end.x, end.y);
    }
  }
  return *this;
}

Pen& Pen::oval(double x, double y, double radiusX, double radiusY) {
  // Scaling by zero would put the cairo context into a lasting error state.
  if (radiusX <= 0 || radiusY <= 0) return *this;
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, radiusX, radiusY);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, kFullTurn);
  cairo_close_path(cr_);
  // The path is not part of the saved state, so the oval stays while the scaling goes, and later
  // strokes keep an even width.
  cairo_restore(cr_);
  return *this;
}

Pen& Pen::box(double left, double top, double width, double height, double corner) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, left + width - corner, top + corner, corner, -90 * kDegree, 0);
  cairo_arc(cr_, left + width - corner, top + height - corner, corner, 0, 90 * kDegree);
  cairo_arc(cr_, left + corner, top + height - corner, corner, 90 * kDegree, 180 * kDegree);
  cairo_arc(cr_, left + corner, top + corner, corner, 180 * kDegree, 270 * kDegree);
  cairo_close_path(cr_);
  return *this;
}

// Two half circles facing away from each other; cairo joins their ends with straight sides. For a
// limb pointing straight down the heading is 90, so the first arc runs from 180 to 360, over the
// top.
Pen& Pen::limb(Point from, double fromRadius, Point to, double toRadius) {
  const double heading = std::atan2(to.y - from.y, to.x - from.x);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, from.x, from.y, fromRadius, heading + 90 * kDegree, heading + 270 * kDegree);
  cairo_arc(cr_, to.x, to.y, toRadius, heading - 90 * kDegree, heading + 90 * kDegree);
  cairo_close_path(cr_);
  return *this;
}

Pen& Pen::star(double x, double y, double radius, int points, double waist) {
  cairo_new_sub_path(cr_);
  for (int i = 0; i < 2 * points; ++i) {
    const double reach = i % 2 == 0 ? radius : radius * waist;
    const double angle = kFullTurn * i / (2 * points);
    cairo_line_to(cr_, x + reach * std::sin(angle), y - reach * std::cos(angle));
  }
  cairo_close_path(cr_);
  return *this;
}

void Pen::solid(Rgb color, double outline) {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(cr_, &left, &top, &right, &bottom);
  // The width of the shaded strip grows with the smaller side of the shape, within limits: 20 by
  // 40 gives 3.2.
  const double band = std::clamp(std::min(right - left, bottom - top) * 0.16, 0.6, 5.0);
  cairo_path_t* shape = cairo_copy_path(cr_);
  use(darker(color, 0.22));
  cairo_fill_preserve(cr_);
  // The lighter copy is shifted right and up inside the clip, which leaves the darker fill showing
  // at the left and the bottom.
  within([&] {
    at({band, -band * 0.8}, [&] {
      cairo_append_path(cr_, shape);
      flat(color);
    });
  });
  cairo_append_path(cr_, shape);
  cairo_path_destroy(shape);
  line(outlineOf(color), outline);
}

void Pen::flat(Rgb color, double alpha) {
  use(color, alpha);
  cairo_fill(cr_);
}

void Pen::line(Rgb color, double width, double alpha) {
  use(color, alpha);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

void Pen::rod(Rgb color, double width) {
  cairo_path_t* shape = cairo_copy_path(cr_);
  // The wider stroke goes underneath and leaves a rim of 1.7 on either side.
  line(outlineOf(color), width + 3.4);
  cairo_append_path(cr_, shape);
  cairo_path_destroy(shape);
  line(color, width);
}

void Pen::fade(Rgb top, double topAlpha, Rgb bottom, double bottomAlpha) {
  Point from, to;
  // The extents are taken first, because clipping in within() uses up the path.
  cairo_path_extents(cr_, &from.x, &from.y, &to.x, &to.y);
  within([&] {
    canvas_.fill(art::rect({from.x - 1, from.y - 1, to.x - from.x + 2, to.y - from.y + 2}),
                 art::vertical(art::rgb(top, topAlpha), art::rgb(bottom, bottomAlpha)));
  });
}

void Pen::within(const std::function<void()>& inside) {
  cairo_save(cr_);
  cairo_clip(cr_);
  inside();
  cairo_restore(cr_);
}

void Pen::glow(double x, double y, double radius, Rgb color, double alpha) {
  if (radius > 0) canvas_.glow({x, y}, radius, art::rgb(color, std::clamp(alpha, 0.0, 1.0)));
}

void Pen::twinkle(double x, double y, double radius, Rgb color, double alpha) {
  star(x, y, radius, 4, 0.26).flat(color, alpha);
}

void Pen::gem(double x, double y, double radius, Rgb color) {
  disc(x, y, radius).solid(color, 1.5);
  disc(x + radius * 0.3, y - radius * 0.35, radius * 0.3).flat(kWhite, 0.9);
}

void Pen::at(const Spot& spot, const std::function<void()>& drawing) {
  // A zero scale has no inverse and would break the context. Negative values are allowed, and
  // bothSides() mirrors with them.
  if (spot.scale == 0 || spot.stretch == 0) return;
  cairo_save(cr_);
  cairo_translate(cr_, spot.x, spot.y);
  cairo_rotate(cr_, spot.turn * kDegree);
  cairo_scale(cr_, spot.scale * spot.stretch, spot.scale);
  drawing();
  cairo_restore(cr_);
}

void Pen::bothSides(double axis, const std::function<void()>& drawing) {
  // Maps x to 2 * axis - x, so with axis 5 the point -6 lands on 16. The drawing runs twice, and
  // the unmirrored one ends up on top.
  at({.x = 2 * axis, .stretch = -1}, drawing);
  drawing();
}

void Pen::use(Rgb color, double alpha) {
  cairo_set_source_rgba(cr_, channel(color, 16), channel(color, 8), channel(color, 0), std::clamp(alpha, 0.0, 1.0));
}

}  // namespace tulvex::figures
