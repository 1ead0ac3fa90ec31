/*
 * Works with upright boxes and affine maps. A mapped box is found by mapping its corners as points
 * and growing a result over them with `united`.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace tulvex {

Box Box::united(const Box& other) const {
  const double left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Box Transform::apply(const Box& box) const {
  const Point first = apply(Point{box.x, box.y});
  // Growing from the first mapped corner, not from an empty box at the origin, keeps the origin
  // from stretching the result.
  Box result{first.x, first.y, 0, 0};
  for (Point corner : {Point{box.right(), box.y}, Point{box.x, box.bottom()}, Point{box.right(), box.bottom()}}) {
    const Point p = apply(corner);
    result = result.united({p.x, p.y, 0, 0});
  }
  return result;
}

Transform Transform::operator*(const Transform& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Transform Transform::inverse() const {
  // A map that flattens the plane gives the identity here, so only `invertible` tells the two
  // cases apart.
  if (!invertible()) return {};
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace tulvex
