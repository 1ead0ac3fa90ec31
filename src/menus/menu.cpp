/*
 * Builds the header and the tab row in `front_ui`, and ties their taps to the charge windows and
 * to scene changes. `makeMenu` either runs `buildMenu` from top to bottom or empties the layers.
 * The draw functions leave their texts and widths in `MenuState` and the tab pictures in
 * `BOTTOM_BUTTON`; the badges and the equipment hint then look the pictures up there, so the
 * footer has to be drawn before them.
 */
#include "menus/menu.h"

#include "api/status.h"
#include "app/app.h"
#include "menus/currency_windows.h"
#include "menus/hero_tab_badge.h"
#include "menus/menu_state.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kHeaderY = 17.5, kFooterY = 452.5;
constexpr double kIconScale = 0.3125;
constexpr int kFirstEquipmentStep = 1;

/// A tab opens the scene "mode_" + key.
struct Tab {
  std::string_view key, label;
};
constexpr Tab kTabs[] = {{"home", "ホーム"},
                         {"hero", "仲間"},
                         {"inventory", "インベントリ"},
                         {"quest", "ミッション"},
                         {"daily", "デイリーミッション"}};

Ref<Image> headerPicture(App& app, const std::string& name, double x, double scale = 0.5) {
  return setImage(app.gm.front_ui, "image/ui/" + name + ".png", x, kHeaderY, scale);
}

/// A currency's "+" button, which opens `open`, and its value, which ends at `right` and has the room between the
/// button's right edge and its own, less a small gap.
void drawPlusAndValue(App& app, double plusX, double right, const Action& open, Ref<Text>& value, double& room) {
  const auto plus = headerPicture(app, "top_menu/button_plus", plusX, 0.45);
  Push(app.ui, plus, open);
  // The text starts empty. It is kept in `MenuState`, together with its room, for the code that
  // puts the number in.
  value = drawText(app.gm.front_ui, "", {.size = 10, .outline = Outline::None}).rightAt(right, kHeaderY);
  // With a right end of 117.5 and a button that ends at 61, the value would have 117.5 - 61 - 2 =
  // 54.5.
  room = right - plus->bounds().right() - 2;
}

void drawGold(App& app) {
  const Action open = [&app] { makeGoldChargeView(app); };
  onClick(app.ui, headerPicture(app, "top_menu/frame_gold", 90), open);
  MenuState& menu = app.state<MenuState>();
  drawPlusAndValue(app, 53, 117.5, open, menu.myMoney, menu.moneyRoom);
  headerPicture(app, "general/icon_gold", 127.5, kIconScale);
}

void drawDiamonds(App& app) {
  const Action open = [&app] { makeGemChargeView(app); };
  onClick(app.ui, headerPicture(app, "top_menu/frame_gem", 185), open);
  MenuState& menu = app.state<MenuState>();
  drawPlusAndValue(app, 150, 208, open, menu.myGem, menu.gemRoom);
  auto diamond = newAnim(app.gm.front_ui, numberedPictures("image/ui/general/anim/diamond_", 1, 10));
  diamond.at(218, kHeaderY).scaled(kIconScale);
  // Ten pictures at 4 a second, so one run through them takes 2.5 seconds.
  diamond->fps = 4;
  diamond->frame = 0;
  diamond->transSimpleAnimationFunc();
}

// Unlike the gold and diamond frames, this frame takes no tap itself; the plus and the invisible
// rectangle around it (x 230 to 262) open the window.
void drawStamina(App& app) {
  headerPicture(app, "top_menu/frame_stamina", 273.5).scaled(0.54, 0.5);
  const Action open = [&app] { makeStaminaChargeView(app); };
  MenuState& menu = app.state<MenuState>();
  drawPlusAndValue(app, 242, 298, open, menu.myStamina, menu.staminaRoom);
  Push(app.ui, newRect(app.gm.front_ui, 230, 5.5, 32, 28, kInvisible), open);  // a larger target than the plus
  headerPicture(app, "general/icon_stamina", 306, kIconScale);
}

// The spotlight goes even when the tap leads nowhere: during a scene change, or on the tab that is
// already current.
void openTab(App& app, const std::string& key) {
  menuSpotlight(app)->dismiss();
  if (app.gm.isChanging() || app.gm.BUTTONCASE == key) return;
  // The tab becomes current only if the change was accepted. Set any earlier, a refused change
  // would leave a tab that ignores further taps.
  if (app.gm.setView("mode_" + key)) app.gm.BUTTONCASE = key;
}

