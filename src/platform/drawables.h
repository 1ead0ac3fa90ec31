#pragma once

#include <array>
#include <string>

#include "platform/fonts.h"
#include "platform/node.h"

namespace tulvex {

/// A recolouring of what a node draws, applied before its tint. Colour components here run from 0 to 1.
struct Effect {
  enum class Kind { None, Monotone, Duotone, Grayscale, Desaturate, Sepia, Exposure, Brightness, ColorPolynomial };
  using Rgba = std::array<double, 4>;

  Kind kind = Kind::None;
  double amount = 0;  ///< The intensity, or the exposure in stops. Tween it through `Tween::onUpdate`.
  std::array<Rgba, 4> values{};

  /// Shades of one colour, mixed in by `a`.
  static Effect monotone(double r, double g, double b, double a = 1) { return {Kind::Monotone, a, {{{r, g, b, 1}}}}; }
  static Effect duotone(Rgba dark, Rgba light) { return {Kind::Duotone, 1, {dark, light}}; }
  static Effect grayscale() { return {Kind::Grayscale, 1}; }
  /// An intensity of 1 leaves no colour.
  static Effect desaturate(double intensity = 0.5) { return {Kind::Desaturate, intensity}; }
  static Effect sepia(double intensity = 1) { return {Kind::Sepia, intensity}; }
  static Effect exposure(double stops) { return {Kind::Exposure, stops}; }
  static Effect brightness(double intensity) { return {Kind::Brightness, intensity}; }
  /// For red, green, blue and alpha in turn, the coefficients of 1, c, c² and c³.
  static Effect colorPolynomial(std::array<Rgba, 4> rows) { return {Kind::ColorPolynomial, 1, rows}; }
};

enum class Blend { Normal, Add, Multiply, Screen };

/// A node that puts colour on the screen.
class Drawable : public Node {
 public:
  Color fill;  ///< A shape's or text's colour; a picture's tint.
  Effect effect;
  Blend blend = Blend::Normal;

 protected:
  using Node::Node;
};

/// A picture, one pixel to the point.
class Image : public Drawable {
 public:
  Image(Group& parent, std::shared_ptr<const Picture> shown)
      : Drawable(Kind::Image, parent), picture(std::move(shown)) {}

  std::shared_ptr<const Picture> picture;  ///< Null draws nothing.

  Box localBounds() const override;
};

/// A filled and stroked figure.
class Shape : public Drawable {
 public:
  enum class Form { Rectangle, Circle, Polygon, Line };

  Shape(Group& parent, Form shapeForm) : Drawable(Kind::Shape, parent), form(shapeForm) {}

  Form form;
  Size size;  ///< Of a rectangle or circle.
  double cornerRadius = 0;
  std::vector<Point> points;  ///< Of a polygon or line, in the node's own coordinates.
  Color stroke;
  double strokeWidth = 0;  ///< Centred on the outline. A line has only its stroke.

  Box localBounds() const override;
  bool covers(Point local) const override;
};

/// Japanese text, with optional copies behind it for a shadow or an outline.
class Text : public Drawable {
 public:
  Text(Group& parent, TextSpec spec) : Drawable(Kind::Text, parent), spec_(std::move(spec)) {}

  std::vector<Point> copyOffsets;
  Color copyColor;

  const TextSpec& spec() const { return spec_; }
  const std::string& text() const { return spec_.text; }
  /// The anchor stays where it is.
  void setText(std::string text);

  /// The text's own box, without its copies.
  Box localBounds() const override;

 private:
  TextSpec spec_;
  mutable std::optional<Size> measured_;
};

/// A rectangle given by its top-left corner. Like every node it is then moved by its centre.
Ref<Shape> newRect(Parent parent, double left, double top, double width, double height, Color fill = kWhite);
Ref<Shape> newRoundedRect(Parent parent, double left, double top, double width, double height, double radius,
                          Color fill = kWhite);
Ref<Shape> newCircle(Parent parent, double x, double y, double radius, Color fill = kWhite);
/// Centred on the middle of its extents, at (x, y).
Ref<Shape> newPolygon(Parent parent, double x, double y, std::vector<Point> points, Color fill = kWhite);
/// Through points of the parent.
Ref<Shape> newLine(Parent parent, std::vector<Point> points, double width, Color color = kWhite);

}  // namespace tulvex
