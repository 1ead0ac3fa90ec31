/*
 * Draws a system dialog from plain shapes: a shade over the whole screen and a centred card with
 * title, message and buttons. showAlert lays the card out from the top down, each piece starting
 * at the y where the last one ended. Pressing a button removes the dialog and then reports the
 * button's index.
 */
#include "platform/alerts.h"

#include <algorithm>

#include "platform/stage.h"

namespace tulvex {
namespace {

constexpr double kWidth = 260;
constexpr double kPadding = 16;
constexpr double kButtonHeight = 42;
constexpr double kRuleWidth = 0.5;
constexpr Color kShade{0, 0, 0, 115};
constexpr Color kPaper{246, 246, 248};
constexpr Color kInk{24, 24, 28};
constexpr Color kRule{190, 190, 196};
constexpr Color kButtonInk{10, 110, 235};
constexpr Color kPressed{0, 0, 0, 28};

/// Returns the y below the paragraph.
double addParagraph(Parent card, double top, const std::string& text, double size, bool bold) {
  // A missing title or message takes up no room, not even the gap of 5 below it.
  if (text.empty()) return top;
  auto paragraph = card->add<Text>(TextSpec{text, size, kWidth - 2 * kPadding, 0, Align::Center, bold});
  paragraph.anchored(0.5, 0).at(kWidth / 2, top)->fill = kInk;
  return top + paragraph->height() + 5;
}

void addButton(Parent card, Box box, const std::string& label, Action onPress) {
  newRect(card, box.x, box.y, box.width, kRuleWidth, kRule);
  // Only a button that does not start at the card's left edge, the right one of a pair, needs a
  // rule beside it.
  if (box.x > 0) newRect(card, box.x, box.y, kRuleWidth, box.height, kRule);
  auto area = newRoundedRect(card, box.x + 3, box.y + 3, box.width - 6, box.height - 6, 9, kInvisible);
  auto text = card->add<Text>(TextSpec{.text = label, .size = 15}).at(box.center());
  text->fill = kButtonInk;
  // Shrinks a long label but never enlarges a short one. A half-width button of 130 leaves 114
  // points, so a label 152 wide is scaled to 0.75. The lower bound of 1 avoids a division by zero
  // for an empty label.
  text.scaled(std::min(1.0, (box.width - kPadding) / std::max(text->width(), 1.0)));
  area->onTouch([area](const Touch& touch) {
    if (touch.phase == TouchPhase::Began) area->takeFocus();
    area->fill = area->hasFocus() && !touch.released() ? kPressed : kInvisible;
    return true;
  });
  area->onTap(std::move(onPress));
}

}  // namespace

Ref<Group> showAlert(Stage& stage, Alert alert) {
  // The dialog takes all input, so without a button the player could not leave it.
  if (alert.buttons.empty()) alert.buttons = {"OK"};
  auto dialog = stage.native->addGroup();
  newRect(dialog, 0, 0, kScreenWidth, kScreenHeight, kShade);
  dialog->blockInput();

  auto card = dialog->addGroup();
  double top = addParagraph(card, kPadding, alert.title, 15, true);
  top = addParagraph(card, top, alert.message, 12, false) + 10;
  const bool sideBySide = alert.buttons.size() == 2;
  // Two buttons share a row, each 130 wide; any other number is stacked at the full 260.
  Box box{0, top, sideBySide ? kWidth / 2 : kWidth, kButtonHeight};
  double height = 0;
  for (int i = 0; i < std::ssize(alert.buttons); ++i) {
    addButton(card, box, alert.buttons[i], [dialog, i, onClose = alert.onClose] {
      // The dialog goes first, so that onClose can show another alert without this one still on
      // the screen.
      dialog->remove();
      if (onClose) onClose(i);
    });
    height = box.bottom();
    (sideBySide ? box.x : box.y) += sideBySide ? box.width : box.height;
  }
  // The paper comes last because its height is known only now, and so it has to be sent behind the
  // text and buttons.
  newRoundedRect(card, 0, 0, kWidth, height, 12, kPaper)->toBack();
  card.anchored(0.5, 0.5).at(kScreenCenter).scaled(std::min(1.0, (kScreenHeight - kPadding) / height));
  return dialog;
}

}  // namespace tulvex
