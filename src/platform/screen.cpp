/*
 * Draws nodes into bitmaps through an offscreen window and writes bitmaps to image files.
 */
#include "platform/screen.h"

#include <SDL_image.h>

#include "platform/owned.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace tulvex {

// The window is built first and destroyed last, so its OpenGL context is there for the renderer's
// whole life.
Screen::Screen()
    : window_(std::make_unique<Window>(Window::Kind::Offscreen, "")), renderer_(std::make_unique<Renderer>()) {}

// Defined where Window and Renderer are complete types, which unique_ptr needs to delete them.
Screen::~Screen() = default;

Bitmap Screen::capture(const Node& node, Box area, double scale) {
  window_->makeCurrent();
  return renderer_->capture(node, area, scale);
}

bool savePicture(const Bitmap& bitmap, const std::string& file) {
  constexpr int kJpegQuality = 92;
  if (bitmap.pixels.empty()) return false;
  // The surface borrows the bitmap's pixels, in unpadded rows of 4 bytes a pixel, and must not
  // outlive them.
  const Owned<SDL_Surface, SDL_FreeSurface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                         4 * bitmap.width, SDL_PIXELFORMAT_RGBA32));
  const bool jpeg = file.ends_with(".jpg") || file.ends_with(".jpeg");
  return (jpeg ? IMG_SaveJPG(surface.get(), file.c_str(), kJpegQuality) : IMG_SavePNG(surface.get(), file.c_str())) ==
         0;
}

}  // namespace tulvex
