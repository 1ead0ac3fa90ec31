#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <map>
#include <vector>

#include "platform/drawables.h"

namespace tulvex {

/// Red, green, blue and alpha, premultiplied.
using Tint = std::array<uint8_t, 4>;

/// A corner of a triangle, in pixels from the target's top-left corner.
struct Vertex {
  float x, y, u, v;
  Tint tint;
};

/// Collects triangles and draws those that share a texture, blend, effect and masks in one call.
class Batch {
 public:
  void begin(int width, int height);
  /// Sets how the triangles added from now on are drawn. `opaque` promises that they hide what lies beneath.
  void use(GLuint texture, const Drawable& style, bool opaque = false);
  /// The map goes from pixels to the mask's texture coordinates.
  void pushMask(GLuint texture, const Transform& toMask);
  void popMask();
  void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
  void quad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void flush();

 private:
  struct PlacedMask {
    GLuint texture;
    Transform toMask;
  };

  GLuint program(size_t masks, bool recolours);
  void applyMasks(GLuint program, size_t count) const;
  void applyBlend() const;

  std::map<std::pair<size_t, bool>, GLuint> programs_;
  std::vector<Vertex> vertices_;
  std::vector<PlacedMask> masks_;
  Size target_;
  GLuint texture_ = 0;
  Blend blend_ = Blend::Normal;
  Effect effect_;
  bool opaque_ = false;
};

}  // namespace tulvex
