/*
 * Gives pictures, shapes and texts their boxes and hit tests, and builds the common shapes. Boxes
 * lie around the node's origin, except those of polygons and lines, which follow their points, so
 * the builders turn corners and radii into a centre and a size.
 */
#include "platform/drawables.h"

#include <cmath>

#include "platform/stage.h"

namespace tulvex {
namespace {

Box extents(const std::vector<Point>& points) {
  if (points.empty()) return {};
  // Starts from the first point, not from zero, so that the origin is not drawn into the box.
  Box all{points[0].x, points[0].y, 0, 0};
  for (Point p : points) all = all.united({p.x, p.y, 0, 0});
  return all;
}

bool insidePolygon(const std::vector<Point>& points, Point p) {
  bool inside = false;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point a = points[i], b = points[(i + 1) % points.size()];
    // Counts the edges to the right of the point; an odd number means inside. In a square from 0
    // to 10, the point (5, 5) has only the edge at x = 10 to its right. A level edge fails the
    // first test, so the division is never by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

Ref<Shape> newShape(Parent parent, Shape::Form form, Point center, Size size, Color fill) {
  auto shape = parent->add<Shape>(form).at(center);
  shape->size = size;
  shape->fill = fill;
  return shape;
}

}  // namespace

Box Image::localBounds() const { return picture ? Box::around({}, picture->size()) : Box{}; }

Box Shape::localBounds() const {
  return form == Form::Polygon || form == Form::Line ? extents(points) : Box::around({}, size);
}

bool Shape::covers(Point local) const {
  switch (form) {
    case Form::Rectangle: return localBounds().contains(local);
    case Form::Circle: return std::hypot(local.x, local.y) <= size.width / 2;
    case Form::Polygon: return insidePolygon(points, local);
    case Form::Line: return false;
  }
  return false;
}

void Text::setText(std::string text) {
  if (text == spec_.text) return;
  spec_.text = std::move(text);
  measured_.reset();
}

Box Text::localBounds() const {
  // Laying out text is costly, so the size is kept until `setText` changes the text.
  if (!measured_) measured_ = stage().fonts.measure(spec_);
  return Box::around({}, *measured_);
}

Ref<Shape> newRect(Parent parent, double left, double top, double width, double height, Color fill) {
  return newShape(parent, Shape::Form::Rectangle, {left + width / 2, top + height / 2}, {width, height}, fill);
}

Ref<Shape> newRoundedRect(Parent parent, double left, double top, double width, double height, double radius,
                          Color fill) {
  auto rect = newRect(parent, left, top, width, height, fill);
  rect->cornerRadius = radius;
  return rect;
}

Ref<Shape> newCircle(Parent parent, double x, double y, double radius, Color fill) {
  return newShape(parent, Shape::Form::Circle, {x, y}, {2 * radius, 2 * radius}, fill);
}

Ref<Shape> newPolygon(Parent parent, double x, double y, std::vector<Point> points, Color fill) {
  const Point middle = extents(points).center();
  // Moves the middle to the node's origin: points from x = 20 to 60 become -20 to 20.
  for (Point& p : points) p = {p.x - middle.x, p.y - middle.y};
  auto polygon = newShape(parent, Shape::Form::Polygon, {x, y}, {}, fill);
  polygon->points = std::move(points);
  return polygon;
}

Ref<Shape> newLine(Parent parent, std::vector<Point> points, double width, Color color) {
  // Left at the parent's origin, so that the points keep the parent's coordinates.
  auto line = parent->add<Shape>(Shape::Form::Line);
  line->points = std::move(points);
  line->stroke = color;
  line->strokeWidth = width;
  return line;
}

}  // namespace tulvex
