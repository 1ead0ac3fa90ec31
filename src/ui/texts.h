#pragma once

#include <string_view>

#include "platform/drawables.h"

namespace tulvex {

/// The brown of text on parchment.
inline constexpr Color kInk{80, 0, 0, 255};

/// What stands behind a text.
enum class Outline { Shadow, Full, FullWhite, None };

struct TextStyle {
  double size = 12;
  Color color = kWhite;
  Outline outline = Outline::Shadow;
  double boxWidth = 0;   ///< Wraps at this width.
  double boxHeight = 0;  ///< 0 is as high as the text.
  Align align = Align::Left;
};

/// Adds a text centred on the parent's origin; place it with `at`, `leftAt` or `rightAt`. A written-out "\n" or "￥ｎ"
/// breaks the line.
Ref<Text> drawText(Parent parent, std::string_view text, const TextStyle& style);
/// The same, squeezed sideways when it is longer than that many bytes.
Ref<Text> flexibleLengthText(Parent parent, std::string_view text, const TextStyle& style, double maxBytes);
/// Squeezes a node sideways when it is wider than that.
void fitWidth(const Ref<Node>& node, double width);

}  // namespace tulvex