void drawFooter(App& app) {
  Parent layer = app.gm.front_ui;
  setImage(layer, "image/ui/bottom_menu/footer.png", 160, kFooterY);
  // Only the first menu starts at "home"; a rebuilt one keeps the tab that was current.
  if (!app.gm.BUTTONCASE) app.gm.BUTTONCASE = "home";
  double x = 38;
  for (const Tab& tab : kTabs) {
    const std::string key(tab.key);
    // Kept under the tab's key, by which `pictureOf` and the equipment hint find it again.
    auto picture = app.gm.BOTTOM_BUTTON[key] =
        setImage(layer, "image/ui/bottom_menu/" + key + ".png", x, kFooterY, 0.390625);
    Push(app.ui, picture, [&app, key] { openTab(app, key); });
    flexibleLengthText(layer, tab.label, {.color = {255, 220, 20, 255}, .outline = Outline::Full}, 13)
        .at(x, kFooterY + 20);
    // Five centres, 38, 99, 160, 221 and 282, even on both sides of the middle at 160.
    x += 61;
  }
}

Ref<Image> pictureOf(App& app, MissionTab tab) {
  return app.gm.BOTTOM_BUTTON[tab == MissionTab::Daily ? "daily" : "quest"];
}

// The answer is bound to the tab's picture, so one that arrives after that menu is gone changes
// nothing. `waiting` tells whether an answer came and `*waiting` what it says; a failed read
// leaves the badge as it is.
void askForBadge(App& app, MissionTab tab, const std::string& endpoint) {
  api::rewardWaiting(app.server, endpoint, pictureOf(app, tab)->ifLive([&app, tab](const Answer<bool>& waiting) {
    if (waiting) setBadge(app, tab, *waiting);
  }));
}

/// Whether a reward waits is the server's own: a tab whose read did not get through asks again once a read does.
void watchBadge(App& app, MissionTab tab, const std::string& endpoint) {
  askForBadge(app, tab, endpoint);
  app.server.onReread(pictureOf(app, tab), Change::Records, [&app, tab, endpoint](Changes) {
    askForBadge(app, tab, endpoint);
  });
}

void hintAtFirstEquipment(App& app) {
  if (!app.local.isTutorialArmed(kFirstEquipmentStep)) return;
  const Ref<Spotlight> tuto = menuSpotlight(app);
  // `buildMenu` creates the spotlight first, beneath the header and tabs. Here it has to lie over
  // them, with its hole on the hero tab.
  tuto->toFront();
  tuto->after(1000, [&app, tuto] {
    const Ref<Image> tab = app.gm.BOTTOM_BUTTON["hero"];
    tuto->set({.text = "敵に倒されないように\n装備を整えましょう。",
               .hole = {tab->x, tab->y},
               .holeScale = {1.2, 1.2},
               .message = {160, 340},
               .textSize = 14});
  });
}

void emptyLayers(SceneManager& gm) {
  for (Parent layer : {gm.front_ui, gm.button_ui, gm.back_ui}) layer->clear();
}

/// Whatever lies in the chrome's layer keeps its touches from the scene below, the header and footer bars among it.
void swallowTouchesOnChrome(SceneManager& gm) {
  gm.front_ui->clearListeners();
  gm.front_ui->blockInput();
}

// The order matters: the spotlight comes first to lie lowest, `drawTopValue` needs the three value
// texts, and `watchBadge` needs the tab pictures from `drawFooter`.
void buildMenu(App& app) {
  emptyLayers(app.gm);
  app.state<MenuState>().tuto = tutoInit(app.gm.front_ui);
  headerPicture(app, "top_menu/header", 160);
  drawGold(app);
  drawDiamonds(app);
  drawStamina(app);
  drawTopValue(app);
  drawFooter(app);
  swallowTouchesOnChrome(app.gm);
  watchBadge(app, MissionTab::Daily, "dailyevent.php");
  watchBadge(app, MissionTab::Quest, "quest.php");
  equipCheckFunc(app);
  setTopValue(app, Redraw::Still);
  hintAtFirstEquipment(app);
}


}  // namespace

void makeMenu(App& app, MenuCase menuCase) {
  MenuState& menu = app.state<MenuState>();
  // Noted before the test for a running scene change, so a `Del` that is turned away below still
  // leaves `isSet` false while the menu stands.
  menu.isSet = menuCase == MenuCase::Set;
  if (menu.isSet) return buildMenu(app);
  if (app.gm.isChanging()) return;
  emptyLayers(app.gm);
  // Only removal stops the clock here; after a build, `setTopValue` restarts it.
  menu.TimeFnc.cancel();
}

void setBadge(App& app, MissionTab tab, bool shown) {
  MenuState& menu = app.state<MenuState>();
  Ref<Image>& badge = tab == MissionTab::Daily ? menu.sign_daily : menu.sign_quest;
  // The old badge goes in either case, so showing it twice does not stack two pictures.
  del(badge);
  if (const Ref<Image> picture = pictureOf(app, tab); picture && shown) {
    // For the quest tab at (221, 452.5) this gives (239, 434.5), the same offset as the hero tab's
    // mark.
    badge = setImage(app.gm.front_ui, "image/ui/general/notice.png", picture->x + 18, picture->y - 18);
  }
}

Ref<Spotlight> menuSpotlight(App& app) { return app.state<MenuState>().tuto; }

}  // namespace tulvex
