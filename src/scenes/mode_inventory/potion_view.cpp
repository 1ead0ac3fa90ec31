/*
 * Shows a window for feeding potions to one hero, with the hero's level now on the left and the
 * level the chosen count leads to on the right. Changing the count runs through
 * CountWindow::setCount into preview, which works out a Growth that the plus button and use then
 * rely on. Using the potions sends one request. Its answer updates the local tables first and
 * then, if the scene still exists, replaces the window with the hero list and the gain to play
 * back.
 */
#include "api/inventory.h"
#include "menus/thumbnails.h"
#include "scenes/mode_inventory/experience.h"
#include "scenes/mode_inventory/windows.h"

namespace tulvex::inventory {
namespace {

/// Gives a chosen count of potions to one hero, and shows beforehand what they will do.
class PotionView : public CountWindow {
 public:
  PotionView(Group& parent, InventoryScene& scene, const InventoryItem& potion, const HeroRow& hero)
      : CountWindow(parent, scene, potion, 320, 160, "獲得経験値"), hero_(hero) {
    drawText(this, fmt::format("経験値  {}", potion.exp), {13}).leftAt(146, 150);
    drawHero(hero.lv).at(110, kHeroY);
    setImage(this, "image/ui/gold_charge/arrow.png", 160, kHeroY);
    stepWhileHeld(*minus_, [this] { setCount(count_ - 1); });
    // Whether the cap is reached comes from the last preview, so setCount must have run before a
    // press is handled.
    stepWhileHeld(*plus_, [this] { growth_.capped ? makeNoticeWindow(app_.ui, kAtLevelCap) : setCount(count_ + 1); });
    onClick(app_.ui, makeActionButton(this, {160, 354}, "使用"), [this] { use(); });
    // Fills in the count, total and right-hand hero. The base constructor cannot do this, because
    // preview is still pure virtual there.
    setCount(1);
  }

 private:
  static constexpr double kHeroY = 303;

  Ref<Thumbnail> drawHero(int lv) { return makeHeroThum(this, app_, hero_.no, HeroBadge{lv, hero_.rank, hero_.color}); }

  void preview() override {
    // The cast comes before the multiplication, so a large count of strong potions is multiplied
    // in 64 bits.
    growth_ = growthOf(app_.masters, hero_, int64_t{item_.exp} * count_, app_.player.UNITLV);
    total_->setText(std::to_string(growth_.gained));
    // Without this, each change of count would lay another thumbnail over the last one.
    del(after_);
    after_ = drawHero(growth_.lv).at(210, kHeroY);
  }

  /// One step at the first frame of a press and, after a pause, one every few frames.
  void stepWhileHeld(Node& button, Action step) {
    const Action tick = [this, step = std::move(step)] {
      constexpr int kPause = 20, kFramesPerStep = 3;
      ++heldFrames_;
      // Steps fall on frames 1, 23, 26, 29 and so on: frames 2 to 20 are the pause, and after it
      // only multiples of three pass.
      if (heldFrames_ > 1 && (heldFrames_ <= kPause || (heldFrames_ - kPause) % kFramesPerStep != 0)) return;
      app_.sound.click();
      step();
    };
    button.onTouch([this, &button, tick](const Touch& touch) {
      if (touch.phase == TouchPhase::Began) {
        button.takeFocus();
        heldFrames_ = 0;
        holding_.cancel();
        holding_ = eachFrame(tick);
      } else if (touch.released() && button.hasFocus()) {
        button.releaseFocus();
        holding_.cancel();
        // A click can begin and end between two frames.
        if (heldFrames_ == 0 && touch.phase == TouchPhase::Ended) tick();
      }
      return true;
    });
  }

  void use() {
    // Hero and gain are copied because the window may be gone, or show another count, when the
    // answer comes.
    const auto onUsed = [&app = app_, scene = Ref(&scene_), potionNo = item_.no, hero = hero_, gained = growth_.gained,
                         before = app_.local.itemCounts()](const api::PotionUse& used) {
      app.gm.loading.stopFunc();
      api::storeGrowth(app.local, used.herolv);
      app.local.changeItemOnce(used.item.no, before, -used.item.qty);
      if (!scene) return;
      Gain gain{.before = hero, .exp = gained};
      for (const auto& [no, growth] : used.herolv) {
        if (growth.bLv < growth.aLv) gain.levelledUp.push_back(no);
      }
      scene->lvupGroup->clear();
      scene->spend(potionNo);
      makeCharaList(*scene, potionNo, gain);
    };
    api::usePotion(app_.server, hero_.no, {item_.no, count_}, onUsed, [scene = Ref(&scene_)] {
      if (scene) scene->reread();
    });
  }

  const HeroRow hero_;
  Growth growth_;
  Ref<Thumbnail> after_;
  Job holding_;
  int heldFrames_ = 0;
};

}  // namespace

void usePotionView(InventoryScene& scene, const InventoryItem& potion, const HeroRow& hero) {
  // Whatever the group held goes first, so two potion windows are not open at once.
  scene.lvupGroup->clear();
  scene.lvupGroup->add<PotionView>(scene, potion, hero);
}

}  // namespace tulvex::inventory
