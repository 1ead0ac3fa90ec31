/*
 * Makes text nodes with a shadow or outline of offset copies, and narrows nodes that run too wide.
 * drawText builds the node and its copies; flexibleLengthText starts from that node and squeezes
 * it by byte count, while fitWidth goes by measured width and can follow it.
 */
#include "ui/texts.h"

#include <algorithm>

#include "core/text.h"
#include "platform/fonts.h"

namespace tulvex {
namespace {

constexpr double kCopyAlpha = 220;
constexpr std::array<Point, 8> kOutlineOffsets{
    {{0, -1.5}, {1, -1}, {1.5, 0}, {1, 1}, {0, 1.5}, {-1, 1}, {-1.5, 0}, {-1, -1}}};

Color copyColor(const TextStyle& style) {
  if (style.outline == Outline::FullWhite) return {255, 255, 255, kCopyAlpha};
  const Color& color = style.color;
  // Any colour but black gets copies at 220, however faint the text is itself. Black at alpha 100
  // gets 100, and at 255 gets 0, which makes drawText add no copies.
  if (color.r != 0 || color.g != 0 || color.b != 0) return {20, 10, 0, kCopyAlpha};
  // A dark edge would only blur solid black text.
  return {20, 10, 0, color.a == 255 ? 0 : std::min(color.a, kCopyAlpha)};
}

}  // namespace

Ref<Text> drawText(Parent parent, std::string_view text, const TextStyle& style) {
  auto node = parent->add<Text>(TextSpec{.text = replaceAll(replaceAll(text, "\\n", "\n"), "￥ｎ", "\n"),
                                         .size = style.size,
                                         .boxWidth = style.boxWidth,
                                         .boxHeight = style.boxHeight,
                                         .align = style.align});
  node->fill = style.color;
  node->copyColor = copyColor(style);
  if (style.outline == Outline::None || node->copyColor.a == 0) return node;
  // The offsets are meant for size 20: at size 12 a shadow stands 0.6 off.
  const double unit = style.size / 20;
  if (style.outline == Outline::Shadow) {
    node->copyOffsets = {{unit, unit}};
  } else {
    for (Point offset : kOutlineOffsets) node->copyOffsets.push_back({offset.x * unit, offset.y * unit});
  }
  return node;
}

Ref<Text> flexibleLengthText(Parent parent, std::string_view text, const TextStyle& style, double maxBytes) {
  auto node = drawText(parent, text, style);
  // Counted as drawn: marks and a tail that are left out take no room.
  const auto bytes = static_cast<double>(asLaidOut(text).size());
  if (bytes > maxBytes) node->xScale = maxBytes / bytes;
  return node;
}

void fitWidth(const Ref<Node>& node, double width) {
  // Counts an earlier squeeze, then replaces it rather than multiplying.
  if (node->width() * node->xScale > width) node->xScale = width / node->width();
}

}  // namespace tulvex
