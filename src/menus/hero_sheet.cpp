/*
 * Joins a hero's row with its master data and draws the pieces of the hero window from the result.
 * heroSheetOf() builds the sheet that the header and the equipment slots read, while the progress
 * part needs just the row. The full illustration is a group of its own that hides the front UI
 * while it is open and brings it back on the way out.
 */
#include "menus/hero_sheet.h"

#include "app/app.h"
#include "app/game_rules.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

/// The grades that share a frame; within them the name bears "+1", "+2" and so on.
struct GradeBand {
  // The lowest grade of the band; the number after the plus sign is counted from it.
  int first;
  const char* frame;
  // Empty for a band whose names carry no plus.
  std::optional<Color> plus;
};

// Must stay in descending order, since bandOf() takes the first band whose lower bound is reached.
constexpr GradeBand kBands[]{
    {12, "orange"}, {7, "purple", Color{128, 0, 128}}, {4, "blue", Color{0, 0, 255}}, {2, "green", Color{0, 128, 0}}};

// Grade 9 passes over orange and stops at purple, 7, which makes it "+2". Anything below 2 gets
// the fallback frame, which has no plus colour.
GradeBand bandOf(int color) {
  for (const GradeBand& band : kBands) {
    if (color >= band.first) return band;
  }
  return {1, "1"};
}

/// A hero's picture at full size.
class Illustration : public Group {
 public:
  // The picture grows from scale 0.1 to 0.5, and the credits wait for the end of that growth.
  Illustration(Group& parent, App& app, const HeroMaster& master, bool withCredits)
      : Group(parent), header_(app.gm.front_ui) {
    header_->alpha = 0;
    makeShade(this);
    const auto picture = setImage(this, fmt::format("image/document/illust/il_{}.png", master.no), 160, 240, 0.1);
    picture->to({.time = 300, .scale = 0.5, .ease = Ease::OutCubic, .onComplete = [this, master, withCredits] {
                   if (withCredits) showCredits(master);
                 }});
    // The header comes back as soon as the picture is tapped, not when it has shrunk. The opening
    // tween is cancelled so that it does not work against the closing one; the group removes
    // itself at the end.
    onClick(app.ui, picture, [this, &picture = *picture] {
      header_->alpha = 1;
      picture.cancelTweens();
      picture.to({.time = 300, .scale = 0.01, .ease = Ease::OutQuart, .onComplete = [this] { remove(); }});
    });
  }

 private:
  // Restores the header also when the group is removed by something other than a tap, which would
  // otherwise leave it invisible.
  void removed() override { header_->alpha = 1; }

  // An empty name gets no line. The side is the horizontal anchor: 1 puts the line's right edge at
  // 315, 0 its left edge at 5. A line fades in over 500 ms and starts fading out after 5500 ms.
  void showCredits(const HeroMaster& master) {
    const auto credit = [this](const std::string& text, double side, double x) {
      const auto line = drawText(this, text, {.outline = Outline::Full}).anchored(side, 1).at(x, 475).withAlpha(0);
      line->to({.time = 500, .alpha = 1});
      tweenAway(line, {.time = 500, .delay = 5500, .alpha = 0});
    };
    if (!master.illust.empty()) credit("イラストレーター:" + master.illust, 1, 315);
    if (!master.cv.empty()) credit("CV:" + master.cv, 0, 5);
  }

  Ref<Group> header_;
};

}  // namespace

// A hero without a master still gets a sheet, whose master holds nothing but the number.
HeroSheet heroSheetOf(const App& app, const HeroRow& hero) {
  const HeroMaster* master = app.masters.getHEROMASTER(hero.no);
  return {master ? *master : HeroMaster{.no = hero.no}, hero, app.masters.slotItems(hero.no, hero.color)};
}

