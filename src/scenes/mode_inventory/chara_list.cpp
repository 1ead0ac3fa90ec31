/*
 * Lists the owned heroes so that a potion can be given to one of them, and plays the effects of a
 * potion just used. makeCharaList builds the list anew, and each row is remembered in rows_ by
 * hero number. A tap goes through choose to the potion window. When a gain is passed in, show
 * looks up the affected rows, raises a level-up picture over them and lets the gauge run from the
 * old experience to the new.
 */
#include <algorithm>

#include "menus/thumbnails.h"
#include "scenes/mode_inventory/experience.h"
#include "scenes/mode_inventory/windows.h"

namespace tulvex::inventory {
namespace {

constexpr double kRowPitch = 64;

/// How far the list moves to show that row, counted from 1, at its foot.
double offsetOfRow(size_t row) {
  constexpr size_t kVisibleRows = 5;
  // Row 8 gives (8 - 5) * 64 - 12 = 180, while rows 1 to 5 need no scrolling.
  return row > kVisibleRows ? static_cast<double>(row - kVisibleRows) * kRowPitch - 12 : 0;
}

/// Every owned hero with its level and experience, the highest first.
class CharaList : public Group {
 public:
  CharaList(Group& parent, InventoryScene& scene, int potionNo)
      : Group(parent), scene_(scene), app_(scene.app), potionNo_(potionNo) {
    constexpr Point kCenter{160, 230};
    const std::vector<HeroRow> heroes = app_.local.heroesByLevel();
    drawWindowFrame(*this, app_, Box::around(kCenter, {260, 350}), {300, 55});
    // The scroll range equals the offset of the last row, so scrolling to the end brings that row
    // to the foot.
    sclparam = add<ScrollView>(ScrollOptions{.control = Box::around(kCenter, {260, 340}),
                                             .height = offsetOfRow(heroes.size()),
                                             .scroll = ScrollBar{.x = 5, .width = 3}});
    for (size_t i = 0; i < heroes.size(); ++i) drawRow(heroes[i], i + 1);
  }

  void show(const Gain& gain) {
    for (const int no : gain.levelledUp) {
      // Heroes without a row are passed over, as at() would throw for them.
      if (rows_.contains(no)) cheer(rows_.at(no));
    }
    if (rows_.contains(gain.before.no) && gain.exp > 0) fill(rows_.at(gain.before.no).gauge, gain);
  }

 private:
  struct Row {
    size_t number;
    Ref<Thumbnail> thum;
    Ref<Gauge> gauge;
  };

  void drawRow(const HeroRow& hero, size_t number) {
    const auto row = sclparam->content->addGroup().at(160, 95 + static_cast<double>(number - 1) * kRowPitch);
    onClick(app_.ui, setImage(row, "image/ui/general/base_3.png").stretched(240, 60), [this, hero] { choose(hero); });
    const auto thum = makeHeroThum(row, app_, hero.no).at(-88, 0);
    if (const HeroMaster* master = app_.masters.getHEROMASTER(hero.no)) {
      drawText(row, master->nickname, {10, kInk, Outline::None}).leftAt(-56, -17);
      drawText(row, master->name, {10, kBlack, Outline::None}).leftAt(-56, -3);
    }
    drawText(row, fmt::format("Lv:{}", hero.lv), {10, kBlack, Outline::None}).leftAt(-56, 15);
    const auto gauge = makeImgGauge(row, 130, 8).at(45, 15);
    // A level without an entry in the table gets a maximum of 0.
    gauge->updateGauge(hero.exp, app_.masters.heroExp(hero.lv).value_or(0));
    rows_[hero.no] = {number, thum, gauge};
  }

  void choose(const HeroRow& hero) {
    // Looked up at the tap and not when the list was drawn, since the last potion may have been
    // spent in between.
    const InventoryItem* potion = scene_.held(potionNo_);
    if (!potion) return makeNoticeWindow(app_.ui, "所持数が0個です");
    if (hero.lv >= app_.player.UNITLV) return makeNoticeWindow(app_.ui, kAtLevelCap);
    usePotionView(scene_, *potion, hero);
  }

  /// The picture belongs to the scene, so that it plays out even if the list is closed.
  void cheer(const Row& row) {
    // Scrolls at once, before the thumbnail's position is read. The other way round the picture
    // would appear where the row was before the scroll.
    sclparam->setYpos(offsetOfRow(row.number), 0);
    const Point at = scene_.contentToLocal(row.thum->localToContent());
    const auto picture = setImage(&scene_, "image/ui/general/unit_lvup.png", at.x, at.y + 30).withAlpha(0);
    tweenAway(picture, {.time = 600, .y = picture->y - 40, .alpha = 1});
  }

  void fill(const Ref<Gauge>& gauge, const Gain& gain) {
    const int64_t step = gaugeStep(gain.exp);
    // The counter is shared, so the direct call below and the copy held by the timer go on from
    // the same number.
    auto advance = [&app = app_, &bar = *gauge, gain, step, shown = std::make_shared<int64_t>(0)] {
      // Each tick computes the growth afresh from the state before the gain, so the gauge empties
      // and refills at every level passed. The minimum makes the last tick land exactly on the
      // gain.
      const Growth now = growthOf(app.masters, gain.before, std::min(*shown, gain.exp), app.player.UNITLV);
      bar.updateGauge(static_cast<double>(now.exp), app.masters.heroExp(now.lv).value_or(0));
      *shown += step;
    };
    advance();
    // Rounds the number of ticks up. A gain of 1000 has a step of 51 and gets 20 ticks, the last
    // of which would show 1020 and is cut to 1000.
    gauge->every(10, advance, static_cast<int>((gain.exp + step - 1) / step));
  }

  InventoryScene& scene_;
  App& app_;
  int potionNo_;
  Ref<ScrollView> sclparam;
  std::map<int, Row> rows_;  ///< By the hero's number.
};

}  // namespace

void makeCharaList(InventoryScene& scene, int potionNo, const std::optional<Gain>& gain) {
  scene.herolistGroup->clear();
  const auto list = scene.herolistGroup->add<CharaList>(scene, potionNo);
  if (gain) list->show(*gain);
}

}  // namespace tulvex::inventory
