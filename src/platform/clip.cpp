/*
 * Makes a mask by stretching one shared white pixel over the given box.
 */
#include "platform/clip.h"

#include "platform/pictures.h"

namespace tulvex {

Mask clipTo(Box box) {
  static const auto white = Picture::fromBitmap("clip", {1, 1, {255, 255, 255, 255}});
  return {white, box.center().x, box.center().y, box.width, box.height};
}

}  // namespace tulvex
