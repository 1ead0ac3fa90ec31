/*
 * Holds the server's latest skill point reply and draws it as a count, a countdown and a plus
 * button. Each reply to check() goes to skillpointListener(), which replaces points_, draws the
 * nodes anew and then runs the watchers. The end of the countdown and a bought refill lead back to
 * check(), so the count is not raised locally.
 */
#include "scenes/mode_hero/skill_points.h"

#include "menus/currency_windows.h"
#include "menus/menu.h"

namespace tulvex::heroes {
namespace {

constexpr int kSecondsPerPoint = 300;
constexpr double kY = 220;

}  // namespace

// The constructor itself sends no request: points_ keeps its defaults until check() is called,
// here on a reread of the records.
SkillPointCounter::SkillPointCounter(Group& parent, HeroScene& scene) : Group(parent), scene_(scene), app_(scene.app) {
  isVisible = false;
  app_.server.onReread(this, Change::Records, [this](Changes) { check(); });
}

void SkillPointCounter::check() {
  api::checkSkillPoints(app_.server, awaitReply<api::SkillPoints>(
                                         app_, this, [this](const auto& points) { skillpointListener(points); }));
}

bool SkillPointCounter::offerVip() {
  if (points_.offer) makeVipSales(app_, points_.offer->viptxt, points_.offer->vip);
  return points_.offer.has_value();
}

void SkillPointCounter::onPoints(const Ref<Node>& owner, std::function<void()> redraw) {
  watchers_.emplace_back(owner, std::move(redraw));
}

void SkillPointCounter::skillpointListener(api::SkillPoints points) {
  // A reply without an offer keeps the one known before, so that offerVip() can still show it.
  if (!points.offer) points.offer = points_.offer;
  points_ = std::move(points);
  clear();
  count_ = drawText(this, "", {.size = 13, .color = {75, 0, 130}, .outline = Outline::FullWhite}).at(160, kY);
  drawCount({});
  plus_ = makeGeneralButton(this, "image/ui/general/button_47x47.png", 275, kY, "＋");
  // With skillBuy the button starts hidden, and the countdown's tick shows it once no points are
  // left. Without it the button is visible but greyed, and a tap leads to the VIP offer.
  plus_->isVisible = !points_.skillBuy;
  plus_->setGreyed(!points_.skillBuy);
  onClick(app_.ui, plus_, [this] { points_.skillBuy ? askForRefill() : void(offerVip()); });
  if (points_.skillTime != -1) startCountdown();
  std::erase_if(watchers_, [](const auto& watcher) { return !watcher.first; });
  // The loop walks a copy because a redraw may call onPoints() and move the vector's storage. The
  // owner is tested again since an earlier redraw may have removed it.
  for (const auto& [owner, redraw] : std::vector(watchers_)) {
    if (owner) redraw();
  }
}

void SkillPointCounter::drawCount(std::optional<int> remaining) {
  const std::string time = remaining ? "(" + makeCountDown(*remaining, 3) + ")" : "";
  count_->setText(fmt::format("利用可能ポイント:{}{}", points_.skillPoint, time));
}

void SkillPointCounter::startCountdown() {
  // Both times are reduced to their place within the period. With 20 for skillTime and 290 for the
  // device, ahead is -270, and (-270 + 600) % 300 gives 30 seconds.
  const int64_t ahead = points_.skillTime % kSecondsPerPoint - app_.platform.deviceTime() % kSecondsPerPoint;
  const int seconds = static_cast<int>((ahead + 2 * kSecondsPerPoint) % kSecondsPerPoint);
  // Shared, so that copies of the tick count down the same number.
  const auto remaining = std::make_shared<int>(seconds);
  const auto tick = [this, remaining] {
    if (points_.skillBuy) plus_->isVisible = points_.skillPoint <= 0;
    if (--*remaining > 0) return drawCount(*remaining);
    drawCount({});
    check();
  };
  // At 30 seconds the first 29 ticks draw 29 down to 1 and the last asks the server. At 0 one tick
  // is still requested, which asks at once.
  count_->every(1000, tick, std::max(seconds, 1));
}

void SkillPointCounter::askForRefill() {
  api::skillRefillTerms(app_.server,
                        awaitReply<api::SkillRefill>(app_, this, [this](const auto& terms) { showRefill(terms); }));
}

void SkillPointCounter::showRefill(const api::SkillRefill& terms) {
  const std::string question =
      fmt::format("{}ダイヤを使って\nスキルポイントを{}回復しますか？\n(今日は {}回 回復しています)", terms.useGem,
                  terms.buypoint, terms.skillReset);
  makeQuestionPopup(app_.ui, scene_.popupGroup, {250, 150}, question, 13, [this] { buyRefill(); });
}

void SkillPointCounter::buyRefill() {
  app_.gm.loading.playFunc();
  api::buySkillPoints(app_.server, [this, self = Ref(this)](const Answer<int64_t>& gem) {
    app_.gm.loading.stopFunc();
    // Refused, nothing changed and the question stays.
    if (gem.is("error")) return showRequestFailed(app_);
    if (gem.failed()) {
      // The points may have been bought all the same: the header has been fetched again, and the points and the
      // question's count of today's refills are asked for again.
      showRequestFailed(app_);
      if (!self) return;
      scene_.popupGroup->clear();
      return check();
    }
    if (gem) {
      app_.player.GEM = *gem;
      drawTopValue(app_, {TopValue::Gem});
    }
    if (!self) return;
    // An answer that is neither an error nor failed but has no balance is taken as a lack of
    // diamonds.
    if (!gem) return offerDiamonds(app_);
    scene_.popupGroup->clear();
    check();
  });
}

}  // namespace tulvex::heroes
