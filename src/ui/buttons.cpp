/*
 * Turns nodes into buttons by attaching touch and tap listeners, and builds the labelled buttons
 * and tab rows that use them. For `Push`, a touch listener swells the node while it is held, and a
 * tap listener then bounces it and runs the action from a timer. Those buttons share
 * `ui.tapPushFlag`, which points at the bouncing node: while it is set, no other swell or bounce
 * begins. Buttons made with `onClick`, tab rows included, neither read nor set that flag.
 */
#include "ui/buttons.h"

#include "ui/pictures.h"
#include "ui/texts.h"

namespace tulvex {
namespace {

constexpr double kPressedScale = 1.1;
constexpr double kBounceScale = 1.2;

Point scalesOf(const Node& node) { return {node.xScale, node.yScale}; }

void setScales(Node& node, Point scales, double factor = 1) {
  node.xScale = scales.x * factor;
  node.yScale = scales.y * factor;
}

// `before` holds the scale to return to and doubles as the sign that a press is on. Whichever
// comes first, the release or the loss of focus, empties it, so the scale is put back once.
void addPressFeedback(Ui& ui, Node& node) {
  node.onTouch([&ui, &node, before = std::make_shared<std::optional<Point>>()](const Touch& touch) {
    if (touch.phase == TouchPhase::Began && !ui.tapPushFlag) {
      node.pauseTweens();
      node.takeFocus();
      *before = scalesOf(node);
      // Swells from the rest scale where a looping motion has recorded one, not from wherever the
      // loop was caught. With a rest of 0.5 caught at 0.6, the node shows at 0.55 and goes back to
      // 0.6, where its paused tween carries on.
      setScales(node, node.restScale.value_or(**before), kPressedScale);
      // Something beneath, such as a drag area, may take the focus away and with it the release.
      auto watch = std::make_shared<Job>();
      *watch = node.eachFrame([&node, before, watch] {
        if (*before && node.hasFocus()) return;
        if (*before) setScales(node, *std::exchange(*before, std::nullopt));
        node.resumeTweens();
        watch->cancel();
      });
    } else if (touch.released() && *before) {
      node.releaseFocus();
      setScales(node, *std::exchange(*before, std::nullopt));
      node.resumeTweens();
    }
    // The touch is not consumed, so the feedback does not keep it from other listeners.
    return false;
  });
}

void bounce(Ui& ui, Node& node, const Action& onPush) {
  ui.sound.click();
  ui.tapPushFlag = &node;
  node.cancelTweens();
  const Point rest = node.restScale.value_or(scalesOf(node));
  setScales(node, rest, kBounceScale);
  // The way back starts after 40 ms and ends at 80 ms, so the node is at rest when the timer fires
  // at 90 ms.
  node.to({.time = 40, .delay = 40, .xScale = rest.x, .yScale = rest.y});
  // A timer, so that cancelling the button's tweens cannot leave every button waiting.
  node.after(90, [&ui, onPush] {
    // Cleared before the action, so buttons answer again while it runs.
    ui.tapPushFlag = nullptr;
    if (onPush) onPush();
  });
}

}  // namespace

void Push(Ui& ui, const Ref<Node>& node, Action onPush) {
  addPressFeedback(ui, *node);
  node->onTap([&ui, &node = *node, onPush = std::move(onPush)] {
    if (!ui.tapPushFlag) bounce(ui, node, onPush);
  });
}

void onClick(Ui& ui, const Ref<Node>& node, Action action) {
  node->onTap([&ui, action = std::move(action)] {
    ui.sound.click();
    if (action) action();
  });
}

Ref<Image> makeCloseButton(Ui& ui, Parent parent, double x, double y, Action onClose) {
  auto button = setImage(parent, "image/ui/general/close_button.png", x, y);
  onClick(ui, button, std::move(onClose));
  return button;
}

GeneralButton::GeneralButton(Group& parent, const std::string& image, std::string_view text, const ButtonStyle& style)
    : Group(parent),
      picture(setImage(this, image).scaled(style.xScale, style.yScale)),
      label(
          drawText(this, text,
                   {.size = style.fontSize, .color = style.color, .outline = Outline::None, .align = Align::Center})) {}

Ref<GeneralButton> makeGeneralButton(Parent parent, const std::string& image, double x, double y,
                                     std::string_view label, const ButtonStyle& style) {
  return parent->add<GeneralButton>(image, label, style).at(x, y);
}

// The first marking does not call `onSelect`. An index outside the row, such as -1, greys no tab.
// A greyed tab still takes taps and reports its index again; `onSelect` must not be empty, as it
// is called unchecked.
void makeTabRow(Ui& ui, const std::vector<Ref<GeneralButton>>& tabs, int selected, std::function<void(int)> onSelect) {
  const auto mark = [tabs](int chosen) {
    for (int i = 0; const auto& tab : tabs) tab->setGreyed(i++ == chosen);
  };
  mark(selected);
  for (int i = 0; const auto& tab : tabs) {
    onClick(ui, tab, [mark, onSelect, index = i++] {
      mark(index);
      onSelect(index);
    });
  }
}

}  // namespace tulvex
