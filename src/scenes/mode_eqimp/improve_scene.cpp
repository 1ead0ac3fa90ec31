#include "menus/help_view.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "menus/thumbnails.h"
#include "scenes/mode_eqimp/thumbnail_grid.h"
#include "scenes/mode_eqimp/workbench.h"

namespace tulvex::eqimp {
namespace {

constexpr const char* kEmptyFrame = "image/ui/set_party/100.png";
constexpr Point kHeroPanel{42.5, 100};

void drawGuidance(Parent parent, std::string_view text) {
  setImage(parent, "image/ui/general/red_bar.png").at(160, 220).stretched(310, 26);
  drawText(parent, text, {}).at(160, 220);
}

/// Equipment improvement: a hero is chosen, then one of its slots, and then what to spend on it.
class ImproveScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    app.gm.BUTTONCASE = "eqimp";
    setupBackKey(app, "mode_home");
    app.gm.loading.stopFunc();
    setImage(this, "image/ui/general/base.png", 160, 240);
    newRoundedRect(this, kListArea.x, kListArea.y + 2, kListArea.width, kListArea.height, 6, {0, 0, 0, 90});
    onClick(app.ui, setImage(this, "image/ui/general/help_button.png", 20, 55),
            [this] { makeHelpView(app, "improve"); });
    setImageOfWidth(this, kEmptyFrame, 50).at(kHeroPanel);
    for (Ref<Group>* layer : {&portrait_, &slots_, &lower_, &popup_}) *layer = addGroup();
    showHeroList();
    // The materials held and the slots' levels are drawn again once what a lost reply changed has been read, and
    // the hero once its own read gets through; picks that the player has made stay.
    app.server.onReread(this, Change::Records | Change::Items | Change::Heroes, [this](Changes) {
      if (!heroNo_) return showHeroList();
      if (!workbench_ || !workbench_->hasPicks()) loadHero();
    });
  }

  void final() override { app.gm.BUTTONCASE = ""; }

 private:
  void showHeroList() {
    heroNo_ = 0;
    del(switchButton_);
    slots_->clear();
    lower_->clear();
    drawGuidance(lower_, "↓ 装備を強化したい仲間を選びましょう ↓");
    const std::vector<HeroRow> heroes = app.local.heroesByLevel();
    const auto grid = makeGrid(lower_, heroes.size());
    for (size_t i = 0; const HeroRow& hero : heroes) {
      const auto thumbnail = makeHeroThum(grid->content, app, hero.no, HeroBadge{hero.lv, hero.rank, hero.color});
      onClick(app.ui, thumbnail.at(cellCenter(i++)), [this, no = hero.no] { chooseHero(no); });
    }
  }

  void chooseHero(int no) {
    lower_->clear();
    heroNo_ = no;
    chosenSlot_.reset();
    switchButton_ =
        makeGeneralButton(this, "image/ui/general/button_120x40.png", 42.5, 140, "切り替え", {.fontSize = 11});
    popup_->toFront();
    onClick(app.ui, switchButton_, [this] { showHeroList(); });
    loadHero();
  }

  void loadHero() {
    app.gm.loading.playFunc();
    api::improveChoice(app.server, heroNo_, [this, visit = visit()](const Answer<api::ImproveHeroReply>& reply) {
      if (!succeeded(bool(reply)) || !visit) return;
      hero_ = *reply;
      portrait_->clear();
      makeHeroThum(portrait_, app, hero_.no, HeroBadge{hero_.lv, hero_.rank, hero_.color}).at(kHeroPanel);
      showSlots();
    });
  }

  /// Ends the wait for a reply.
  bool succeeded(bool usable) {
    app.gm.loading.stopFunc();
    if (!usable) showRequestFailed(app);
    return usable;
  }

  void showSlots() {
    if (chosenSlot_ && !hero_.slot[*chosenSlot_]) chosenSlot_.reset();
    slots_->clear();
    for (size_t i = 0; i < kHeroSlots; ++i) drawSlot(i);
    lower_->clear();
    if (!chosenSlot_) return drawGuidance(lower_, "↑ 強化したい装備を選びましょう ↑");
    workbench_ = lower_->add<Workbench>(
        app, hero_, *hero_.slot[*chosenSlot_],
        Workbench::Orders{[this](const api::MaterialPicks& picks) { improve(picks); }, [this] { confirmTop(); }});
  }

