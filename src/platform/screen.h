#pragma once

#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/node.h"

namespace tulvex {

class Renderer;
class Window;

/// Draws without a display, for screenshots and tests. Throws std::runtime_error when there is no OpenGL ES.
class Screen {
 public:
  Screen();
  ~Screen();

  /// What the node draws in that area of the screen, over black, at `scale` pixels to the point.
  Bitmap capture(const Node& node, Box area, double scale);

 private:
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

/// Writes a JPEG file if the name ends that way, else a PNG file.
bool savePicture(const Bitmap& bitmap, const std::string& file);

}  // namespace tulvex
