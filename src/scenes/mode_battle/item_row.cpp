/*
 * Shows the battle's drops as a strip that fills item by item and can be dragged sideways. The
 * constructor sets a timer for each item and one for onDone. The slide after each item and the
 * drag both stop at leftmost(), which follows count_, so an item is counted before the slide is
 * worked out.
 */
#include <algorithm>

#include "scenes/mode_battle/result_parts.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

constexpr double kFirstX = 60, kPitch = 55, kItemWidth = 50, kVisibleWidth = 250;

class ItemStrip : public Group {
 public:
  ItemStrip(Group& parent, Session& session, Action onDone) : Group(parent), session_(session) {
    y = 330;
    const auto& drops = session.fight->tally().itemCount;
    double delay = 100;
    for (const auto& [no, qty] : drops) {
      after(delay, [this, no = no, qty = qty] { addItem(no, qty); });
      delay += 200;
    }
    // Three drops come at 100, 300 and 500 ms and leave delay at 700, so onDone follows at 650,
    // just as the last item's 150 ms pop ends.
    after(drops.empty() ? 0 : delay - 50, std::move(onDone));
    onTouch([this](const Touch& touch) { return dragged(touch); });
  }

 private:
  // Four items take 55 * 3 + 50 = 215 and fit, giving 0. Six take 325, so the strip may move to
  // -75.
  double leftmost() const { return std::min(0.0, kVisibleWidth - (kPitch * (count_ - 1) + kItemWidth)); }

  void addItem(int no, int qty) {
    const auto item = makeItemThum(this, session_.app, no, {.qty = qty}).at(kFirstX + kPitch * count_++, 0).scaled(0.1);
    item->to({.time = 50, .delay = 50, .scale = 1.1});
    item->to({.time = 50, .delay = 100, .scale = 1});
    // The strip's x is added at the tap, not here, because the strip may have moved since.
    item->onTap([this, no, itemX = item->x] { showName(no, itemX + x); });
    to({.time = 50, .x = leftmost()});
  }

  void showName(int no, double at) {
    auto bubble = session_.layers.hukiGroup->addGroup();
    const auto name = drawText(bubble, session_.app.masters.itemName(no), {}).anchored(0.5, 1);
    // Capping half at half the screen keeps clamp's lower bound from passing its upper one. A name
    // 100 wide tapped at 30 is centred at 50.
    const double half = std::min(name->width(), kScreenWidth) / 2;
    const Box box = name.at(std::clamp(at, half, kScreenWidth - half), 300)->bounds();
    newRect(bubble, box.x, box.y, box.width, box.height, {102, 0, 0, 250})->toBack();
    tweenAway(bubble, {.time = 300, .delay = 1000, .alpha = 0});
  }

  bool dragged(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
      takeFocus();
      // The drag is measured from where the strip stood at the touch, so it does not jump to the
      // finger.
      grabbedAt_ = x;
    }
    if (hasFocus()) x = std::clamp(grabbedAt_ + touch.x - touch.xStart, leftmost(), 0.0);
    return true;
  }

  Session& session_;
  int count_ = 0;
  double grabbedAt_ = 0;
};

}  // namespace

void showItemRow(Parent parent, Session& session, Action onDone) { parent->add<ItemStrip>(session, std::move(onDone)); }

}  // namespace tulvex::battle_scene
