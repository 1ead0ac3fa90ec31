/*
 * Turns a canvas into an indexed PNG: it counts the distinct pixels, gathers them into at most 255
 * clusters and writes each cluster's mean as a palette entry. One table serves twice, mapping a
 * pixel first to its count and then to its index. Clusters are views into one vector of shades,
 * which splitting reorders in place, so that vector has to outlive them.
 */
#include "kit/palette.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace tulvex::art {
namespace {

constexpr std::size_t kPaletteSize = 256;
constexpr int kAlpha = 3;

/// A premultiplied ARGB value of the picture, and how often it occurs.
struct Shade {
  std::uint32_t pixel;
  double count;

  // Channels run from blue at 0 through green and red to alpha at 3, the order that the BGRA
  // format in `encode` expects.
  double operator[](int channel) const { return pixel >> 8 * channel & 255; }
};

/// Shades that are to share one entry of the palette.
struct Cluster {
  explicit Cluster(std::span<Shade> members) : shades(members) {
    std::array<double, 4> sums{}, squares{};
    double total = 0;
    for (const Shade& shade : shades) {
      total += shade.count;
      for (int i = 0; i < 4; ++i) {
        sums[i] += shade.count * shade[i];
        squares[i] += shade.count * shade[i] * shade[i];
      }
    }
    for (int i = 0; i < 4; ++i) {
      mean[i] = sums[i] / total;
      // Summed squared distance from the mean: three pixels of 10 and one of 20 give 700 - 50 *
      // 12.5 = 75. A lone shade keeps error 0 whatever rounding leaves, so it is not split.
      if (const double spread = squares[i] - sums[i] * mean[i]; shades.size() > 1 && spread > error) {
        error = spread;
        widest = i;
      }
    }
  }

  std::span<Shade> shades;
  std::array<double, 4> mean{};
  int widest = 0;
  double error = 0;  ///< along the widest channel
};

/// Halves the worst cluster until the palette is full. Entry 0 is kept for clear pixels.
std::vector<Cluster> clustersOf(std::vector<Shade>& shades) {
  std::vector<Cluster> clusters;
  if (!shades.empty()) clusters.emplace_back(shades);
  while (!clusters.empty() && clusters.size() + 1 < kPaletteSize) {
    Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
    // Values are whole, so two that differ spread by at least 0.5, and less is rounding noise.
    if (worst.error < 0.25) break;
    const auto upper = std::ranges::partition(
        worst.shades, [&](const Shade& shade) { return shade[worst.widest] < worst.mean[worst.widest]; });
    // Has to come before `emplace_back`, which may reallocate the vector and leave `worst`
    // dangling.
    worst = Cluster(worst.shades.first(worst.shades.size() - upper.size()));
    clusters.emplace_back(upper);
  }
  return clusters;
}

std::string encode(const Canvas& canvas, const std::vector<png_byte>& indices, const std::vector<png_byte>& palette) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(canvas.width()),
                  .height = static_cast<png_uint_32>(canvas.height()),
                  .format = PNG_FORMAT_BGRA_COLORMAP,
                  .colormap_entries = static_cast<png_uint_32>(palette.size() / 4)};
  // An upper bound, so one call suffices; the call then sets `size` to the bytes written.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, 0);
  if (png_image_write_to_memory(&image, bytes.data(), &size, 0, indices.data(), 0, palette.data()) == 0) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string indexedPng(const Canvas& canvas) {
  if (const cairo_status_t status = cairo_status(canvas.cairo()))
    throw std::runtime_error(cairo_status_to_string(status));
  cairo_surface_t* surface = cairo_get_target(canvas.cairo());
  // Cairo may hold back drawing, so it must be flushed before its pixels are read directly.
  cairo_surface_flush(surface);
  const std::span pixels(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
                         static_cast<std::size_t>(canvas.width()) * canvas.height());

  std::unordered_map<std::uint32_t, int> table;
  for (const std::uint32_t pixel : pixels) {
    if (pixel != 0) ++table[pixel];
  }
  std::vector<Shade> shades;
  for (const auto& [pixel, count] : table) shades.push_back({pixel, static_cast<double>(count)});

  // The table now takes each shade's entry in place of its count.
  std::vector<png_byte> palette(4);
  for (const Cluster& cluster : clustersOf(shades)) {
    for (const Shade& shade : cluster.shades) table[shade.pixel] = static_cast<int>(palette.size() / 4);
    for (int i = 0; i < 4; ++i) {
      // Colours are premultiplied but PNG wants them straight: with alpha 128, a red of 64 becomes
      // 64 * 255 / 128 = 127.5, rounded to 128.
      palette.push_back(std::lround(std::min(255.0, cluster.mean[i] * (i == kAlpha ? 1 : 255 / cluster.mean[kAlpha]))));
    }
  }
  // With fewer entries the file would pack several pixels into a byte, which not every decoder takes with alpha.
  palette.resize(std::max<std::size_t>(palette.size(), 4 * 17));
  std::vector<png_byte> indices;
  for (const std::uint32_t pixel : pixels) indices.push_back(pixel == 0 ? 0 : table[pixel]);
  return encode(canvas, indices, palette);
}

}  // namespace tulvex::art
