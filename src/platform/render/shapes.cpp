/*
 * Turns a shape into triangles whose tint fades to clear over one pixel at the edges, which
 * smooths them without multisampling. addShape builds the outline in the shape's own units; a fill
 * is mapped to pixels at once, while a stroke is widened first and mapped afterwards. An upright
 * plain rectangle is filled without the fade, on whole pixels. The caller must already have chosen
 * the white texture and the style with Batch::use.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tulvex {
namespace {

using Points = std::vector<Point>;
using Rail = std::vector<Vertex>;

constexpr Tint kClear{};
/// Limits how far a sharp corner sticks out.
constexpr double kMinMiterDivisor = 0.25;

Vertex vertex(Point p, Tint tint) { return {static_cast<float>(p.x), static_cast<float>(p.y), 0.5F, 0.5F, tint}; }
// Twice the signed area of the triangle. With y downwards, clockwise is positive: (0, 0), (1, 0),
// (1, 1) gives 1.
double turn(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Points roundedOutline(Size size, double radius, double scale) {
  const double x = std::abs(size.width) / 2, y = std::abs(size.height) / 2;
  // An infinite radius, which outlineOf passes for a circle, becomes half the shorter side.
  radius = std::clamp(radius, 0.0, std::min(x, y));
  // Steps per corner grow with the square root of the radius in pixels: a radius of 100 gets 15.
  const int steps = static_cast<int>(std::clamp(std::sqrt(radius * scale) * 1.5, 1.0, 32.0));
  const Point centers[] = {
      {x - radius, y - radius}, {radius - x, y - radius}, {radius - x, radius - y}, {x - radius, radius - y}};
  Points outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      // Starts at the right and turns through the bottom, which is clockwise on the screen. A
      // radius of 0 yields each corner twice, and outlineOf removes the repeats.
      const double angle = (corner + 1.0 * i / steps) * std::numbers::pi / 2;
      outline.push_back({centers[corner].x + radius * std::cos(angle), centers[corner].y + radius * std::sin(angle)});
    }
  }
  return outline;
}

/// Without repeated points, which have no direction between them.
Points outlineOf(const Shape& shape, double scale) {
  using enum Shape::Form;
  Points outline = shape.form == Polygon || shape.form == Line
                       ? shape.points
                       : roundedOutline(shape.size, shape.form == Circle ? INFINITY : shape.cornerRadius, scale);
  const auto near = [](Point a, Point b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) < 1e-6; };
  outline.erase(std::unique(outline.begin(), outline.end(), near), outline.end());
  // A closed outline joins its last point to the first by itself, while a line may truly end where
  // it began.
  if (shape.form != Line && outline.size() > 1 && near(outline.front(), outline.back())) outline.pop_back();
  return outline;
}

Points mapped(Points points, const Transform& transform) {
  for (Point& p : points) p = transform.apply(p);
  return points;
}

/// For each point, the step that moves both of its edges one unit aside: outwards, for a clockwise outline.
Points miters(const Points& points, bool closed) {
  const size_t count = points.size();
  const auto normal = [&](size_t edge) {
    const Point a = points[edge], b = points[(edge + 1) % count];
    // The floor keeps two points that mapping has brought together from dividing by zero.
    const double length = std::max(std::hypot(b.x - a.x, b.y - a.y), 1e-9);
    return Point{(b.y - a.y) / length, (a.x - b.x) / length};
  };
  Points result;
  for (size_t i = 0; i < count; ++i) {
    const Point in = normal(!closed && i == 0 ? 0 : (i + count - 1) % count);
    const Point out = !closed && i + 1 == count ? in : normal(i);
    // At a right angle, normals (0, -1) and (1, 0) have a divisor of 1 and give (1, -1), one unit
    // off both edges. Edges that fold back would bring it to 0, hence the floor.
    const double divisor = std::max(1 + in.x * out.x + in.y * out.y, kMinMiterDivisor);
    result.push_back({(in.x + out.x) / divisor, (in.y + out.y) / divisor});
  }
  return result;
}

Points shifted(Points points, const Points& directions, double distance) {
  for (size_t i = 0; i < points.size(); ++i) {
    points[i] = {points[i].x + directions[i].x * distance, points[i].y + directions[i].y * distance};
  }
  return points;
}

Rail rail(const Points& points, const Points& directions, double distance, Tint tint) {
  Rail result;
  for (const Point p : shifted(points, directions, distance)) result.push_back(vertex(p, tint));
  return result;
}

void addStrip(Batch& batch, const Rail& a, const Rail& b, bool closed) {
  // Both rails need the same length. One is added on the left rather than taken from size(), which
  // would wrap round for an empty rail.
  for (size_t i = 0; i + (closed ? 0 : 1) < a.size(); ++i) {
    const size_t next = (i + 1) % a.size();
    batch.quad(a[i], a[next], b[next], b[i]);
  }
}

/// Cuts ears off a clockwise outline until none is left.
void addConcave(Batch& batch, Points outline, Rail corners) {
  // Ears are tested on outline but drawn from the inset corners, so both must lose the same index.
  // misses counts refusals in a row: a full round without an ear ends the loop, as can happen when
  // the outline crosses itself.
  for (size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size(); i %= outline.size()) {
    const size_t before = (i + outline.size() - 1) % outline.size(), after = (i + 1) % outline.size();
    const Point a = outline[before], b = outline[i], c = outline[after];
    const auto inside = [&](Point p) {
      // Points equal to a corner are let pass, so an outline that touches itself at a repeated
      // point can still be cut.
      return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    };
    if (turn(a, b, c) < 0 || std::ranges::any_of(outline, inside)) {
      ++i;
      ++misses;
      continue;
    }
    batch.triangle(corners[before], corners[i], corners[after]);
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
    corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
    misses = 0;
  }
}

void addFill(Batch& batch, Points outline, Tint tint, bool convex) {
  if (outline.size() < 3) return;
  double area = 0;
  // The sign of the summed area tells the direction even for a concave outline. A mirroring
  // transform reverses it, and both miters and addConcave need it clockwise.
  for (size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);
  const Points outwards = miters(outline, true);
  // Half a pixel in and half out centres the fade on the true edge, so the outline must already be
  // in pixels.
  const Rail inner = rail(outline, outwards, -0.5, tint);
  addStrip(batch, inner, rail(outline, outwards, 0.5, kClear), true);
  if (!convex) return addConcave(batch, std::move(outline), inner);
  for (size_t i = 2; i < inner.size(); ++i) batch.triangle(inner[0], inner[i - 1], inner[i]);
}

/// On whole pixels, so that neighbours meet without a seam; a hairline keeps one pixel.
void addUprightRect(Batch& batch, Box box, Tint tint) {
  if (box.width <= 0 || box.height <= 0) return;
  const double left = std::round(box.x), top = std::round(box.y);
  // From 10.1 to 10.3 both edges round to 10, and the right one becomes 11.
  const double right = std::max(std::round(box.right()), left + 1),
               bottom = std::max(std::round(box.bottom()), top + 1);
  batch.quad(vertex({left, top}, tint), vertex({right, top}, tint), vertex({right, bottom}, tint),
             vertex({left, bottom}, tint));
}

void addStroke(Batch& batch, const Shape& shape, const Points& outline, const Transform& toPixels, double alpha) {
  if (outline.size() < 2) return;
  const bool closed = shape.form != Shape::Form::Line;
  const double determinant = toPixels.a * toPixels.d - toPixels.b * toPixels.c;
  // A stroke thinner than a pixel is drawn one pixel wide, and fainter.
  const double width = std::max(shape.strokeWidth, 1 / std::sqrt(std::abs(determinant)));
  // At half size a stroke of 1 is widened to 2 units, one pixel, with its opacity halved.
  const Tint tint = tintOf(shape.stroke, alpha * shape.strokeWidth / width);
  // Sideways steps are kept in both spaces: the stroke's width stretches with the transform, while
  // the fade stays one pixel.
  const Points aside = miters(outline, closed), pixelAside = miters(mapped(outline, toPixels), closed);
  const Points left = mapped(shifted(outline, aside, width / 2), toPixels);
  const Points right = mapped(shifted(outline, aside, -width / 2), toPixels);
  // Mirroring swaps the sides in pixels, so the sign keeps the fade pointing outwards.
  const double fringe = std::copysign(0.5, determinant);
  const Rail rails[] = {rail(left, pixelAside, fringe, kClear), rail(left, pixelAside, -fringe, tint),
                        rail(right, pixelAside, fringe, tint), rail(right, pixelAside, -fringe, kClear)};
  // Three strips: fade, body, fade. The ends of an open line are cut straight, without a fade.
  for (int i = 0; i < 3; ++i) addStrip(batch, rails[i], rails[i + 1], closed);
}

}  // namespace

Tint tintOf(Color color, double alpha) {
  const double share = std::clamp(color.a / 255 * alpha, 0.0, 1.0);
  const auto byte = [&](double value) {
    const double premultiplied = std::min(value, 255.0) * share;
    // Zero, negatives and NaN all become 0. Red 255 at half opacity gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(premultiplied > 0 ? premultiplied + 0.5 : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(255)};
}

void addShape(Batch& batch, const Shape& shape, const Transform& toPixels, double alpha) {
  const double scale = std::hypot(toPixels.a, toPixels.b);
  const Tint fill = tintOf(shape.fill, alpha);
  const bool upright =
      shape.form == Shape::Form::Rectangle && shape.cornerRadius <= 0 && toPixels.b == 0 && toPixels.c == 0;
  // Touch blockers are too faint to see, and often cover the screen.
  if (shape.form != Shape::Form::Line && fill[3] > 1) {
    if (upright) {
      addUprightRect(batch, toPixels.apply(shape.localBounds()), fill);
    } else {
      // Rounded outlines stay convex under the transform; a polygon may be concave, so it has its
      // ears cut instead.
      addFill(batch, mapped(outlineOf(shape, scale), toPixels), fill, shape.form != Shape::Form::Polygon);
    }
  }
  if (shape.strokeWidth > 0) addStroke(batch, shape, outlineOf(shape, scale), toPixels, alpha);
}

}  // namespace tulvex
