/*
 * Builds framed windows, title bars, screen covers and the toast out of stretched pictures and
 * rectangles. Windows and bars start from a shared background and lay the frame pieces over it, so
 * the order of the calls is the order of the layers. The toast is a general window whose handle
 * lives in Ui, which lets a new notice remove the one before.
 */
#include "ui/windows.h"

#include "platform/stage.h"
#include "ui/motions.h"
#include "ui/pictures.h"
#include "ui/texts.h"

namespace tulvex {
namespace {

constexpr double kTitleHeight = 25;

std::string framePicture(std::string_view piece, const WindowStyle& look) {
  return "image/ui/window/" + std::string(piece) + "_" + look.style + ".png";
}

double cornerInset(const std::string& style) {
  return style == "1" || style == "green" || style == "blue" || style == "purple" || style == "orange" ? 13 : 9;
}

Ref<Group> background(Parent parent, Box box, const WindowStyle& look) {
  auto window = parent->addGroup();
  if (look.bgImage.empty()) {
    newRect(window, box.x, box.y, box.width, box.height, look.fill);
  } else {
    setImage(window, look.bgImage).at(box.center()).stretched(box.width, box.height);
  }
  return window;
}

}  // namespace

Ref<Group> makeGeneralWindow(Parent parent, double x, double y, double width, double height, const WindowStyle& look) {
  const Box box = Box::around({x, y}, {width, height});
  auto window = background(parent, box, look);

  const std::string line = framePicture("line", look);
  setImage(window, line).at(x, box.y).scaled(width, 0.5);
  // The upright sides take the height as their x scale, because the line picture is stretched
  // along its length and then turned.
  setImage(window, line).at(box.right(), y).scaled(height, 0.5).rotated(90);
  setImage(window, line).at(x, box.bottom()).scaled(width, 0.5).rotated(180);
  setImage(window, line).at(box.x, y).scaled(height, 0.5).rotated(270);

  const std::string corner = framePicture("corner", look);
  const double inset = cornerInset(look.style);
  setImage(window, corner, box.x + inset, box.y + inset);
  setImage(window, corner, box.right() - inset, box.y + inset).rotated(90);
  setImage(window, corner, box.right() - inset, box.bottom() - inset).rotated(180);
  setImage(window, corner, box.x + inset, box.bottom() - inset).rotated(270);
  return window;
}

Ref<Group> makeTitleWindow(Parent parent, double x, double y, double width, const WindowStyle& look) {
  const Box box = Box::around({x, y}, {width, kTitleHeight});
  auto bar = background(parent, box, look);
  setImage(bar, framePicture("line", look)).at(x, box.y).scaled(width, 0.5);
  // The negative scale mirrors the line for the lower side; the right edge is mirrored likewise.
  setImage(bar, framePicture("line", look)).at(x, box.bottom()).scaled(width, -0.5);
  setImage(bar, framePicture("edge", look), box.x, y);
  setImage(bar, framePicture("edge", look)).at(box.right(), y).scaled(-0.5, 0.5);
  return bar;
}

Ref<Shape> makeCover(Parent parent, Color color) { return newRect(parent, -50, -50, 420, 580, color); }

Ref<Shape> makeShade(Parent parent, Color color) {
  auto shade = makeCover(parent, color);
  shade->blockInput();
  return shade;
}

void makeNoticeWindow(Ui& ui, std::string_view text, Size size, Point at) {
  constexpr double kBytesPerPoint = 0.3;
  // Removed before the handle is overwritten, or the old toast would stay until its own fade
  // ended.
  del(ui.MNW_POINTA);
  const auto toast = ui.MNW_POINTA = ui.stage.content->addGroup().at(at);
  makeGeneralWindow(toast, 0, 0, size.width, size.height);
  const TextStyle style{.size = 13, .outline = Outline::None, .align = Align::Center};
  // Squeezed twice: at width 220 first to 66 bytes, then to 204 points if still wider.
  fitWidth(flexibleLengthText(toast, text, style, size.width * kBytesPerPoint), size.width - 16);
  // 1500 ms of rest and 500 ms of fading make the two seconds.
  tweenAway(toast, {.time = 500, .delay = 1500, .alpha = 0});
}

}  // namespace tulvex
