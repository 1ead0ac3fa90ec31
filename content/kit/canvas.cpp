/*
 * Paints shapes, text, emoji and other pictures onto a Cairo image surface and builds the
 * gradients they are filled with. A shape passes through trace, which sets Cairo's current path,
 * then through use, which fits the paint to the bounds of that path, and last through a Cairo call
 * that paints and consumes it. The context holds the shared state of path, source, matrix, clip
 * and operator, so code that changes the matrix, clip or operator saves it first and restores it
 * afterwards. Effects on the whole picture build a second canvas from the silhouette and lay it
 * underneath.
 */
#include "kit/canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace tulvex::art {
namespace {

using Layout = std::unique_ptr<PangoLayout, void (*)(void*)>;

cairo_t* newContext(int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* context = cairo_create(surface);
  // The context keeps its own reference to the surface, so dropping this one leaves the context as
  // the owner, and destroying the context frees both.
  cairo_surface_destroy(surface);
  cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
  return context;
}

Layout layOut(cairo_t* cairo, const std::string& text, const char* family, const TextStyle& style) {
  Layout layout(pango_cairo_create_layout(cairo), g_object_unref);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, family);
  pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
  // Pango counts in units of 1/1024, so 24 pixels become 24576. The absolute size is in device
  // units and does not depend on a resolution in dots per inch, as points would.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font);
  // The layout has taken its own copy of the description, so this one can go.
  pango_font_description_free(font);
  // The cast works because Align lists Left, Center and Right in the order of Pango's values.
  pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(style.align));
  pango_layout_set_line_spacing(layout.get(), 0.82f);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

// Measures the marks themselves and not the line box, so callers can centre what is seen. The
// corner is often not at zero. Dividing by a double keeps fractions: 1536 units give 1.5 pixels.
Box inkOf(const Layout& layout) {
  PangoRectangle ink;
  pango_layout_get_extents(layout.get(), &ink, nullptr);
  constexpr double kUnit = PANGO_SCALE;
  return {ink.x / kUnit, ink.y / kUnit, ink.width / kUnit, ink.height / kUnit};
}

}  // namespace

Paint linear(Point from, Point to, std::vector<Paint::Stop> stops) {
  Paint paint;
  paint.stops = std::move(stops);
  paint.from = from;
  paint.to = to;
  return paint;
}

Paint vertical(std::vector<Paint::Stop> stops) { return linear({0, 0}, {0, 1}, std::move(stops)); }
Paint vertical(Color top, Color bottom) { return vertical({{0, top}, {1, bottom}}); }
Paint horizontal(Color left, Color right) { return linear({0, 0}, {1, 0}, {{0, left}, {1, right}}); }

// The radius runs from the middle of the box to the middle of its right side, half the width, so
// the last stop falls on the circle or ellipse inscribed in the box. Corners lie beyond it and
// take the last colour.
Paint radial(std::vector<Paint::Stop> stops) {
  Paint paint = linear({0.5, 0.5}, {1, 0.5}, std::move(stops));
  paint.round = true;
  return paint;
}

Paint radial(Color center, Color rim) { return radial({{0, center}, {1, rim}}); }
Paint shaded(Color color) { return vertical({{0, color.lighter(0.3)}, {0.45, color}, {1, color.darker(0.3)}}); }

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), cairo_(newContext(width, height), cairo_destroy) {}

void Canvas::trace(const Path& path) {
  cairo_new_path(cairo());
  for (const auto& [verb, to, first, second] : path.steps()) {
    switch (verb) {
      case Path::Verb::Move: cairo_move_to(cairo(), to.x, to.y); break;
      case Path::Verb::Line: cairo_line_to(cairo(), to.x, to.y); break;
      case Path::Verb::Curve: cairo_curve_to(cairo(), first.x, first.y, second.x, second.y, to.x, to.y); break;
      case Path::Verb::Close: cairo_close_path(cairo()); break;
    }
  }
}

Box Canvas::tracedBounds(double margin) const {
  double left, top, right, bottom;
  cairo_path_extents(cairo(), &left, &top, &right, &bottom);
  return Box{left, top, right - left, bottom - top}.inset(-margin);
}

