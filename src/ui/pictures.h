#pragma once

#include <string>

#include "platform/drawables.h"

namespace tulvex {

/// The picture at that path, or the white fallback.
std::shared_ptr<const Picture> loadPicture(Stage& stage, const std::string& path);
/// Adds the picture, at full size and centred on the parent's origin. For a language variant pass `ui.localized(path)`.
Ref<Image> setImage(Parent parent, const std::string& path);
/// The usual case: art is painted at twice its size, so this shows it at (x, y) and half scale.
Ref<Image> setImage(Parent parent, const std::string& path, double x, double y, double scale = 0.5);
/// Scaled evenly to that width.
Ref<Image> setImageOfWidth(Parent parent, const std::string& path, double width);
bool setImageCheck(Stage& stage, const std::string& path);

/// Masks the node with a picture centred at that point of its own coordinates.
void setMask(const Ref<Node>& node, const std::string& path, Point center, double xScale = 1, double yScale = 1);
/// Shows only that rectangle of the node, and lets only that take input.
void clipTo(const Ref<Node>& node, Box area);

/// Where a row of digits lies relative to its x.
enum class DigitAlign {
  Center,
  Right,  ///< Starts at x and runs to the right.
  Left,   ///< Ends one pitch to the left of x.
};

struct DigitStyle {
  DigitAlign align = DigitAlign::Left;
  std::string prefix;  ///< The picture set under "image/font/".
  double pitch = 16;
  double scale = 0.8;
  Color color = kWhite;
};

/// Adds one picture for each character.
void drawNumOld(Parent group, const std::string& characters, double x, double y, const DigitStyle& style);
void drawNumOld(Parent group, int64_t value, double x, double y, DigitStyle style);

}  // namespace tulvex
