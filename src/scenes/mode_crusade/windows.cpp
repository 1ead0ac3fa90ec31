/*
 * Builds the two popups of the journey: the enemy party at a step and the content of a chest. Both
 * empty the given group first and then draw a shade, a window and the details on it. The enemy
 * window closes by clearing the group itself, whereas the chest window leaves closing to the
 * caller's action.
 */
#include "scenes/mode_crusade/windows.h"

#include <algorithm>

#include "menus/avatar.h"
#include "menus/popups.h"
#include "menus/thumbnails.h"
#include "ui/toolkit.h"

namespace tulvex::crusade {
namespace {

constexpr const char* kWindow = "image/ui/crusade/window.png";

void drawOpponentHero(Parent cell, const App& app, const api::Fighter& hero, const CrusadeStates& states) {
  const auto thumbnail =
      makeHeroThum(cell, app, hero.no, HeroBadge{hero.lv, hero.rank, hero.color, attributeOf(app, hero.no)});
  thumbnail.scaled(0.8);
  // A hero without a recorded state gets the plain thumbnail, with neither gauges nor a mark.
  if (!states.contains(hero.no)) return;
  const CrusadeHeroState& state = states.at(hero.no);
  if (state.isDown()) {
    thumbnail->changeEffect();
    drawText(cell, "DEAD!", {13, {255, 0, 0}, Outline::Full});
    return;
  }
  // Both values are measured against 100, so an `hp` of 60 fills three fifths of the upper bar.
  makeGauge(cell, 38, 2, {180, 35, 0}, {255, 80, 0}).at(0, 21)->updateGauge(state.hp, 100);
  makeGauge(cell, 38, 2, {50, 50, 50}, {255, 170, 50}).at(0, 25)->updateGauge(state.energy, 100);
}

void drawAmount(Parent parent, const char* icon, int64_t amount, double x) {
  if (amount <= 0) return;
  setImageOfWidth(parent, icon, 28).at(x, 155);
  drawText(parent, std::to_string(amount), {14}).leftAt(x + 20, 155);
}

}  // namespace

void makeCrusadeEnemyView(Parent popupGroup, App& app, const api::CrusadePoint& point, const api::CrusadeEnemy& enemy,
                          Action onStart) {
  popupGroup->clear();
  makeContentShade(popupGroup);
  setImage(popupGroup, kWindow).at(160, 225).scaled(0.5, 0.7);
  setImage(popupGroup, "image/ui/crusade/name_bar.png", 182, 152);
  fitWidth(drawText(popupGroup, enemy.name, {14, {255, 153, 0}}).leftAt(102, 152), 160);
  makeAvatar(popupGroup, enemy.avatar, {.size = 46, .lv = enemy.lv, .vip = enemy.vip > 0}).at(58, 163);
  drawText(popupGroup, fmt::format("チームレベル:{}", enemy.lv), {11}).leftAt(102, 177);
  // The party comes from the reply but its wounds come from the map's point. Cells are 42.5 apart,
  // so the third hero stands at 132.5.
  for (int i = 0; const api::Fighter& hero : enemy.heroes) {
    drawOpponentHero(popupGroup->addGroup().at(47.5 + 42.5 * i++, 226), app, hero, point.hero);
  }
  fitWidth(drawText(popupGroup, "ギルド : " + enemy.guild, {11}).leftAt(30, 295), 165);

  const auto start = setImage(popupGroup, "image/ui/stage_info/qe_startbutton.png", 248, 295);
  // Any state other than "yet" leaves the button grey and without a handler, so a beaten party can
  // be viewed but not fought.
  if (point.state == "yet") {
    onClick(app.ui, start, std::move(onStart));
  } else {
    start->effect = Effect::grayscale();
  }
  onClick(app.ui, setImage(popupGroup, "image/ui/general/close_button_red.png", 298, 120),
          [group = &*popupGroup] { group->clear(); });
}

void makeCrusadeTreasureView(Parent popupGroup, App& app, const api::CrusadeTreasure& treasure, const Action& onClose) {
  constexpr std::array kHeightScales{0.45, 0.6, 0.75, 0.88};
  popupGroup->clear();
  makeContentShade(popupGroup)->onTap(onClose);
  // No items give 0.45, one 0.6, two 0.75, and three or more 0.88. The window hangs from its top
  // edge, so a larger scale extends it downwards.
  const double heightScale = kHeightScales[std::min(treasure.item.size(), kHeightScales.size() - 1)];
  const auto window = setImage(popupGroup, kWindow).scaled(0.5, heightScale).anchored(0.5, 0).at(160, 100);
  // Without this, a tap on the window would reach the shade behind it and close the popup.
  window->blockInput();
  drawText(popupGroup, "報酬獲得", {14, {255, 255, 0}, Outline::Full}).at(160, 124);
  drawAmount(popupGroup, "image/ui/general/icon_gold.png", treasure.gold, 70);
  drawAmount(popupGroup, "image/ui/general/icon_crusadeCoin.png", treasure.crusadeCoin, 190);

  double y = 197;
  for (const ItemRow& item : treasure.item) {
    makeItemThum(popupGroup, app, item.no).at(70, y).scaled(0.64);
    flexibleLengthText(popupGroup, fmt::format("{} x{}", app.masters.itemName(item.no), item.qty), {11}, 50)
        .leftAt(96, y);
    y += 35;
  }
  // After the loop `y` is the next free row, 302 for three items. A list too long for the window
  // thus pushes the button down instead of running under it.
  const double okY = std::max(y, window->bounds().bottom() - 40);
  onClick(app.ui, makeGeneralButton(popupGroup, "image/ui/general/button_120x40.png", 160, okY, "OK", {13.5, 0.65}),
          onClose);
}

}  // namespace tulvex::crusade
