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

/// A picture of that many white pixels, as its file would come from a server.
inline std::string pngOf(int width, int height) {
  const auto file = std::filesystem::temp_directory_path() / ("hostile_page_" + std::to_string(getpid()) + ".png");
  if (!savePicture({width, height, std::vector<uint8_t>(size_t{4} * width * height, 255)}, file.string())) return "";
  std::ifstream in(file, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(file);
  return bytes;
}

}  // namespace tulvex
