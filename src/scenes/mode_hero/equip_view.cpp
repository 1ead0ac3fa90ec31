/*
 * Draws a hero's equipment tab: the slots, the progress, the promotion button, the count of
 * information items and the moving figure. All of it is drawn once, in the constructor, from the
 * view's own sheet, and the order counts. Drawing the slots collects the thumbnails for the
 * promotion and the point for the tutorial, so both must come later. Taps hand over to functions
 * of the scene's other parts.
 */
#include "scenes/mode_hero/equip_view.h"

#include <algorithm>

#include "chara/library.h"
#include "scenes/mode_hero/item_card.h"
#include "scenes/mode_hero/promotion.h"
#include "scenes/mode_hero/sources.h"

namespace tulvex::heroes {
namespace {

constexpr int kSlotStep = 2, kPromotionStep = 3, kSkillStep = 4;
// Used for the button's height and for the tutorial's hole. The x of 269 is written again in
// `makeRaisedButton`, so the two must change together.
constexpr Point kPromotionButton{269, 295};

const char* labelOf(Composition state) {
  switch (state) {
    case Composition::Equip: return "equip";
    case Composition::Craft: return "craft";
    case Composition::None: return "none";
    // Every state not named above gets this picture, including one added to `Composition` later.
    default: return "lvshort";
  }
}

Ref<GeneralButton> makeRaisedButton(Parent parent, double y, std::string_view label) {
  return makeGeneralButton(parent, kRaisedButton, 269, y, label, {.fontSize = 13}).scaled(0.8);
}

}  // namespace

void drawPlusMark(Parent parent, Composition state, Point center) {
  if (state == Composition::None) return;
  setImageOfWidth(parent, fmt::format("image/ui/hero/equip/plus_{}.png", canWearNow(state) ? "green" : "yellow"), 20)
      .at(center);
}

EquipView::EquipView(Group& parent, HeroScene& scene, HeroSheet sheet)
    : Group(parent), scene_(scene), app_(scene.app), sheet_(std::move(sheet)) {
  for (size_t slot = 0; slot < kHeroSlots; ++slot) drawSlot(slot);
  drawHeroProgress(this, app_, sheet_.hero);
  drawPromotionButton();
  drawInformation();
  avatar = add<chara::Preview>(app_.state<chara::Library>().character(sheet_.hero.no));
  // Last, because it needs `wearable_`, which is only known once every slot has been drawn.
  showTutorial();
}

void EquipView::cheer() {
  after(80, [this] { avatar->play(chara::Motion::Victory); });
}

// Decides both whether the promotion button works and whether its tutorial step may show.
bool EquipView::isComplete() const {
  for (size_t slot = 0; slot < kHeroSlots; ++slot) {
    if (!sheet_.wears(slot)) return false;
  }
  return true;
}

void EquipView::drawSlot(size_t slot) {
  const auto thumbnail = drawEquipSlot(this, app_, sheet_, slot);
  // Done before the return for worn slots, so `slots_` has one thumbnail per slot in slot order,
  // as passed to `promote`.
  slots_.push_back(thumbnail);
  onClick(app_.ui, thumbnail, [this, slot] {
    scene_.tuto->dismiss();
    itemPopup(scene_, sheet_, slot);
  });
  if (sheet_.wears(slot)) return;
  const Composition state = compositionCheck(app_.masters, app_.local, sheet_.slotItems[slot], sheet_.hero.lv);
  drawPlusMark(thumbnail, state, {10, -10});
  setImage(thumbnail, fmt::format("image/ui/hero/equip/{}.png", labelOf(state)), 0, 12.5, 0.4);
  // A later slot overwrites an earlier one: if slots 1 and 4 can both be equipped, the tutorial
  // points at slot 4. Other states leave it alone, so it may stay empty.
  if (state == Composition::Equip) wearable_ = Point{thumbnail->x, thumbnail->y};
}

void EquipView::drawPromotionButton() {
  const auto button = makeRaisedButton(this, kPromotionButton.y, "昇格");
  // With a slot still empty the button only changes its look and gets no listener.
  if (!isComplete()) return button->changeEffect();
  Push(app_.ui, button, [this] { promote(scene_, sheet_.hero, slots_); });
  for (const double x : {240, 270, 300}) {
    for (const double y : {280, 310}) {
      // Six glints, three across and two down, around the button. Each draws its own random
      // duration, so that they do not pulse together.
      const double leg = app_.platform.random.between(300, 600);
      repeatMotionB(setImage(this, "image/effect/fever_screenB.png", x, y, 0.2),
                    {.time = leg, .scale = 0.1, .alpha = 0.1});
    }
  }
}

void EquipView::drawInformation() {
  const int no = sheet_.hero.no, held = app_.local.itemCount(infoItemOf(no)), needed = heroRankUpSoul(sheet_.hero.rank);
  const bool atTop = sheet_.hero.rank >= kTopHeroRank;
  drawText(this, "情報数", {.color = {50, 50, 50}, .outline = Outline::None}).at(269, 320);
  // `held` is limited so that the gauge never passes its end: 25 of 20 fills it, while the text
  // still says 25/20. At the top rank it is shown full whatever is held.
  makeImgGauge(this, 70, 10).at(269, 334)->updateGauge(atTop ? needed : std::clamp(held, 0, needed), needed);
  drawText(this, atTop ? "最大" : fmt::format("{}/{}", held, needed), {.size = 10}).at(269, 334);
  // Holding exactly the needed number is enough for the quest.
  if (held >= needed) {
    Push(app_.ui, makeRaisedButton(this, 360, "進化クエスト"), [this, no] { startEvolutionQuest(scene_, no); });
  } else {
    Push(app_.ui, makeRaisedButton(this, 360, "情報入手"), [this, no] { showInfoSources(scene_, no); });
  }
}

void EquipView::showTutorial() {
  // The callbacks below capture these tables rather than `this`, so they do not depend on the view
  // still being there.
  LocalTables& local = app_.local;
  if (local.isTutorialArmed(kSlotStep)) {
    // With nothing to wear the step stays armed and no later step is looked at. It gets its next
    // chance when the view is built again, as only the constructor calls this.
    if (!wearable_) return;
    scene_.pointAt(this, {.text = "緑の「装備」マークがあれば\n装備が出来るよ！アイテムを\n装備して強くなろう！",
                          .hole = *wearable_,
                          .message = {160, 150},
                          .onEnd = [&local] {
                            // Finishing this step arms the promotion step, which likewise waits
                            // for the next view.
                            local.finishTutorial(kSlotStep);
                            local.armTutorial(kPromotionStep);
                          }});
  } else if (local.isTutorialArmed(kPromotionStep)) {
    if (!isComplete()) return;
    scene_.pointAt(this,
                   {.text = "装備が6個揃ったら昇格出来るよ！\n昇格してみよう！",
                    .hole = kPromotionButton,
                    .holeScale = {1.6, 1},
                    .message = {160, 150},
                    .onEnd = [&local] { local.finishTutorial(kPromotionStep); }},
                   [&local] { local.armTutorial(kSkillStep); });
  } else if (local.isTutorialArmed(kSkillStep) && sheet_.hero.color >= 2) {
    // Reached only from `color` 2 on; below that the step stays armed for a later view.
    scene_.pointAt(this, {.text = "グリーンにランクアップすると\nスキルの強化が出来るよ！\n試してみよう！",
                          .hole = {160, 405},
                          .holeScale = {1.6, 1},
                          .message = {160, 250},
                          .onEnd = [&local] { local.finishTutorial(kSkillStep); }});
  }
}

}  // namespace tulvex::heroes
