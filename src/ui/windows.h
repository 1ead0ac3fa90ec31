#pragma once

#include <string>

#include "platform/drawables.h"
#include "ui/ui.h"

namespace tulvex {

/// The dimming under a popup.
inline constexpr Color kShade{10, 10, 10, 200};

struct WindowStyle {
  Color fill{0, 0, 0, 200};
  std::string style = "1";  ///< The frame: "1", "2", "green", "blue", "purple" or "orange".
  std::string bgImage;      ///< Stretched over the window in place of the fill.
};

/// A framed window centred at (x, y) of a new group, which itself stands at the origin. It takes no input.
Ref<Group> makeGeneralWindow(Parent parent, double x, double y, double width, double height,
                             const WindowStyle& look = {});
/// A title bar 25 points high, placed the same way.
Ref<Group> makeTitleWindow(Parent parent, double x, double y, double width, const WindowStyle& look = {});

/// A rectangle over the whole screen and a little beyond. It takes no input.
Ref<Shape> makeCover(Parent parent, Color color);
/// A cover that swallows touches and taps. With `kInvisible` it is a plain blocker.
Ref<Shape> makeShade(Parent parent, Color color = kShade);

/// Shows a short notice in the middle of the screen for two seconds, above everything and in place of any other.
void makeNoticeWindow(Ui& ui, std::string_view text, Size size = {220, 40}, Point at = kScreenCenter);

}  // namespace tulvex
