#pragma once

#include "platform/render/batch.h"
#include "platform/render/textures.h"

namespace tulvex {

/// Draws display trees. Its OpenGL context must be current whenever it is used, and takes its objects with it.
class Renderer {
 public:
  /// Clears the current target to black and draws the node as it stands on the screen. `view` maps screen points to
  /// the target's pixels, and nothing is drawn outside `area`.
  void draw(const Node& node, Box area, const Transform& view, int width, int height);
  Bitmap capture(const Node& node, Box area, double scale);
  size_t textureBytes() const { return textures_.bytes(); }

 private:
  void visit(const Node& node, const Transform& outer, double alpha);
  void visitMasked(const Node& node, const Transform& toPixels, double alpha);
  void drawContent(const Node& node, const Transform& toPixels, double alpha);
  void drawImage(const Image& image, const Transform& toPixels, double alpha);
  void drawText(const Text& text, const Transform& toPixels, double alpha);
  void addQuad(Box box, const Transform& toPixels, Tint tint, Box part = {0, 0, 1, 1});
  bool inView(Box local, double margin, const Transform& toPixels) const;
  void setClip(Box clip);

  Textures textures_;
  Batch batch_;
  Box clip_;
  double viewScale_ = 1;
  int height_ = 0;
};

}  // namespace tulvex
