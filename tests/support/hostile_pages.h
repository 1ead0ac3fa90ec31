#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/screen.h"
#include "tests/support/cost.h"

namespace tulvex {

using tests::Cost;

/// What a page from outside may hold the game's thread for, and add to the memory it holds, in a release build.
inline constexpr double kLongestHoldSeconds = 1.0;
inline constexpr double kMostMegabytes = 1024;

/// A page of a test's table, and whether it should draw rather than show the failure page.
struct HostilePage {
  std::string name, html;
  bool drawn = false;
};

inline std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

/// Floats that find no room beside each other: each is tried against all the others at each place below them.
inline std::string wideFloats(int count) {
  return repeated("<div style='float:left;width:300px;height:1px'></div>", count);
}

/// 300 texts that all show at once, each a different letter, so that each is rasterised.
inline std::string stackedTexts(int size) {
  std::string html;
  for (char32_t letter = U'一'; letter < U'一' + 300; ++letter) {
    const std::string utf8{static_cast<char>(0xE0 | letter >> 12), static_cast<char>(0x80 | (letter >> 6 & 0x3F)),
                           static_cast<char>(0x80 | (letter & 0x3F))};
    html += "<div style='position:absolute;top:0;font-size:" + std::to_string(size) + "px'>" + utf8 + "</div>";
  }
  return html;
}

/// The pictures of those addresses, each drawn over all the others.
inline std::string stackedPictures(const std::string& address, int count) {
  std::string html;
  for (int i = 0; i < count; ++i) {
    html += "<img style='position:absolute;top:0;left:0' src='" + address + std::to_string(i) + ".png'>";
  }
  return html;
}

/// The file that a server would send for those pixels: a JPEG if the extension is ".jpg", else a PNG.
inline std::string fileOf(const Bitmap& bitmap, const std::string& extension) {
  const auto file = std::filesystem::temp_directory_path() / ("hostile_page_" + std::to_string(getpid()) + extension);
  if (!savePicture(bitmap, file.string())) return "";
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(file);
  return bytes;
}

/// A picture of that many white pixels, as its file would come from a server.
inline std::string pngOf(int width, int height) {
  return fileOf({width, height, std::vector<uint8_t>(size_t{4} * width * height, 255)}, ".png");
}

/// A JPEG of that size that begins with a marker of no length (TEM, or RST0 to RST7), followed by an application segment
/// that holds a frame of 16 × 16 just where a reader that takes a length after every marker would look. Only the
/// first 16 × 16 pixels of a larger one are stored, as the decoder finds out once it has made room for them all.
inline std::string jpegHidingItsFrame(int width, int height, char marker = '\x01') {
  constexpr int kStored = 16;
  const bool vast = width > kStored || height > kStored;
  const int storedWidth = vast ? kStored : width, storedHeight = vast ? kStored : height;
  std::string real = fileOf({storedWidth, storedHeight, std::vector<uint8_t>(size_t{4} * storedWidth * storedHeight, 128)}, ".jpg");
  const size_t frame = real.find("\xFF\xC0");
  if (real.size() < 2 || frame == std::string::npos) return "";
  const auto bigEndian = [](int value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)}; };
  real.replace(frame + 5, 4, bigEndian(height) + bigEndian(width));
  // Such a reader takes the next marker for the length of this one, and skips that many bytes.
  std::string hidden = std::string("\xFF\xD8\xFF") + marker + "\xFF\xE0\xFF\xFF";
  const size_t landing = 6 + 0xFFE0 - 2;
  hidden.resize(landing, '\0');
  hidden += "\xFF\xC0" + bigEndian(17) + '\x08' + bigEndian(kStored) + bigEndian(kStored) + '\x03';
  hidden.resize(8 + 0xFFFF - 2, '\0');  // the end of the segment
  return hidden + real.substr(2);
}

}  // namespace tulvex
