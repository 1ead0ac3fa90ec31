#pragma once

#include <cstdint>
#include <vector>

namespace tulvex {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), premultiplied.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

}  // namespace tulvex
