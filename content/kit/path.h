#pragma once

#include <vector>

namespace tulvex::art {

inline constexpr double kPi = 3.14159265358979323846;

/// A place in pixels; y grows downwards.
struct Point {
  double x = 0, y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The point `radius` from `center`; 0 degrees is right and 90 is down.
Point polar(Point center, double radius, double degrees);

/// A rectangle given by its top left corner and size.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  double shortSide() const { return w < h ? w : h; }
  Point center() const { return at(0.5, 0.5); }
  /// The point at the given shares of the width and height.
  Point at(double across, double down) const { return {x + w * across, y + h * down}; }
  /// The part whose corner and size are the given shares of this box.
  Box part(double across, double down, double wide, double high) const {
    return {x + w * across, y + h * down, w * wide, h * high};
  }
  Box inset(double by) const { return inset(by, by); }
  Box inset(double byX, double byY) const { return {x + byX, y + byY, w - 2 * byX, h - 2 * byY}; }
  Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

inline Box boxAround(Point center, double w, double h) { return {center.x - w / 2, center.y - h / 2, w, h}; }

/// An outline made of lines and curves: `Path().move({0, 0}).line({9, 0}).quad({9, 9}, {0, 9}).close()`.
class Path {
 public:
  enum class Verb { Move, Line, Curve, Close };
  /// One command; only a curve uses the two control points.
  struct Step {
    Verb verb;
    Point to, first, second;
  };

  Path& move(Point to);
  Path& line(Point to);
  Path& quad(Point control, Point to);
  Path& curve(Point first, Point second, Point to);
  /// Continues with a line to the arc's start, then the arc.
  Path& arc(Point center, double radius, double fromDegrees, double toDegrees);
  Path& close();
  Path& add(const Path& other);
  Path moved(double dx, double dy) const;

  const std::vector<Step>& steps() const { return steps_; }

 private:
  std::vector<Step> steps_;
};

Path rect(Box box);
Path roundRect(Box box, double radius);
Path ellipse(Box box);
Path ellipse(Point center, double radiusX, double radiusY);
Path circle(Point center, double radius);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& points);
/// A closed, smooth outline that rounds off the given corners.
Path blob(const std::vector<Point>& points);
/// A star with one tip straight up.
Path star(Point center, double outerRadius, double innerRadius, int tips = 5);

}  // namespace tulvex::art
