/*
 * Feeds pictures made in memory to Picture and checks which are accepted, at what size and in what
 * colours. pngIn and redCmykJpeg write unusual but valid forms with libpng and libjpeg, and
 * pngWithTextFirst and the helpers from hostile_pages.h supply misleading ones. One test takes
 * each file through sizeOf, open and decode, which have to agree on its size or on refusing it.
 * The other compares decoded pixels with the expected colours, at full size and halved.
 */
#include "platform/pictures.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

#include "tests/support/hostile_pages.h"

namespace tulvex {
namespace {

/// A PNG of 5 × 3 pixels of one colour, written in that form, whose samples are all `sample`.
std::string pngIn(int colorType, int bitDepth, bool interlaced, int sample) {
  constexpr int kWidth = 5, kHeight = 3;
  std::string bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &bytes, [](png_structp to, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, kWidth, kHeight, bitDepth, colorType,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color blue{0, 0, 255};
  png_byte clear = 0;
  // The palette's one colour is blue with an alpha of 0, so `sample` has to be 0, the one valid
  // index. Both chunks are set before png_write_info, which writes them out.
  if (colorType == PNG_COLOR_TYPE_PALETTE) {
    png_set_PLTE(png, info, &blue, 1);
    png_set_tRNS(png, info, &clear, 1, nullptr);
  }
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  // Rounded up to whole bytes: 5 pixels of one bit take (5 + 7) / 8 = 1 byte, and 5 of four 16-bit
  // channels (320 + 7) / 8 = 40.
  std::vector<png_byte> row(static_cast<size_t>(kWidth * channels * bitDepth + 7) / 8, static_cast<png_byte>(sample));
  if (colorType == PNG_COLOR_TYPE_RGB_ALPHA && bitDepth == 16) {
    for (int x = 0; x < kWidth; ++x) {  // red and half transparent
      // PNG stores 16-bit samples high byte first: red 0xFFFF, green and blue 0, alpha 0x8000.
      // This form thus ignores `sample`.
      const png_byte pixel[] = {0xFF, 0xFF, 0, 0, 0, 0, 0x80, 0};
      std::copy_n(pixel, 8, &row[8 * x]);
    }
  }
  // All three rows point at the same bytes. png_write_image makes the passes of an interlaced
  // picture itself, so the rows are handed over once.
  std::vector<png_bytep> rows(kHeight, row.data());
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

/// A JPEG of 5 × 3 pixels in four colours, of red as the programs that make them store it: inverted.
std::string redCmykJpeg() {
  constexpr int kWidth = 5, kHeight = 3;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates one and may move it as it grows. The address and size are
  // final after jpeg_finish_compress, and the buffer is the caller's to free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = kWidth;
  info.image_height = kHeight;
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  // Picks the file's colour space from in_color_space, so that has to be set first.
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row;
  // Inverted, 255 means no ink: no cyan, full magenta, full yellow and no black, which is red.
  for (int x = 0; x < kWidth; ++x) row.insert(row.end(), {255, 0, 0, 255});
  for (int y = 0; y < kHeight; ++y) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  free(buffer);
  return bytes;
}

/// A PNG whose first chunk holds text that a reader at the header's place would take for a size of 16 × 16.
std::string pngWithTextFirst(const std::string& png) {
  // A chunk of 4 bytes of length, 4 of type, 12 of data and 4 of checksum, 24 in all. Put after
  // the 8 bytes of signature, its data starts at byte 16, where a PNG's width and height normally
  // stand. The explicit length keeps the zeros in the string.
  const std::string text = std::string("\0\0\0\x0CtEXt\0\0\0\x10\0\0\0\x10xy\0\0\0\0\0\0", 24);
  return png.substr(0, 8) + text + png.substr(8);
}

/// Sizes compared as pairs, which print.
using Dimensions = std::optional<std::pair<double, double>>;

Dimensions dimensionsOf(std::optional<Size> size) {
  return size ? Dimensions({size->width, size->height}) : std::nullopt;
}

std::optional<Size> sizeOfFile(const std::string& bytes) {
  const std::string file = testing::TempDir() + std::to_string(getpid()) + "tulvex-picture";
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // the picture is opened.
  std::ofstream(file, std::ios::binary) << bytes;
  const auto picture = Picture::open("picture", file);
  std::filesystem::remove(file);
  return picture ? std::optional(picture->size()) : std::nullopt;
}

std::optional<Size> sizeDecoded(const std::string& bytes, int halvings) {
  const auto picture = Picture::fromBytes("picture", bytes);
  // A picture refused on opening and one that fails to decode both end as an empty bitmap, and so
  // as no size.
  const Bitmap bitmap = picture ? picture->decode(halvings) : Bitmap{};
  if (bitmap.pixels.empty()) return {};
  return Size{1.0 * bitmap.width, 1.0 * bitmap.height};
}

/// Whether a picture passes the caps, and at what size, is read by the decoder itself: no file claims one size and
/// decodes at another, and one that it would decode past the caps is refused before its pixels are made.
TEST(Pictures, AreCountedAsTheirDecoderReadsThem) {
  const Dimensions none, fortyByThirty = {{40, 30}}, small = {{5, 3}};
  const std::string jpeg = fileOf({40, 30, std::vector<uint8_t>(4 * 40 * 30, 200)}, ".jpg");
  // The fill-byte case puts two more 0xFF before the first marker's code, which JPEG allows. Of
  // the PNGs cut short, 20 bytes end between width and height, while 33 are the signature and the
  // whole header (8 + 25): the size could be read there, but with no pixels to follow the file is
  // refused.
  const struct {
    const char* name;
    std::string bytes;
    Dimensions size;
  } cases[] = {
      {"a JPEG", jpeg, fortyByThirty},
      {"fill bytes before its markers", "\xFF\xD8\xFF\xFF\xFF" + jpeg.substr(3), fortyByThirty},
      {"a frame behind TEM", jpegHidingItsFrame(40, 30, '\x01'), fortyByThirty},
      {"a frame behind RST0", jpegHidingItsFrame(40, 30, '\xD0'), fortyByThirty},
      {"a frame behind RST7", jpegHidingItsFrame(40, 30, '\xD7'), fortyByThirty},
      {"a vast frame behind TEM", jpegHidingItsFrame(8192, 8192, '\x01'), none},
      {"a vaster frame behind RST3", jpegHidingItsFrame(16384, 16384, '\xD3'), none},
      {"a second start", "\xFF\xD8" + jpeg, none},
      {"a JPEG in four colours", redCmykJpeg(), small},
      {"a PNG", pngOf(5, 3), small},
      {"a PNG whose header is not its first chunk", pngWithTextFirst(pngOf(5, 3)), none},
      {"an interlaced PNG of 16 bits with alpha", pngIn(PNG_COLOR_TYPE_RGB_ALPHA, 16, true, 0), small},
      {"a PNG of one bit of grey", pngIn(PNG_COLOR_TYPE_GRAY, 1, false, 0xFF), small},
      {"an interlaced PNG of a clear palette", pngIn(PNG_COLOR_TYPE_PALETTE, 8, true, 0), small},
      {"a PNG cut short in its header", pngOf(5, 3).substr(0, 20), none},
      {"a PNG cut short after its header", pngOf(5, 3).substr(0, 33), none},
      {"a GIF", std::string("GIF89a\x05\0\x03\0\0\0\0;", 14), none},
      {"a BMP", std::string("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x05\0\0\0\x03\0\0\0\x01\0\x18\0", 30), none},
  };
  for (const auto& [name, bytes, size] : cases) {
    EXPECT_EQ(dimensionsOf(Picture::sizeOf(bytes)), size) << name;
    EXPECT_EQ(dimensionsOf(sizeOfFile(bytes)), size) << name;
    EXPECT_EQ(dimensionsOf(sizeDecoded(bytes, 0)), size) << name;
    if (size) {
      // Each halving rounds up, so no side falls to 0: 5 × 3 becomes 2 × 1, and 40 × 30 becomes 10
      // × 8.
      const Dimensions quarter = {{std::ceil(size->first / 4), std::ceil(size->second / 4)}};
      EXPECT_EQ(dimensionsOf(sizeDecoded(bytes, 2)), quarter) << name;
    }
  }
}

/// Rows of every form come out as premultiplied red, green, blue and alpha, also when decoded smaller.
TEST(Pictures, DecodeEveryFormToItsColours) {
  const Bitmap red = Picture::fromBytes("four colours", redCmykJpeg())->decode();
  ASSERT_FALSE(red.pixels.empty());
  // JPEG is lossy, so red is held to a range and not to exact values.
  EXPECT_GT(red.pixels[0], 220);
  EXPECT_LT(red.pixels[1] + red.pixels[2], 40);
  EXPECT_EQ(red.pixels[3], 255);

  const struct {
    const char* name;
    std::string bytes;
    std::vector<uint8_t> pixel;
  } cases[] = {
      {"16 bits, interlaced, half transparent", pngIn(PNG_COLOR_TYPE_RGB_ALPHA, 16, true, 0), {128, 0, 0, 128}},
      {"one bit of grey", pngIn(PNG_COLOR_TYPE_GRAY, 1, false, 0xFF), {255, 255, 255, 255}},
      {"a clear palette, interlaced", pngIn(PNG_COLOR_TYPE_PALETTE, 8, true, 0), {0, 0, 0, 0}},
  };
  for (const auto& [name, bytes, pixel] : cases) {
    // The pixels are all alike, so averaging must not change them, not even at the edges, where 5
    // × 3 leaves a column and a row without a partner.
    for (const int halvings : {0, 1}) {
      const Bitmap bitmap = Picture::fromBytes(name, bytes)->decode(halvings);
      ASSERT_FALSE(bitmap.pixels.empty()) << name;
      for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        ASSERT_EQ(std::vector(bitmap.pixels.begin() + i, bitmap.pixels.begin() + i + 4), pixel) << name << " " << i;
      }
    }
  }
}

}  // namespace
}  // namespace tulvex
