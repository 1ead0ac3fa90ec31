#pragma once

namespace tulvex {

inline constexpr double kScreenWidth = 320;
inline constexpr double kScreenHeight = 480;
inline constexpr double kFrameMs = 1000.0 / 60;

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

inline constexpr Point kScreenCenter{kScreenWidth / 2, kScreenHeight / 2};

struct Size {
  double width = 0, height = 0;
};

/// An upright rectangle, given by its top-left corner.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  static constexpr Box around(Point center, Size size) {
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
  }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
  Box united(const Box& other) const;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The smallest upright box around the mapped one.
  Box apply(const Box& box) const;
  /// The map that applies `inner` first.
  Transform operator*(const Transform& inner) const;
  bool invertible() const { return a * d != b * c; }
  Transform inverse() const;
};

}  // namespace tulvex