  void drawSlot(size_t index) {
    const size_t row = index / 2;
    const auto cell = slots_->addGroup().at(105 + 50.0 * (index % 2), 70 + 50.0 * row).scaled(0.9);
    if (chosenSlot_ && chosenSlot_ != index) cell->alpha = 0.5;
    const std::optional<api::ImproveSlot>& slot = hero_.slot[index];
    if (!slot) return void(setImageOfWidth(cell, kEmptyFrame, 50));
    makeItemThum(cell, app, slot->no, {.stars = slot->lv});
    onClick(app.ui, cell, [this, index, color = slot->color] {
      if (color <= 1) return makeNoticeWindow(app.ui, "ランクが低い装備は強化できません");
      chosenSlot_ = index;
      showSlots();
    });
  }

  void confirmTop() {
    const int gem = hero_.slot[*chosenSlot_]->gem;
    const auto close = [this] { popup_->clear(); };
    makeContentShade(popup_)->onTap(close);
    makeGeneralWindow(popup_, 160, 215, 240, 140)->blockInput();
    drawText(popup_, fmt::format("ダイヤ{}個でアイテムを消費せずに最大まで強化できます。\n最大まで強化しますか？", gem),
             {.boxWidth = 205, .align = Align::Center})
        .at(160, 195);
    const auto button = [&](double x, const char* label) {
      return makeGeneralButton(popup_, "image/ui/general/button_162x60.png", x, 255, label);
    };
    onClick(app.ui, button(110, "最大強化"), [this, gem] {
      app.gm.loading.playFunc();
      api::improveToTop(app.server, heroNo_, slotNumber(), gem, whenImproved(TopValue::Gem, {}, {}));
    });
    onClick(app.ui, button(210, "キャンセル"), close);
  }

  void improve(const api::MaterialPicks& picks) {
    // Spent from the counts that the player picked from.
    ItemCounts before;
    for (const auto& [item, count] : picks) before[item] = workbench_->owned(item);
    app.gm.loading.playFunc();
    api::improveWithMaterials(app.server, heroNo_, slotNumber(), picks, whenImproved(TopValue::Money, picks, before));
  }

  /// `before` holds the count of each material in `used` before the command.
  Done<api::ImproveResult> whenImproved(TopValue paid, const api::MaterialPicks& used, const ItemCounts& before) {
    return [this, visit = visit(), paid, used, before, no = heroNo_,
            slot = *chosenSlot_](const Answer<api::ImproveResult>& result) {
      if (!succeeded(bool(result))) {
        // The server may have spent the picks all the same: they go, and the slot is drawn again from what the
        // server tells (`Change::Records`, at once and after a read that did not get through).
        if (result.failed() && visit) lower_->clear();
        return;
      }
      (paid == TopValue::Gem ? app.player.GEM : app.player.MONEY) = result->balance;
      drawTopValue(app, {paid});
      for (const auto& [item, count] : used) app.local.changeItemOnce(item, before, -count);
      app.local.updateHero(no, [&](HeroRow& hero) {
        hero.slots[slot].lv = result->alv;
        hero.slots[slot].exp = result->aexp;
        hero.power = result->power;
      });
      if (!visit) return;
      app.sound.play("sound/common/enmax.wav");
      popup_->clear();
      lower_->clear();  // the picks are spent, even if the hero cannot be loaded again
      loadHero();
    };
  }

  int slotNumber() const { return static_cast<int>(*chosenSlot_) + 1; }

  int heroNo_ = 0;
  std::optional<size_t> chosenSlot_;
  api::ImproveHeroReply hero_;
  Ref<Group> portrait_, slots_, lower_, popup_;
  Ref<GeneralButton> switchButton_;
  Ref<Workbench> workbench_;
};

}  // namespace
}  // namespace tulvex::eqimp

namespace tulvex::scenes {

Ref<Scene> mode_eqimp(Group& camera, App& app) { return camera.add<eqimp::ImproveScene>(app); }

}  // namespace tulvex::scenes
