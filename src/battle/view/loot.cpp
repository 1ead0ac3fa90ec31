/*
 * Drops one chest for each item, moves chests into a counter and counts gold up on the screen. The
 * tally in battle_ changes at once, while chestsCollected_ and goldShown_ trail behind it for the
 * display. A chest reaches the counter by a tap or by collectAllChestsFunc, and both end in
 * collectChestFunc. Chests are known by their index in chestList_, which holds for one wave, until
 * startWave empties the list.
 */
#include "battle/view/loot.h"

#include "battle/battle.h"
#include "ui/motions.h"
#include "ui/pictures.h"
#include "ui/texts.h"

namespace tulvex::battle {
namespace {

constexpr Point kChestIcon{20, 20}, kGoldIcon{100, 20};
constexpr double kChestWidth = 35, kLandingY = 310;

Ref<Text> makeCounter(Parent parent, Point icon) {
  return drawText(parent, "0", {.size = 13, .outline = Outline::Full}).leftAt(icon.x + 20, icon.y);
}

/// Each further chest of a wave lands 45 points on, turning back at the edges.
double landingX(double x, size_t earlier) {
  constexpr double kPitch = 45, kLeft = 20, kRight = 300;
  double direction = 1;
  // With x = 280, the second chest would land at 325, past the right edge, so it is mirrored to
  // 600 - 325 = 275 and the direction turns. The third then lands at 230.
  for (size_t i = 0; i < earlier; ++i) {
    x += kPitch * direction;
    if (x < kLeft || x > kRight) {
      direction = x < kLeft ? 1 : -1;
      x = 2 * (x < kLeft ? kLeft : kRight) - x;
    }
  }
  return x;
}

}  // namespace

Loot::Loot(Battle& battle)
    : battle_(battle),
      counters_(battle.layers.uiGroup->addGroup()),
      chestCount_(makeCounter(counters_, kChestIcon)),
      goldCount_(makeCounter(counters_, kGoldIcon)) {}

void Loot::startWave() {
  chestList_.clear();
  counters_->toFront();
  // Chests that were still in the air are gone with the old wave.
  chestsCollected_ = chestsDropped_;
  chestCount_->setText(std::to_string(chestsDropped_));
}

void Loot::dropChestFunc(Point from, const std::vector<int>& items) {
  for (const int no : items) {
    // Read before push_back, so it is the index that this chest is about to get.
    const size_t listIndex = chestList_.size();
    const auto order = static_cast<double>(listIndex);
    const auto chest = battle_.layers.mainGroup->add<FieldObject>(FieldObject::ObjType::Chest);
    setImage(chest, "image/document/battle/chest70.png");
    chest.at(from.x, from.y + order * 0.1).scaled(0.2).withAlpha(0);
    chest->adjY = order + 1;
    chest->to({.time = 300,
               .x = landingX(from.x, listIndex),
               .y = kLandingY,
               .scale = kChestWidth / std::max(chest->width(), 1.0),
               .alpha = 1,
               .tag = kBattleTag});
    // The callback keeps an index because a reference into chestList_ could dangle once the vector
    // grows.
    chest->onTap([this, listIndex] { collectChestFunc(listIndex, true); });
    chestList_.push_back({chest, no});
    ++chestsDropped_;
    ++battle_.tally.itemCount[no];
  }
}

void Loot::collectAllChestsFunc() {
  double time = 300;
  for (size_t i = 0; i < chestList_.size(); ++i) {
    if (chestList_[i].collected) continue;
    // The tween names no target and serves as a timer on the chest. The waits are 300, 450, 600
    // and so on, counted over uncollected chests only, so they leave no gaps.
    chestList_[i].node->to({.time = time, .tag = kBattleTag, .onComplete = [this, i] { collectChestFunc(i, false); }});
    time += 150;
  }
}

void Loot::collectChestFunc(size_t listIndex, bool tapped) {
  Chest& chest = chestList_[listIndex];
  // A chest can be tapped while its timer from collectAllChestsFunc runs. The first call sets the
  // flag and the second ends here, so it is counted once.
  if (std::exchange(chest.collected, true)) return;
  // Untapped, the chest itself flies to the counter. Tapped, it fades where it lies and its item
  // flies instead, after a rise of 500 that the delay below waits for.
  if (!tapped) return flyToCounter(chest.node, 0);
  const Ref<Group> item = battle_.layers.frontEffectGroup->addGroup().at(chest.node->position());
  tell(battle_.services.itemThumbnail, item, chest.no);
  item->to({.time = 500, .y = item->y - 30, .ease = Ease::OutCirc});
  flyToCounter(item, 500);
  tweenAway(chest.node, {.time = 200, .alpha = 0, .tag = kBattleTag});
  battle_.sounds.se("chest_tap");
}

void Loot::flyToCounter(const Ref<Node>& node, double delay) {
  // Runs on arrival, so the counter rises when the picture reaches it and not at the tap.
  const Action count = [this] {
    chestCount_->setText(std::to_string(++chestsCollected_));
    tweenAway(setImage(battle_.layers.frontEffectGroup, "image/document/battle/ring.png").at(kChestIcon).scaled(0.1),
              {.time = 200, .scale = 0.5, .alpha = 0});
  };
  tweenAway(node, {.time = 300,
                   .delay = delay,
                   .x = kChestIcon.x,
                   .y = kChestIcon.y,
                   .scale = 0.2,
                   .alpha = 0.2,
                   .onComplete = count});
}

void Loot::addGold(int64_t gold) {
  battle_.tally.battleGold += gold;
  // The running step has captured the old total, so it is dropped and the count goes on from
  // goldShown_ toward the new one.
  goldCountLoop_.cancel();
  goldCountFunc();
}

void Loot::goldCountFunc() {
  const int64_t total = battle_.tally.battleGold;
  // Ends the chain of steps once the display has caught up.
  if (goldShown_ == total) return;
  goldCountLoop_ = counters_->to({.time = 10, .tag = kBattleTag, .onComplete = [this, total] {
                                    // Each step covers a fifth of the rest, and the + 4 rounds it
                                    // up so that it cannot stall at zero. Toward 100 the display
                                    // goes 0, 20, 36 and so on, slowing as it nears the total.
                                    goldShown_ += (total - goldShown_ + 4) / 5;
                                    // Skips the last single step: at 98 of 100 the step is 1, and
                                    // the resulting 99 becomes 100.
                                    if (goldShown_ >= total - 1) goldShown_ = total;
                                    goldCount_->setText(std::to_string(goldShown_));
                                    goldCountFunc();
                                  }});
}

}  // namespace tulvex::battle
