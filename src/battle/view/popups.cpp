/*
 * Shows numbers over units, spaced out so that quick hits stay readable. numEffFunc queues a
 * number under the unit's side and index, and release, called again and again for the unit, hands
 * the oldest one to numEffViewFunc when its wait is over. numEffViewFunc keeps no state and can be
 * called directly for a number that should not wait.
 */
#include "battle/view/popups.h"

#include "core/text.h"
#include "ui/motions.h"
#include "ui/pictures.h"

namespace tulvex::battle {
namespace {

// Counted in calls of release, not in milliseconds.
constexpr int kPopupInterval = 12;
constexpr double kShownScale = 0.4;

Color colorOf(Side over, const Popup& popup) {
  // The order matters: energy keeps its colour whether gained or lost, and any other gain is green
  // before strong or weak is looked at. A number of 0 takes a damage colour.
  if (popup.atbCase == PopupCase::Energy) return {230, 233, 101};
  if (popup.num > 0) return {96, 226, 0};
  const bool hero = over == Side::Player;
  if (popup.atbCase == PopupCase::Strong) return hero ? Color{255, 10, 0} : Color{255, 120, 50};
  if (popup.atbCase == PopupCase::Weak) return hero ? Color{255, 60, 50} : Color{255, 170, 100};
  return hero ? Color{255, 60, 0} : Color{255, 170, 50};
}

}  // namespace

void Popups::numEffFunc(const Unit& unit, Popup popup) {
  // The place is stored with the number, so it appears where the unit stood when it was hit, even
  // if the unit has moved by then.
  if (unit.live()) numEffQueue_[{unit.type, unit.index}].popups.emplace_back(Point{unit.x, unit.targetY() - 20}, popup);
}

std::vector<Popup> Popups::waiting(const Unit& unit) const {
  std::vector<Popup> popups;
  if (const auto found = numEffQueue_.find({unit.type, unit.index}); found != numEffQueue_.end()) {
    for (const auto& [at, popup] : found->second.popups) popups.push_back(popup);
  }
  return popups;
}

void Popups::release(const Unit& unit) {
  const auto found = numEffQueue_.find({unit.type, unit.index});
  if (found == numEffQueue_.end()) return;
  Waiting& waiting = found->second;
  // The countdown comes first so that it also runs while the queue is empty. After a pause the
  // next number therefore shows at once, while one right behind another waits for the twelfth
  // call.
  if (--waiting.time > 0 || waiting.popups.empty()) return;
  numEffViewFunc(waiting.popups.front().first, unit.type, waiting.popups.front().second);
  waiting.popups.pop_front();
  waiting.time = kPopupInterval;
}

void Popups::numEffViewFunc(Point at, Side over, Popup popup) {
  const Ref<Group> group = layer_->addGroup();
  const double size = popup.criticalFlag ? 1.5 : 1;
  // The digits have no decimal point.
  const std::string text = (popup.num > 0 ? "+" : "") + numberText(std::ceil(std::abs(popup.num)));
  drawNumOld(group, text, 0, 0, {DigitAlign::Center, "damage_", 26 * size, size, colorOf(over, popup)});
  // The width is read at full scale. At 0.4 half of it is 0.2, so a quarter leaves a little room
  // at the screen's edge. The cap keeps the bounds of std::clamp in order for a very wide number.
  const double margin = std::min(group->width() * 0.25, kCentreX);
  group.at(std::clamp(at.x, margin, kScreenWidth - margin), at.y).scaled(0.1).withAlpha(0);
  // A gain rises steadily and lasts 1200. A loss jumps up 30 in 300, then drifts 30 more while it
  // fades, and is gone at 800.
  if (popup.num > 0) {
    group->to({.time = 100, .scale = kShownScale, .alpha = 1, .ease = Ease::OutCirc});
    group->to({.time = 1000, .y = at.y - 60});
    tweenAway(group, {.time = 600, .delay = 600, .alpha = 0});
  } else {
    group->to({.time = 300, .y = at.y - 30, .scale = kShownScale, .alpha = 1, .ease = Ease::OutCirc});
    tweenAway(group, {.time = 500, .delay = 300, .y = at.y - 60, .alpha = 0});
  }
}

}  // namespace tulvex::battle