void drawHeroHeader(Parent parent, App& app, const HeroSheet& sheet, Action onPictureTap) {
  const int no = sheet.hero.no;
  const GradeBand band = bandOf(sheet.hero.color);
  setImage(parent, "image/ui/hero/equip/back.png", 160, 235)->blockInput();
  const WindowStyle look{kBlack, band.frame, fmt::format("image/document/illust_thum/thum_{}.png", no)};
  onClick(app.ui, makeGeneralWindow(parent, 160, 122.5, 300, 164, look), std::move(onPictureTap));

  setImage(parent, "image/ui/hero/equip/window_bl.png", 160, 185);
  fitWidth(drawText(parent, sheet.master.nickname, {}).leftAt(27.5, 177), 160);
  const auto name = drawText(parent, sheet.master.name, {}).leftAt(27.5, 193);
  fitWidth(name, 140);
  // The plus follows the name's right edge, so it must be drawn after fitWidth() has settled the
  // name's width. Grade 4 is the start of its band and shows none; grade 5 shows "+1".
  if (const int plus = sheet.hero.color - band.first; band.plus && plus > 0) {
    drawText(parent, fmt::format("+{}", plus), {.color = *band.plus, .outline = Outline::FullWhite})
        .leftAt(name->bounds().right() + 2, 193);
  }
  for (int i = 1; i <= 3; ++i) {
    setImageOfWidth(parent, fmt::format("image/document/skill_thum/{}_skill{}.png", no, i), 30).at(175 + 35 * i, 185);
  }
}

void drawHeroTabs(Parent parent, App& app, HeroTab current, const std::function<void(HeroTab)>& onSelect) {
  const auto add = [&](HeroTab tab, const char* picture, const char* label, double x) {
    const auto button = makeGeneralButton(parent, fmt::format("image/ui/hero/equip/{}.png", picture), x, 405, label);
    if (tab == current) return button->changeEffect();
    onClick(app.ui, button, [onSelect, tab] { onSelect(tab); });
  };
  add(HeroTab::Equip, "tab_equip", "装備", 76);
  add(HeroTab::Skill, "tab_skill", "スキル", 160);
  add(HeroTab::Ability, "tab_status", "ステータス", 244);
}

void showIllustration(Parent parent, App& app, const HeroMaster& master, bool withCredits) {
  parent->add<Illustration>(app, master, withCredits);
}

// Slots fill two columns row by row: slot 3 is in row 1, on the right, at (192.5, 295). An item of
// 0 means that the slot takes nothing; it gets a placeholder, greyed as well because wears() is
// false for it.
Ref<Thumbnail> drawEquipSlot(Parent parent, const App& app, const HeroSheet& sheet, size_t slot) {
  const size_t row = slot / 2;
  const int item = sheet.slotItems[slot];
  const auto thumbnail =
      item != 0 ? makeItemThum(parent, app, item, {.stars = sheet.hero.slots[slot].lv}) : parent->add<Thumbnail>(false);
  if (item == 0) setImage(thumbnail, "image/ui/hero/equip_100.png", 0, 0);
  if (!sheet.wears(slot)) thumbnail->changeEffect();
  return thumbnail.at(slot % 2 == 0 ? 35 : 192.5, 237.5 + 57.5 * row);
}

void drawHeroProgress(Parent parent, const App& app, const HeroRow& hero) {
  setImage(parent, "image/ui/hero/equip/lv_pow_exp.png", 269, 242.5);
  drawText(parent, fmt::format("Lv:{}", hero.lv), {.size = 10}).leftAt(234, 222.5);
  drawText(parent, fmt::format("パワー:{}", hero.power), {.size = 10}).leftAt(234, 235.5);
  drawText(parent, "EXP:", {.size = 10}).leftAt(234, 248.5);
  // A level without an experience entry shows 0 as its goal.
  drawText(parent, fmt::format("{}/{}", hero.exp, app.masters.heroExp(hero.lv).value_or(0)), {.size = 10})
      .at(269, 260.5);
  // All kTopHeroRank stars are drawn, with the first hero.rank of them lit.
  for (int i = 0; i < kTopHeroRank; ++i) {
    setImage(parent, i < hero.rank ? "image/ui/general/star.png" : "image/ui/general/star_dark.png", 75 + 20 * i, 365);
  }
}

}  // namespace tulvex
