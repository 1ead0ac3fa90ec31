/*
 * Draws the screen with the two gachas, asks the server for their state and sends the rolls.
 * check() fetches the state and builds both panels. Each panel reports taps, openings, the end of
 * its countdown and roll requests through its Events, and a successful roll goes through store()
 * and then present(). Closing the roll view runs check() again, so the panels are rebuilt from
 * fresh state. Both panels and the scene share one tutorial spotlight.
 */
#include "menus/currency_windows.h"
#include "menus/home_state.h"
#include "menus/menu.h"
#include "menus/screen_parts.h"
#include "scenes/mode_gacha/panel.h"
#include "scenes/mode_gacha/presentation.h"

namespace tulvex::gacha {
namespace {

using api::GachaKind;

constexpr int kIntroStep = 801, kFirstRollStep = 802;

/// The two gachas, one above the other.
class GachaScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    setupBackKey(app, "mode_home");
    setImage(this, "image/ui/general/base.png", 160, 240);
    drawWindow("base_window_Normal", "ノーマルガチャ", 135);
    drawWindow("base_window", "ダイヤガチャ", 325);
    panelLayer_ = addGroup();
    infoGroup = addGroup();
    tuto = tutoInit(this);
    // Comes last because the reply adds to panelLayer_ and uses tuto.
    check();
  }

 private:
  void drawWindow(std::string_view picture, std::string_view title, double atY) {
    art(this, picture, 160, atY);
    drawText(this, title, {.size = 17}).at(160, atY - 72);
  }

  void check() {
    api::gachaCheck(app.server, ifLive([this](const api::GachaState& state) {
                      buildPanel(GachaKind::bronze, state);
                      buildPanel(GachaKind::gold, state);
                      // Asks the gold panel which page it shows, so both panels must have been
                      // built by now.
                      showTutorial();
                      // The flag is cleared here but not set: while either gacha has a free roll,
                      // it stays as it was.
                      if (!state.bronze.isFree && !state.gold.isFree)
                        app.state<HomeState>().HOMERELOAD.data.gacha = false;
                    }));
  }

  void buildPanel(GachaKind kind, const api::GachaState& state) {
    // Rebuilds this one panel, so the other keeps its page and its countdown.
    const auto reload = [this, kind] {
      api::gachaCheck(app.server, ifLive([this, kind](const api::GachaState& fresh) { buildPanel(kind, fresh); }));
    };
    // On a rebuild the old panel has to leave panelLayer_ before its entry is overwritten. On the
    // first build panels_[kind] creates the entry.
    del(panels_[kind]);
    panels_[kind] = panelLayer_->add<Panel>(app, kind, state,
                                            Panel::Events{.onTap = [this] { tuto->dismiss(); },
                                                          .onOpened = [this] { showTutorial(); },
                                                          .onFreeAgain = reload,
                                                          .onRoll = [this, kind](int count) { roll(kind, count); }});
  }

  // The page of the gold panel picks the step: the intro shows on its front page, the first roll
  // on its second. Ending the intro arms the roll step but does not show it; that happens at the
  // next call, for instance when the panel has slid open.
  void showTutorial() {
    const bool opened = panels_[GachaKind::gold]->isOpened();
    if (opened && app.local.isTutorialArmed(kFirstRollStep)) {
      tuto->set({.text = "早速1回回してみましょう！",
                 .hole = {120, 380},
                 .holeScale = {2, 1.2},
                 .message = {160, 280},
                 .onEnd = [this] { app.local.finishTutorial(kFirstRollStep); }});
    } else if (!opened && app.local.isTutorialArmed(kIntroStep)) {
      tuto->set(
          {.text = "ガチャにはノーマル、ダイヤの\n2種類があり、ダイヤガチャは\n2日に1回無料で引くことが出来ます！",
           .hole = {220, 380},
           .holeScale = {2.2, 1.6},
           .message = {160, 200},
           .onEnd = [this] {
             app.local.finishTutorial(kIntroStep);
             app.local.armTutorial(kFirstRollStep);
           }});
    }
  }

  void roll(GachaKind kind, int count) {
    app.gm.loading.playFunc();
    // Not wrapped in ifLive(), because prizes that were won must be stored even if the player has
    // left the scene. Whatever draws on the scene waits behind the check of `visit`. The item
    // counts are taken now, before the prizes change them.
    api::gachaRoll(app.server, kind, count,
                   [this, visit = visit(), before = app.local.itemCounts()](const Answer<api::Roll>& result) {
                     app.gm.loading.stopFunc();
                     if (result) store(*result, before);
                     if (!visit) return;
                     if (result) present(*result);
                     if (result.is("money")) makeNoticeWindow(app.ui, "ゴールドが不足しています");
                     if (result.is("moneycharge")) makeGoldChargeView(app);
                     if (result.is("gem")) makeGemChargeView(app);
                     // The header already shows what the server took; rolling again is safe, as it goes with the same
                     // request id.
                     if (result.failed()) showNetworkToast(app);
                   });
  }

  void store(const api::Roll& result, const ItemCounts& before) {
    Reward reward{.before = before};
    for (const api::Prize& prize : result.list) reward.items.push_back(prize.item);
    storeReward(app, reward);
    setTopValue(app);
  }

  void present(const api::Roll& result) {
    // A countdown that ran out behind the roll view would rebuild its panel there. The countdowns
    // come back with the new panels when check() runs on closing.
    for (const auto& [kind, panel] : panels_) panel->stopCountDown();
    // The result does not carry the count asked for, so the list gives it: one prize repeats a
    // single roll, any other number a roll of 10.
    const auto again = [this, kind = result.type, count = result.list.size() == 1 ? 1 : 10] { roll(kind, count); };
    makeRollView(app, infoGroup, result, again, [this] {
      infoGroup->clear();
      check();
    });
  }

  Ref<Group> panelLayer_, infoGroup;
  std::map<GachaKind, Ref<Panel>> panels_;
  Ref<Spotlight> tuto;
};

}  // namespace
}  // namespace tulvex::gacha

namespace tulvex::scenes {

Ref<Scene> mode_gacha(Group& camera, App& app) { return camera.add<gacha::GachaScene>(app); }

}  // namespace tulvex::scenes
