/*
 * Builds outlines as lists of steps. Quadratic curves, arcs and ellipses are reduced to cubic
 * ones, and the shape helpers chain the same builder calls. Angles run clockwise, as y grows
 * downwards.
 */
#include "kit/path.h"

#include <algorithm>
#include <cmath>

namespace tulvex::art {

Point polar(Point center, double radius, double degrees) {
  return center + Point{std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)} * radius;
}

Path& Path::move(Point to) {
  steps_.push_back({Verb::Move, to});
  return *this;
}

Path& Path::line(Point to) {
  // Opens an empty path with a move, so `arc`, `polyline` and `star` need none.
  steps_.push_back({steps_.empty() ? Verb::Move : Verb::Line, to});
  return *this;
}

Path& Path::quad(Point control, Point to) {
  const Point from = steps_.empty() ? control : steps_.back().to;
  // Both handles lie two thirds of the way to the control: from (0, 0) by (9, 0) to (9, 9) they
  // are (6, 0) and (9, 3).
  return curve(from + (control - from) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Path& Path::curve(Point first, Point second, Point to) {
  steps_.push_back({Verb::Curve, to, first, second});
  return *this;
}

Path& Path::arc(Point center, double radius, double fromDegrees, double toDegrees) {
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
  const double sweep = (toDegrees - fromDegrees) / pieces;
  // Uses a quarter of the sweep, in radians: radius 10 and 90 degrees give about 5.52. A backward
  // sweep makes it negative, so the handles still point along the arc.
  const double handle = radius * 4 / 3 * std::tan(sweep * kPi / 720);
  line(polar(center, radius, fromDegrees));
  for (int i = 0; i < pieces; ++i) {
    const double start = fromDegrees + sweep * i, end = start + sweep;
    const Point to = polar(center, radius, end);
    curve(polar(polar(center, radius, start), handle, start + 90), polar(to, handle, end - 90), to);
  }
  return *this;
}

Path& Path::close() {
  steps_.push_back({Verb::Close});
  return *this;
}

Path& Path::add(const Path& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

Path Path::moved(double dx, double dy) const {
  Path result = *this;
  const Point by{dx, dy};
  for (Step& step : result.steps_) step = {step.verb, step.to + by, step.first + by, step.second + by};
  return result;
}

Path rect(Box box) { return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}); }

Path roundRect(Box box, double radius) {
  // The inner `max` keeps the bounds in order for a negative size. A radius of 50 in a 100 by 40
  // box becomes 20.
  radius = std::clamp(radius, 0.0, std::max(0.0, box.shortSide() / 2));
  const Box inner = box.inset(radius);
  return Path()
      .arc(inner.at(0, 0), radius, 180, 270)
      .arc(inner.at(1, 0), radius, 270, 360)
      .arc(inner.at(1, 1), radius, 0, 90)
      .arc(inner.at(0, 1), radius, 90, 180)
      .close();
}

Path ellipse(Box box) {
  // About 0.5 - 0.5 * 0.5523, from the handle length of a quarter circle.
  constexpr double kNear = 0.2239, kFar = 1 - kNear;
  return Path()
      .move(box.at(0.5, 0))
      .curve(box.at(kFar, 0), box.at(1, kNear), box.at(1, 0.5))
      .curve(box.at(1, kFar), box.at(kFar, 1), box.at(0.5, 1))
      .curve(box.at(kNear, 1), box.at(0, kFar), box.at(0, 0.5))
      .curve(box.at(0, kNear), box.at(kNear, 0), box.at(0.5, 0))
      .close();
}

Path ellipse(Point center, double radiusX, double radiusY) {
  return ellipse(boxAround(center, 2 * radiusX, 2 * radiusY));
}

Path circle(Point center, double radius) { return ellipse(center, radius, radius); }

Path polyline(const std::vector<Point>& points) {
  Path path;
  for (Point point : points) path.line(point);
  return path;
}

Path polygon(const std::vector<Point>& points) { return polyline(points).close(); }

Path blob(const std::vector<Point>& points) {
  Path path;
  // The corners serve as controls and the curve passes through the midpoints of the sides, where
  // neighbouring pieces share a tangent. `points` must not be empty.
  path.move((points.back() + points.front()) * 0.5);
  for (std::size_t i = 0; i < points.size(); ++i) {
    path.quad(points[i], (points[i] + points[(i + 1) % points.size()]) * 0.5);
  }
  return path.close();
}

Path star(Point center, double outerRadius, double innerRadius, int tips) {
  Path path;
  // Five tips make ten points 36 degrees apart, outer first.
  for (int i = 0; i < 2 * tips; ++i) path.line(polar(center, i % 2 ? innerRadius : outerRadius, 180.0 * i / tips - 90));
  return path.close();
}

}  // namespace tulvex::art
