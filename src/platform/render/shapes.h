#pragma once

#include "platform/render/batch.h"

namespace tulvex {

Tint tintOf(Color color, double alpha);

/// Adds the triangles of a shape's fill and stroke, whose edges fade out over one pixel.
void addShape(Batch& batch, const Shape& shape, const Transform& toPixels, double alpha);

}  // namespace tulvex