void Canvas::use(const Paint& paint, Box bounds) {
  // A box without area would mean a division by zero below, so the first stop then serves as a
  // flat colour. The list of stops must not be empty.
  if (paint.stops.size() == 1 || bounds.w <= 0 || bounds.h <= 0) {
    const Color color = paint.stops.front().color;
    cairo_set_source_rgba(cairo(), color.r, color.g, color.b, color.a);
    return;
  }
  const Point from = paint.from, to = paint.to;
  cairo_pattern_t* pattern = paint.round ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y,
                                                                       std::hypot(to.x - from.x, to.y - from.y))
                                         : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  for (const auto& [at, color] : paint.stops) {
    cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
  }
  // A pattern matrix leads from the drawing to the pattern, the reverse of stretching the
  // gradient. With x = 10 and w = 200, a point at 110 becomes (110 - 10) / 200 = 0.5, the middle
  // of the gradient.
  const cairo_matrix_t toShares{1 / bounds.w, 0, 0, 1 / bounds.h, -bounds.x / bounds.w, -bounds.y / bounds.h};
  cairo_pattern_set_matrix(pattern, &toShares);
  cairo_set_source(cairo(), pattern);
  cairo_pattern_destroy(pattern);
}

void Canvas::fill(const Path& path, const Paint& paint) {
  trace(path);
  use(paint, tracedBounds(0));
  cairo_fill(cairo());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
  trace(path);
  use(paint, tracedBounds(width / 2));
  cairo_set_line_width(cairo(), width);
  cairo_stroke(cairo());
}

void Canvas::shape(const Path& path, const Paint& paint, Color outline, double outlineWidth) {
  fill(path, paint);
  stroke(path, outline, outlineWidth);
}

void Canvas::erase(const Path& path) {
  cairo_save(cairo());
  // CLEAR makes the covered pixels transparent whatever the source is, so the black passed below
  // never shows.
  cairo_set_operator(cairo(), CAIRO_OPERATOR_CLEAR);
  fill(path, kBlack);
  cairo_restore(cairo());
}

void Canvas::glow(Point center, double radius, Color color) {
  fill(circle(center, radius),
       radial(
           {{0, color}, {0.35, color.alpha(color.a * 0.55)}, {0.7, color.alpha(color.a * 0.14)}, {1, color.alpha(0)}}));
}

void Canvas::text(const std::string& text, Box box, const TextStyle& style) {
  const Layout layout = layOut(cairo(), text, "M PLUS 1,Migu 1C", style);
  const Box ink = inkOf(layout);
  // An empty text or one of spaces leaves no ink and stops here.
  if (ink.w <= 0 || ink.h <= 0) return;
  const double rim = style.outlineWidth < 0 ? std::max(1.5, style.size / 9) : style.outlineWidth;
  const double slant = style.italic ? 0.18 : 0;
  const double width = ink.w + 2 * rim + slant * ink.h;
  // Text only ever shrinks. At size 27 the rim is 3, so upright ink of 194 by 24 needs 200 by 30;
  // a box of 100 by 60 allows 0.5 across and 2 down, and the smallest wins, 0.5.
  const double scale = std::min({1.0, box.w / width, box.h / (ink.h + 2 * rim)});
  if (scale <= 0) return;
  const double slack = (box.w - width * scale) / 2;
  const double shift = style.align == Align::Left ? -slack : style.align == Align::Right ? slack : 0;

  cairo_save(cairo());
  // Cairo applies the translation below to the points first, which puts the centre of the ink at
  // the origin, so scaling and slanting happen around it. y grows downwards, so the negative shear
  // pushes the upper parts to the right.
  const cairo_matrix_t placement{scale, 0, -slant * scale, scale, box.center().x + shift, box.center().y};
  cairo_transform(cairo(), &placement);
  cairo_translate(cairo(), -ink.center().x, -ink.center().y);
  cairo_new_path(cairo());
  pango_cairo_layout_path(cairo(), layout.get());
  if (rim > 0) {
    use(style.outline, ink);
    // A stroke straddles the edge of the letters and the fill covers its inner half, so twice the
    // rim leaves one rim visible. The path is preserved because the fill needs it again.
    cairo_set_line_width(cairo(), 2 * rim);
    cairo_stroke_preserve(cairo());
  }
  use(style.fill, ink);
  cairo_fill(cairo());
  cairo_restore(cairo());
}

