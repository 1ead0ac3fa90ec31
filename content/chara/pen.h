#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "kit/canvas.h"

namespace tulvex::figures {

/// A colour written as 0xRRGGBB.
using Rgb = uint32_t;

constexpr Rgb kWhite = 0xffffff;
constexpr Rgb kInk = 0x2a1a2e;
constexpr Rgb kGold = 0xf6c445;
constexpr Rgb kSteel = 0xd5dfec;
constexpr Rgb kIron = 0x6d7488;
constexpr Rgb kWood = 0xa06a3c;
constexpr Rgb kLeather = 0x6b4430;
constexpr Rgb kIvory = 0xf4eedc;
constexpr double kDegree = art::kPi / 180;

Rgb mix(Rgb from, Rgb to, double share);
inline Rgb lighter(Rgb color, double share = 0.4) { return mix(color, kWhite, share); }
inline Rgb darker(Rgb color, double share = 0.3) { return mix(color, 0x241a4a, share); }

using art::Point;

/// Where a sub-drawing goes: moved, then turned clockwise by degrees, then scaled.
struct Spot {
  double x = 0;
  double y = 0;
  double turn = 0;
  double scale = 1;
  double stretch = 1;  ///< a further horizontal factor; -1 mirrors
};

/// Draws in the figures' cartoon style: outlined shapes with one band of shadow. A shape method lays an outline down
/// and a finishing method (solid, flat, line, within) uses it up.
class Pen {
 public:
  explicit Pen(art::Canvas& canvas) : canvas_(canvas), cr_(canvas.cairo()) {}

  /// Takes the absolute commands M, L, Q, C and Z.
  Pen& path(std::string_view commands);
  Pen& oval(double x, double y, double radiusX, double radiusY);
  Pen& disc(double x, double y, double radius) { return oval(x, y, radius, radius); }
  Pen& box(double left, double top, double width, double height, double corner = 2);
  /// A capsule that tapers from one radius to the other.
  Pen& limb(Point from, double fromRadius, Point to, double toRadius);
  Pen& star(double x, double y, double radius, int points = 5, double waist = 0.48);

  /// Filled, shaded and outlined.
  void solid(Rgb color, double outline = 2.2);
  void flat(Rgb color, double alpha = 1);
  void line(Rgb color, double width, double alpha = 1);
  /// An outlined stroke, for shafts, cords and trims.
  void rod(Rgb color, double width);
  /// Filled with a gradient that runs down from `top` to `bottom`.
  void fade(Rgb top, double topAlpha, Rgb bottom, double bottomAlpha);
  /// Runs `inside` clipped to the shape.
  void within(const std::function<void()>& inside);

  void glow(double x, double y, double radius, Rgb color, double alpha = 0.8);
  void twinkle(double x, double y, double radius, Rgb color = kWhite, double alpha = 1);
  void gem(double x, double y, double radius, Rgb color);
  void at(const Spot& spot, const std::function<void()>& drawing);
  /// Draws once as given and once mirrored about the vertical through `axis`.
  void bothSides(double axis, const std::function<void()>& drawing);

  [[nodiscard]] art::Canvas& canvas() const { return canvas_; }

 private:
  void use(Rgb color, double alpha = 1);

  art::Canvas& canvas_;
  _cairo* cr_;
};

}  // namespace tulvex::figures
