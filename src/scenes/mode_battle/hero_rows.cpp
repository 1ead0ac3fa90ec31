/*
 * Fills the experience gauges of the party one hero after another. showHeroRows picks the rows,
 * and showRow adds one view and gives it the call for the next row as its onFull, so the chain
 * runs on callbacks until onDone. Each view counts its gain down on a timer and ends on the values
 * that HeroGrowth gives for afterwards.
 */
#include <algorithm>

#include "scenes/mode_battle/result_parts.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

constexpr double kPitch = 160.0 / 3;
constexpr int kFillSteps = 30;
constexpr double kFillTickMs = 10;

/// One hero's gain of experience.
class HeroRowView : public Group {
 public:
  HeroRowView(Group& parent, App& app, int no, const api::HeroGrowth& growth, Action onFull)
      : Group(parent),
        app_(app),
        no_(no),
        growth_(growth),
        left_(growth.getexp),
        value_(growth.bexp),
        top_(growth.bmax) {
    drawThumbnail(growth.bLv);
    gauge_ = makeGauge(this, 50, 5, kBlack, {255, 70, 145}).at(0, 250);
    gauge_->updateGauge(value_, top_);
    const std::string caption = growth.atCap ? "最大レベル" : fmt::format("EXP +{}", growth.getexp);
    fitWidth(drawText(this, caption, {.size = 10, .outline = Outline::Full}).at(0, 260), kPitch - 2);
    if (growth.bonus)
      drawText(this, "ROOKIE!", {.size = 10, .color = {235, 255, 100}, .outline = Outline::Full}).at(0, 272);
    // The timer stops on the first tick that finds nothing left. A hero without any gain therefore
    // still passes the turn on, 100 ms later.
    filling_ = every(kFillTickMs, [this, onFull = std::move(onFull)] {
      if (left_ > 0) return fill();
      filling_.cancel();
      after(100, onFull);
    });
  }

 private:
  void drawThumbnail(int lv) {
    // A hero without a local record still gets a thumbnail, with the default rank and color.
    const HeroRow hero = app_.local.hero(no_).value_or(HeroRow{});
    del(unitIcon);
    unitIcon = makeHeroThum(this, app_, no_, HeroBadge{lv, hero.rank, hero.color}).at(0, 220);
    unitIcon->toBack();
  }

  void fill() {
    // The step is the gain divided by 30, rounded up, so filling takes at most 30 ticks. A gain of
    // 61 moves 3 per tick for 20 ticks and then the last 1. The sum is done in 64 bits because
    // adding to a very large gain could overflow an int.
    const int moved =
        static_cast<int>(std::min<int64_t>((int64_t{growth_.getexp} + kFillSteps - 1) / kFillSteps, left_));
    left_ -= moved;
    value_ += moved;
    // A hero at the level cap keeps its full gauge.
    if (value_ >= top_ && growth_.aLv > growth_.bLv) levelUp();
    // The last step shows aexp and amax instead of the counted values, so the gauge ends right
    // even if several levels were gained. Until then the value is held at the top.
    gauge_->updateGauge(left_ == 0 ? growth_.aexp : std::min(value_, top_), left_ == 0 ? growth_.amax : top_);
  }

  void levelUp() {
    // exchange sets the new top and yields the old one: 120 of 100 with an amax of 150 becomes 20
    // of 150.
    value_ -= std::exchange(top_, growth_.amax);
    drawThumbnail(growth_.aLv);
    del(lvup);
    lvup = setImage(this, "image/ui/general/unit_lvup.png", 0, 250, 0.1).withAlpha(0);
    lvup->to({.time = 600, .y = 185, .scale = 0.5, .alpha = 1, .ease = Ease::OutElastic, .onComplete = [this] {
                flashing(lvup);
              }});
    app_.sound.play("sound/common/enmax.wav");
  }

  App& app_;
  int no_;
  api::HeroGrowth growth_;
  int left_;
  double value_, top_;
  Ref<Thumbnail> unitIcon;
  Ref<Image> lvup;
  Ref<Gauge> gauge_;
  Job filling_;
};

void showRow(Parent parent, App& app, std::vector<std::pair<int, api::HeroGrowth>> rows, size_t index, Action onDone) {
  if (index == rows.size()) return onDone();
  // Centres the rows on 160: three of them stand at about 106.7, 160 and 213.3. The return above
  // also keeps size() - 1 from wrapping on an empty list.
  const double x = 160 + kPitch * (static_cast<double>(index) - static_cast<double>(rows.size() - 1) / 2);
  // Copies the rows and onDone, since the call comes long after this function has returned.
  const auto next = [=, &app] { showRow(parent, app, rows, index + 1, onDone); };
  parent->add<HeroRowView>(app, rows[index].first, rows[index].second, next).at(x, 0);
}

}  // namespace

void showHeroRows(Parent parent, Session& session, const std::map<int, api::HeroGrowth>& herolv, Action onDone) {
  std::vector<std::pair<int, api::HeroGrowth>> rows;
  for (const battle::CharaParams& record : session.fight->lineup().playerList) {
    // Guests and heroes without a growth entry are left out; the rest keep the lineup's order, not
    // the map's.
    if (!record.isGuest() && herolv.contains(record.no)) rows.emplace_back(record.no, herolv.at(record.no));
  }
  showRow(parent, session.app, std::move(rows), 0, std::move(onDone));
}

}  // namespace tulvex::battle_scene
