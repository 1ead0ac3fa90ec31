/*
 * Runs the journey mode: it asks the server how the journey stands, draws the map and the menu
 * from the answer, and turns taps on steps into windows. `reloadCrusade` is the centre of it:
 * opening the scene, closing a treasure window, an agreed restart and a lost command all lead back
 * there. The hero states kept from its reply travel on to the party scene when a fight is started.
 * Menu and popups have a group each, so one can be cleared while the other stays.
 */
#include "app/posts/shop_post.h"
#include "menus/help_view.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "scenes/mode_crusade/journey_map.h"
#include "scenes/mode_crusade/windows.h"
#include "ui/toolkit.h"

namespace tulvex::crusade {
namespace {

/// A journey of fights and treasures, on which the heroes keep their wounds.
class CrusadeScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    app.gm.BUTTONCASE = "crusade";
    setupBackKey(app, "mode_home");
    map_ = add<JourneyMap>(
        app.ui, [this](const api::CrusadePoint& point) { point.isEnemy ? meetEnemy(point) : takeTreasure(point); });
    menuGroup = addGroup();
    popupGroup = addGroup();
    reloadCrusade();
  }

  void final() override { app.gm.BUTTONCASE = ""; }

 private:
  void reloadCrusade() {
    // The treasure window has no closing code of its own: its `onClose` is this method, so
    // clearing here is what removes it.
    popupGroup->clear();
    api::crusadeCheck(app.server, awaitReply<api::CrusadeCheck>(app, this, [this](const api::CrusadeCheck& journey) {
                        heroes_ = journey.hero;
                        map_->drawCrusadeMap(journey);
                        drawCrusadeMenu(journey.chance);
                      }));
  }

  void drawCrusadeMenu(int restarts) {
    menuGroup->clear();
    setImage(menuGroup, "image/ui/crusade/title.png", 160, 60);
    drawText(menuGroup, "討伐の旅", {15, {255, 255, 0}, Outline::Full}).at(160, 58);
    setImage(menuGroup, "image/ui/crusade/menu_bar.png", 160, 402);
    drawText(menuGroup, "残り回数", {10}).at(38, 389);
    drawText(menuGroup, std::to_string(restarts), {20}).at(38, 407);

    const auto addButton = [this](double x, const char* label, double size) {
      return makeGeneralButton(menuGroup, "image/ui/general/button_148x68.png", x, 400, label, {size, 0.5});
    };
    const auto restart = addButton(112, "再スタート", 12);
    restart->setGreyed(restarts <= 0);
    // The greyed look does not stand in for the missing handler: at 0 restarts the button is both
    // grey and without an action.
    if (restarts > 0) onClick(app.ui, restart, [this, restarts] { makeCrusadeRestartView(restarts); });
    onClick(app.ui, addButton(192, "討伐商店", 14), [this] { app.gm.setView("mode_shop", ShopPost{"crusade"}); });
    onClick(app.ui, addButton(272, "ルール", 14), [this] { makeHelpView(app, "crusade"); });
  }

  void meetEnemy(const api::CrusadePoint& point) {
    // `opponent` is copied now, but `heroes_` is read when the fight is started, so the party
    // scene gets the states of the latest reply.
    const auto fight = [this, opponent = point.mid] {
      app.gm.setView("mode_set_party",
                     PartyPost{.stage_type = PartyKind::crusade, .stage_no = opponent, .crusade = heroes_},
                     Transition::Left);
    };
    api::crusadeEnemy(app.server, point,
                      awaitReply<api::CrusadeEnemy>(app, this, [this, point, fight](const api::CrusadeEnemy& enemy) {
                        makeCrusadeEnemyView(popupGroup, app, point, enemy, fight);
                      }));
  }

  void takeTreasure(const api::CrusadePoint& point) {
    // The current step stays tappable on the map whatever its state, so a chest that is already
    // done has to be turned away here.
    if (point.state == "end") return;
    const auto shown = [this](const api::CrusadeTreasure& treasure) {
      makeCrusadeTreasureView(popupGroup, app, treasure, [this] { reloadCrusade(); });
    };
    // The chest may have been opened all the same: the map shows whether it still stands.
    const auto show = awaitCommand<api::CrusadeTreasure>(app, this, shown, [this] { reloadCrusade(); });
    // The item counts are taken as the command goes out, to be the base for storing the reward.
    // This handler holds `app` and not the scene, and it books the reward before `show` deals with
    // the window.
    api::crusadeTreasure(
        app.server, [&app = app, show, before = app.local.itemCounts()](const Answer<api::CrusadeTreasure>& treasure) {
          if (treasure) {
            storeReward(app, {.moneyGain = treasure->gold, .items = treasure->item, .before = before});
            if (treasure->gold != 0) drawTopValue(app, {TopValue::Money});
            // The chest tells only what it adds, and a late reply may come after the header was loaded again.
            if (treasure->gold != 0) setTopValue(app);
          }
          show(treasure);
        });
  }

  void makeCrusadeRestartView(int restarts) {
    const std::string question = fmt::format("討伐の旅を始めからやり直しますか？\n(あと {} 回可能)", restarts);
    makeQuestionPopup(app.ui, popupGroup, {240, 130}, question, 12.5, [this] {
      // A refusal leaves the map as it is. A lost reply reloads, because the journey may have
      // begun anew on the server.
      const auto restarted = [this](bool agreed) {
        if (agreed) reloadCrusade();
      };
      api::crusadeRestart(app.server, awaitCommand<bool>(app, this, restarted, [this] { reloadCrusade(); }));
    });
  }

  CrusadeStates heroes_;
  Ref<JourneyMap> map_;
  Ref<Group> menuGroup, popupGroup;
};

}  // namespace
}  // namespace tulvex::crusade

namespace tulvex::scenes {

Ref<Scene> mode_crusade(Group& camera, App& app) { return camera.add<crusade::CrusadeScene>(app); }

}  // namespace tulvex::scenes
