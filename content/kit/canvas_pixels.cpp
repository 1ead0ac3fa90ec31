// The parts of Canvas that work on raw pixels.
#include <cairo.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "kit/canvas.h"

namespace tulvex::art {
namespace {

/// Premultiplied ARGB, row after row.
std::span<std::uint32_t> pixelsOf(const Canvas& canvas) {
  cairo_surface_t* surface = cairo_get_target(canvas.cairo());
  // Drawing that Cairo still holds back must reach the memory before it is read. Code that writes
  // through the span has to mark the surface dirty afterwards.
  cairo_surface_flush(surface);
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
          static_cast<std::size_t>(canvas.width()) * canvas.height()};
}

/// Box-blurs each row of `from` into a column of `to`, so that two calls blur both ways.
void blurAndTranspose(std::span<const std::uint32_t> from, std::span<std::uint32_t> to, int width, int radius) {
  // Keeps one running sum per channel, so the cost per pixel does not grow with the radius. Beyond
  // the ends of a row the edge pixel repeats: with radius 1, the values 0, 30, 60 become 10, 30,
  // 50.
  const int height = static_cast<int>(from.size()) / width, window = 2 * radius + 1;
  for (int y = 0; y < height; ++y) {
    int sums[4] = {};
    const auto accumulate = [&](int x, int sign) {
      const std::uint32_t pixel = from[y * width + std::clamp(x, 0, width - 1)];
      for (int i = 0; i < 4; ++i) sums[i] += sign * static_cast<int>(pixel >> 8 * i & 255);
    };
    for (int x = -radius; x < radius; ++x) accumulate(x, 1);
    for (int x = 0; x < width; ++x) {
      accumulate(x + radius, 1);
      std::uint32_t mean = 0;
      for (int i = 0; i < 4; ++i) mean |= static_cast<std::uint32_t>(sums[i] / window) << 8 * i;
      // Row y becomes column y, so the result is `height` wide and the next call must pass that as
      // its width.
      to[x * height + y] = mean;
      accumulate(x - radius, -1);
    }
  }
}

void toStraightRgba(std::span<const std::uint32_t> row, png_byte* out) {
  for (const std::uint32_t pixel : row) {
    // Undoes the premultiplying, rounded to the nearest: a value of 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128. Alpha 0 is left out because it would divide by zero.
    const std::uint32_t alpha = pixel >> 24;
    for (const int shift : {16, 8, 0}) {
      const std::uint32_t value = pixel >> shift & 255;
      *out++ = alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
    }
    *out++ = alpha;
  }
}

}  // namespace

// Each pair of calls blurs both ways and turns the picture back upright. Two passes of half the
// radius, rounded up, give a softer falloff than one box: radius 6 runs as 3 and 3. Radius 0
// changes nothing.
void Canvas::blur(int radius) {
  const auto pixels = pixelsOf(*this);
  std::vector<std::uint32_t> turned(pixels.size());
  for (int pass = 0; pass < 2; ++pass) {
    blurAndTranspose(pixels, turned, width_, (radius + 1) / 2);
    blurAndTranspose(turned, pixels, height_, (radius + 1) / 2);
  }
  cairo_surface_mark_dirty(cairo_get_target(cairo()));
}

void Canvas::greyscale() {
  for (std::uint32_t& pixel : pixelsOf(*this)) {
    // The weights add up to 256, so the shift brings white back to exactly 255. A premultiplied
    // channel is at most alpha, and so is their weighted mean, which is why alpha can stay as it
    // is.
    const std::uint32_t grey = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
    pixel = (pixel & 0xff000000) | grey * 0x010101;
  }
  cairo_surface_mark_dirty(cairo_get_target(cairo()));
}

std::string Canvas::png() const {
  if (width_ <= 0 || height_ <= 0) throw std::runtime_error("a picture has no area");
  // Cairo calls do not report failures one by one; the context remembers the first, and it
  // surfaces here.
  if (const cairo_status_t status = cairo_status(cairo())) throw std::runtime_error(cairo_status_to_string(status));

  std::string bytes;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  const auto append = [](png_structp from, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(from))->append(reinterpret_cast<const char*>(data), size);
  };
  png_set_write_fn(writer, &bytes, append, [](png_structp) {});
  // Several times faster than the defaults, and nearly as small for flat shapes and gradients.
  png_set_filter(writer, 0, PNG_FILTER_SUB);
  png_set_compression_level(writer, Z_BEST_SPEED);
  png_set_IHDR(writer, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer, info);
  // PNG stores colour that is not premultiplied, so each row is converted into a buffer and the
  // canvas itself stays unchanged.
  const auto pixels = pixelsOf(*this);
  std::vector<png_byte> row(width_ * 4);
  for (int y = 0; y < height_; ++y) {
    toStraightRgba(pixels.subspan(y * width_, width_), row.data());
    png_write_row(writer, row.data());
  }
  png_write_end(writer, nullptr);
  png_destroy_write_struct(&writer, &info);
  return bytes;
}

}  // namespace tulvex::art