void Canvas::emoji(const std::string& emoji, Point center, double size, double opacity) {
  // The font holds bitmaps of one size; scaling a finished picture is smoother than asking for another.
  constexpr int kSheet = 136;
  constexpr double kNativeSize = 109, kGlyphAcross = 128;
  Canvas sheet(kSheet, kSheet);
  const Layout layout = layOut(sheet.cairo(), emoji, "Noto Color Emoji", {.size = kNativeSize, .weight = 400});
  const Point corner = sheet.center() - inkOf(layout).center();
  // Whole pixels keep the bitmap from being resampled here, before the one scaling in draw.
  cairo_move_to(sheet.cairo(), std::round(corner.x), std::round(corner.y));
  pango_cairo_show_layout(sheet.cairo(), layout.get());
  // The sheet is wider than the glyph, so it is stretched by that much more: for a size of 64 it
  // becomes 68 across.
  const double across = size * kSheet / kGlyphAcross;
  draw(sheet, boxAround(center, across, across), opacity);
}

void Canvas::draw(const Canvas& picture, Box box, double opacity) {
  // Scaling by zero would put the context into an error state that lasts, and all later drawing
  // would be lost.
  if (box.w == 0 || box.h == 0) return;
  cairo_save(cairo());
  cairo_translate(cairo(), box.x, box.y);
  cairo_scale(cairo(), box.w / picture.width(), box.h / picture.height());
  cairo_set_source_surface(cairo(), cairo_get_target(picture.cairo()), 0, 0);
  cairo_paint_with_alpha(cairo(), opacity);
  cairo_restore(cairo());
}

void Canvas::clipped(const Path& path, const std::function<void()>& paint) {
  cairo_save(cairo());
  trace(path);
  cairo_clip(cairo());
  paint();
  cairo_restore(cairo());
}

// Points are scaled first, then turned, then moved, the reverse of the order of the calls. With a
// scale of zero the callback does not run at all.
void Canvas::transformed(const Transform& transform, const std::function<void()>& paint) {
  if (transform.scaleX == 0 || transform.scaleY == 0) return;
  cairo_save(cairo());
  cairo_translate(cairo(), transform.at.x, transform.at.y);
  cairo_rotate(cairo(), transform.degrees * kPi / 180);
  cairo_scale(cairo(), transform.scaleX, transform.scaleY);
  paint();
  cairo_restore(cairo());
}

// Paints into a group first, so that overlapping shapes fade as one. At 0.5, two opaque shapes
// stay at 0.5 where they overlap, while fading each by itself would give 0.75 there.
void Canvas::faded(double opacity, const std::function<void()>& paint) {
  cairo_push_group(cairo());
  paint();
  cairo_pop_group_to_source(cairo());
  cairo_paint_with_alpha(cairo(), opacity);
}

void Canvas::atop(const std::function<void()>& paint) {
  cairo_save(cairo());
  cairo_set_operator(cairo(), CAIRO_OPERATOR_ATOP);
  paint();
  cairo_restore(cairo());
}

void Canvas::tint(const Paint& paint) {
  atop([&] { fill(paint); });
}

// draw sets no operator of its own, so DEST_OVER stays in force inside it and the picture goes
// underneath.
void Canvas::drawBehind(const Canvas& picture, Point offset) {
  cairo_save(cairo());
  cairo_set_operator(cairo(), CAIRO_OPERATOR_DEST_OVER);
  draw(picture, box().moved(offset.x, offset.y));
  cairo_restore(cairo());
}

// The opacity of the colour goes into the copy, and the tint is then opaque: painting atop keeps
// the alpha already there, so the silhouette keeps its strength while its own colours vanish. A
// translucent tint would let them show through.
void Canvas::halo(Color color, int radius, Point offset) {
  Canvas soft(width_, height_);
  soft.draw(*this, box(), color.a);
  soft.tint(color.alpha(1));
  soft.blur(radius);
  drawBehind(soft, offset);
}

void Canvas::outline(Color color, double width) {
  Canvas rim(width_, height_);
  // Twelve copies, each shifted by `width` in another direction, together form a widened
  // silhouette. Faint edge pixels add up where the copies overlap, which makes the rim hard.
  for (int degrees = 0; degrees < 360; degrees += 30) {
    const Point offset = polar({}, width, degrees);
    rim.draw(*this, box().moved(offset.x, offset.y));
  }
  rim.tint(color.alpha(1));
  drawBehind(rim, {});
}

}  // namespace tulvex::art
