/*
 * Shows the last item of a trail, either with its recipe or with the places where it drops, and
 * lets the player craft it. Tapping a material lengthens the trail, tapping an icon of the trail
 * cuts it back, and a finished craft steps back by one item. `show` clears the panel and draws it
 * again from the local tables after each such change. A craft stores its result first and then
 * animates the nodes already drawn, with `crafting_` holding back redraws until that is over.
 */
#include "scenes/mode_hero/recipe_panel.h"

#include <algorithm>

#include "app/rewards.h"
#include "menus/menu.h"
#include "scenes/mode_hero/roster.h"
#include "scenes/mode_hero/sources.h"

namespace tulvex::heroes {
namespace {

constexpr Point kProduct{52, 337};
constexpr Color kEnough{139, 0, 0}, kShort{255, 0, 0};

}  // namespace

RecipePanel::RecipePanel(Group& parent, HeroScene& scene, int item, Action onCrafted)
    : Group(parent), scene_(scene), app_(scene.app), onCrafted_(std::move(onCrafted)), shortcutThum{item} {
  show();
  app_.server.onReread(this, Change::Header | Change::Items, [this](Changes) {
    // A redraw during the success animation would clear the blocker whose timers end it, and
    // `crafting_` would stay set. What is skipped here is made up for by the redraw at the end.
    if (!crafting_) show();
  });
}

void RecipePanel::show() {
  clear();
  // Has to be emptied along with the panel: the entries refer to the nodes just removed, and
  // `drawMaterial` takes its column from their number.
  materials_.clear();
  makeGeneralWindow(this, 160, 329, 306, 188, {.bgImage = "image/ui/general/base_4.png"});
  miniIconView();
  // The trail is never empty: it starts with the card's item, a tap keeps at least one entry, and
  // `pop_back` runs only when there are more.
  const ItemMaster* item = app_.masters.getITEMMASTER(shortcutThum.back());
  if (!item) return;
  drawText(this, item->name, {.size = 14, .color = kInk, .outline = Outline::None}).leftAt(24, 293);
  item->recipe.empty() ? infoView(*item) : recipeView(*item);
}

void RecipePanel::miniIconView() {
  // Icons stand 60 apart until the trail would be wider than 240. Five items still get 60; seven
  // get 240 / 6 = 40, with the last at 282. The inner `max` avoids a division by zero for a single
  // item.
  const double pitch = std::min(60.0, 240.0 / std::max<size_t>(shortcutThum.size() - 1, 1));
  for (size_t i = 0; i < shortcutThum.size(); ++i) {
    const double x = 42 + pitch * i;
    onClick(app_.ui, makeItemThum(this, app_, shortcutThum[i]).at(x, 259).scaled(0.7), [this, i] {
      // Keeps the entries up to and including the tapped one, so a tap on the last icon only
      // redraws.
      shortcutThum.resize(i + 1);
      show();
    });
    if (i + 1 == shortcutThum.size()) {
      setImage(this, "image/ui/hero/recipe/thumbnail_arrow.png", x, 281);
    } else {
      setImage(this, "image/ui/hero/recipe/miniarrow.png", x + pitch / 2, 259);
    }
  }
}

void RecipePanel::infoView(const ItemMaster& item) {
  drawDropStages(this, app_, item);
  makeItemThum(this, app_, item.no).at(252, 345);
  drawText(this, "入手方法", {.size = 13, .color = {70, 70, 70}, .outline = Outline::None}).at(252, 385);
}

void RecipePanel::recipeView(const ItemMaster& item) {
  makeItemThum(this, app_, item.no).at(kProduct);
  setImage(this, "image/ui/hero/recipe/miniarrow.png", 92, kProduct.y).rotated(180);
  bool affordable = app_.player.MONEY >= item.craftCost;
  // `&=` does not short-circuit, so the remaining materials are drawn even after one has turned
  // out to be short.
  for (const ItemRow& part : item.recipe) {
    if (const ItemMaster* material = app_.masters.getITEMMASTER(part.no))
      affordable &= drawMaterial(*material, part.qty);
  }
  setImage(this, "image/ui/hero/recipe/window2.png").at(112, 396).stretched(180, 28);
  setImageOfWidth(this, "image/ui/general/icon_gold.png", 20).at(38, 396);
  drawText(this, "作成コスト", {.color = kInk, .outline = Outline::None}).leftAt(52, 396);
  drawText(this, std::to_string(item.craftCost), {.size = 13, .color = {200, 0, 0}, .outline = Outline::None})
      .rightAt(192, 396);
  const auto button = makeGeneralButton(this, "image/ui/general/button_162x60.png", 256, 396, "作成", {.fontSize = 13});
  // Returns before a handler is attached, so the button stays visible but does not craft.
  if (!affordable) return button->changeEffect();
  Push(app_.ui, button, [this, no = item.no] { craft(no); });
}

bool RecipePanel::drawMaterial(const ItemMaster& material, int needed) {
  // The column comes from the materials stored so far: 125, 167.5, 210. The entry must therefore
  // be added after this line.
  const double x = 125 + 42.5 * materials_.size();
  const int owned = app_.local.itemCount(material.no);
  const auto icon = makeItemThum(this, app_, material.no).at(x, 330).scaled(0.7);
  const TextStyle style{.size = 11, .color = owned >= needed ? kEnough : kShort, .outline = Outline::None};
  const auto count = drawText(this, fmt::format("{}/{}", owned, needed), style).at(x, 358);
  fitWidth(count, 41);
  materials_[material.no] = {icon, count};
  // Only a material with a recipe or a drop place has something to show, so only those can be
  // walked into.
  if (!material.recipe.empty() || !material.drop.empty()) {
    onClick(app_.ui, icon, [this, no = material.no] {
      shortcutThum.push_back(no);
      show();
    });
  }
  return owned >= needed;
}

void RecipePanel::craft(int item) {
  api::craft(
      app_.server, item,
      [this, self = Ref(this), visit = Ref(&scene_), before = app_.local.itemCounts()](const api::Crafted& crafted) {
        Reward reward{.money = crafted.money, .items = {crafted.composition}, .before = before};
        // Used materials enter the reward as negative amounts: three used become -3, next to the
        // piece that was made.
        for (const ItemRow& used : crafted.material) reward.items.push_back({used.no, -used.qty});
        storeReward(app_, reward);
        drawTopValue(app_, {TopValue::Money});
        // Follows `storeReward`, so the plus marks in the roster are worked out from the new
        // counts.
        if (visit) visit->roster->refresh();
        if (self) showCrafting(crafted);
      },
      [this, self = Ref(this), visit = Ref(&scene_)] {
        // The piece may have been made all the same: the items and the header have been fetched again, and the card,
        // drawn anew, shows them.
        if (visit) visit->roster->refresh();
        if (self) onCrafted_();
      });
}

void RecipePanel::showCrafting(const api::Crafted& crafted) {
  for (const ItemRow& used : crafted.material) {
    if (materials_.contains(used.no)) flyIn(materials_.at(used.no), used);
  }
  crafting_ = true;
  const auto blocker = makeShade(this, kInvisible);
  // By 400 ms the materials, which fly for 300 ms, have arrived. The text then rises until 1000
  // ms, and at 1300 ms the panel moves on.
  blocker->after(400, [this] {
    app_.sound.play("sound/ok.wav");
    const auto text =
        drawText(this, "合成成功！", {.size = 14, .color = {184, 120, 11}, .outline = Outline::FullWhite});
    text.at(kProduct.x, kProduct.y + 35).withAlpha(0)->to({.time = 600, .y = kProduct.y - 5, .alpha = 1});
  });
  blocker->after(1300, [this] {
    const Ref<RecipePanel> alive = this;  // `onCrafted_` replaces the card, and this panel with it
    crafting_ = false;
    // With one entry left, the card's own item was made and the card has to change. Otherwise a
    // material was made, and the panel returns to the item that needs it, with the new count.
    if (shortcutThum.size() == 1) return onCrafted_();
    shortcutThum.pop_back();
    show();
  });
}

void RecipePanel::flyIn(const Material& material, const ItemRow& used) {
  // The tables already hold the result, so the first number is what is left: 5 owned and 3 used
  // reads 2/3. The colour is set by hand because such a remainder would otherwise look like a
  // shortage.
  material.count->setText(fmt::format("{}/{}", app_.local.itemCount(used.no), used.qty));
  material.count->fill = kEnough;
  tweenAway(material.icon, {.time = 300, .x = kProduct.x, .y = kProduct.y, .onComplete = [this] {
                              app_.sound.play("sound/sell.wav");
                              const auto flash =
                                  setImage(this, "image/document/battle/skill_max.png", kProduct.x, kProduct.y);
                              flash.withAlpha(0)->to({.time = 100, .alpha = 1});
                              tweenAway(flash, {.time = 100, .delay = 100, .alpha = 0});
                            }});
}

}  // namespace tulvex::heroes
