// The trial and the special gate, which differ only in what `Twin` holds.
#include <map>

#include "api/gates.h"
#include "app/posts/prepare_post.h"
#include "core/text.h"
#include "menus/help_view.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "menus/thumbnails.h"
#include "ui/toolkit.h"

namespace tulvex::gates {
namespace {

constexpr Color kYellow{255, 255, 0, 255};
constexpr const char* kNamePlate = "image/ui/trial/stagename_base.png";

/// What tells the two scenes apart.
struct Twin {
  BattleKind kind;
  const char *buttonCase, *title, *helpKey, *endpoint;
  int chancesADay;
  // The first follows each weekday's letter, the second closes the whole text.
  const char *afterWeekday, *afterWeekdays;
  double openingSize, closedX;
  int api::GateEntry::*partyChoice;  ///< The value by which formation chooses the saved party.
};

// The trial hands `rules` to formation, so gates with the same rules share a saved party.
constexpr Twin kTrial{BattleKind::trial,     "trial", "試練の間", "trial", "trial.php", 5, " ", "に開放", 15, 220,
                      &api::GateEntry::rules};
// The special gate hands over its number instead, which gives each gate a party of its own.
constexpr Twin kSpecialGate{
    BattleKind::timeRift, "exgate", "特殊ゲート", "extragate", "timeRift.php", 2, "", " に開放", 14, 210,
    &api::GateEntry::no};

// An `open` of "135" reads "毎週 月 水 金 に開放" for the trial and "毎週 月水金 に開放" for the special gate.
std::string openingText(const Twin& twin, const api::GateEntry& gate) {
  // Sunday has the digit 0 but stands last, so that the text runs from Monday to Sunday whatever
  // the order in `open`.
  constexpr std::pair<const char*, const char*> kWeekdays[]{{"1", "月"}, {"2", "火"}, {"3", "水"}, {"4", "木"},
                                                            {"5", "金"}, {"6", "土"}, {"0", "日"}};
  if (gate.isOpen()) return "開放中!!";
  std::string text = "毎週 ";
  for (const auto& [digit, letter] : kWeekdays) {
    if (contains(gate.open, digit)) text.append(letter).append(twin.afterWeekday);
  }
  return text + twin.afterWeekdays;
}

const char* rulesTitle(int rules) {
  switch (rules) {
    case 1: return "物理攻撃無効ステージ";
    case 2: return "魔法攻撃無効ステージ";
    case 3: return "女性キャラ専用ステージ";
    // Gates without a special rule get an empty title.
    default: return "";
  }
}

/// The wait before a gate can be entered again. It removes itself when that is over.
class CoolDown : public Group {
 public:
  CoolDown(Group& parent, int seconds) : Group(parent), coolDownLeft(seconds) {
    // The count runs from the start but stays hidden until its gate's difficulties are shown.
    isVisible = false;
    text_ = drawText(this, label(), {12}).at(230, 150);
    // From 3 the label goes to 2 and 1, and the next tick removes the group, so zero is never
    // shown.
    every(1000, [this] { --coolDownLeft > 0 ? text_->setText(label()) : remove(); });
  }

 private:
  std::string label() const { return "クールダウン：残り" + makeCountDown(coolDownLeft); }

  int coolDownLeft;
  Ref<Text> text_;
};

/// A list of gates, each with its difficulties.
class GateScene : public Scene {
 public:
  // The twin is held by reference and must outlive the scene, as the two constants above do.
  GateScene(Group& camera, App& owner, const Twin& twin) : Scene(camera, owner), twin_(twin) {}

  void init(const Post&) override {
    app.gm.BUTTONCASE = twin_.buttonCase;
    setupBackKey(app, "mode_home");
    setImage(this, "image/ui/general/base.png", 160, 240);
    setImage(this, "image/ui/trial/window.png", 160, 240);
    setImage(this, "image/ui/trial/title.png", 160, 66);
    drawText(this, twin_.title, {15, kYellow, Outline::Full}).at(160, 64);
    onClick(app.ui, setImage(this, "image/ui/general/help_button.png", 26, 66),
            [this] { makeHelpView(app, twin_.helpKey); });
    // The count-downs have a group of their own because clearing the popup must not end them.
    for (Ref<Group>* group : {&listGroup, &popupGroup, &countDownGroup}) *group = addGroup();
    api::gateList(app.server, twin_.endpoint,
                  awaitReply<std::vector<api::GateEntry>>(app, this, [this](const auto& gates) { drawGates(gates); }));
  }

  // Undoes what `init` set, so that the next scene does not inherit this button case.
  void final() override { app.gm.BUTTONCASE = ""; }

 private:
  void drawGates(const std::vector<api::GateEntry>& gates) {
    // Rows stand 100 apart: 145, 245, 345 and so on.
    for (double y = 145; const api::GateEntry& gate : gates) {
      drawRow(listGroup->addGroup().at(0, y), gate);
      y += 100;
      // A gate with no chances left gets no count-down, as `enter` turns it away for that first.
      // The last test keeps a gate from getting two.
      if (gate.chanceNum > 0 && gate.waittime > 0 && !coolDowns_[gate.no]) {
        coolDowns_[gate.no] = countDownGroup->add<CoolDown>(gate.waittime);
      }
    }
  }

  void drawRow(Parent row, const api::GateEntry& gate) {
    const auto bar = setImage(row, "image/ui/trial/bar.png", 160, 0);
    const auto icon = setImageOfWidth(row, "image/ui/trial/icon.png", 65).at(90, -9);
    setImageOfWidth(row, gate.thum + ".png", 65).at(90, -9);
    setImage(row, kNamePlate, 90, 29);
    fitWidth(drawText(row, gate.name, {14, kWhite, Outline::Full}).at(90, 29), 100);
    const auto opening = drawText(row, openingText(twin_, gate), {twin_.openingSize, kBlack, Outline::None});
    fitWidth(opening.at(gate.isOpen() ? 220 : twin_.closedX, -24), 140);
    drawText(row, "報酬", {12, kBlack, Outline::None}).leftAt(168, 0);
    // Rewards stand 27.5 apart, the first at 180 and the second at 207.5.
    for (int k = 0; const int item : gate.item) makeItemThum(row, app, item).at(180 + 27.5 * k++, 23).scaled(0.47);

    // A closed gate returns before the tap handler is set, so its difficulties cannot be opened.
    if (!gate.isOpen()) {
      icon->effect = Effect::grayscale();
      return;
    }
    flashing(bar);
    // The gate is copied into the handler, since the reply's list does not last until the tap.
    onClick(app.ui, row, [this, gate] { makeDifficultyView(gate); });
  }

  void showCoolDown(int gate, bool shown) {
    // A gate without a running count-down has an empty reference here, and nothing happens.
    if (const Ref<CoolDown>& coolDown = coolDowns_[gate]) coolDown->isVisible = shown;
  }

  void makeDifficultyView(const api::GateEntry& gate) {
    // The popup is emptied first, so that opening a gate again does not pile one window on
    // another.
    popupGroup->clear();
    makeContentShade(popupGroup);
    setImage(popupGroup, "image/ui/trial/window2.png", 160, 240);
    drawText(popupGroup, rulesTitle(gate.rules), {15.5}).at(160, 117);
    drawText(popupGroup, fmt::format("残り挑戦回数 {}/{}", gate.chanceNum, twin_.chancesADay), {14}).leftAt(24, 150);
    showCoolDown(gate.no, true);
    for (int i = 0; const api::GateDifficulty& stage : gate.data) {
      // Three icons to a row: the fifth has `i` 4, so row 1 and column 1, and stands at (160,
      // 315). `row` is worked out before `i` is raised.
      const int row = i / 3, column = i++ % 3;
      drawDifficulty(gate, stage, {60.0 + 100 * column, 215.0 + 100 * row});
    }
    onClick(app.ui, setImage(popupGroup, "image/ui/general/close_button_red.png", 298, 98), [this, no = gate.no] {
      // The count-down lies outside the popup, so clearing that would leave its label on the
      // screen.
      showCoolDown(no, false);
      popupGroup->clear();
    });
  }

  void drawDifficulty(const api::GateEntry& gate, const api::GateDifficulty& stage, Point place) {
    const auto icon = setImage(popupGroup, fmt::format("image/ui/trial/icon_{}.png", stage.difficulty));
    // The handler is set before the level test, so a locked, grey icon still answers a tap by
    // naming the level it needs.
    onClick(app.ui, icon.at(place).scaled(0.45), [this, gate, stage] { enter(gate, stage); });
    if (app.player.LEVEL < stage.lv) {
      icon->effect = Effect::grayscale();
      return;
    }
    setImage(popupGroup, kNamePlate, place.x, place.y + 42, 0.38);
    drawText(popupGroup, fmt::format("難易度{}", stage.difficulty), {12, kYellow, Outline::Full})
        .at(place.x, place.y + 42);
  }

  void enter(const api::GateEntry& gate, const api::GateDifficulty& stage) {
    if (app.player.LEVEL < stage.lv) {
      return makeNoticeWindow(app.ui, fmt::format("チームレベル{}で開放されます", stage.lv));
    }
    // The level comes first, then the chances, then the wait, so a player stopped by several sees
    // only the first reason.
    if (gate.chanceNum <= 0) return makeNoticeWindow(app.ui, "本日の挑戦回数を使いきりました");
    // The reference is empty once the count-down has removed itself, so the gate opens again
    // without a new list.
    if (coolDowns_[gate.no]) return makeNoticeWindow(app.ui, "クールダウン中です");
    // `rules` carries whatever the twin chose: the gate's rules for the trial, its number for the
    // special gate.
    app.gm.setView("mode_battle_prepare",
                   PreparePost{.kind = twin_.kind, .stage = stage.no, .rules = gate.*twin_.partyChoice},
                   Transition::Left);
  }

  const Twin& twin_;
  Ref<Group> listGroup, popupGroup, countDownGroup;
  std::map<int, Ref<CoolDown>> coolDowns_;  ///< By gate.
};

}  // namespace
}  // namespace tulvex::gates

namespace tulvex::scenes {

// Both scenes are the same class and differ only in the constant passed here.
Ref<Scene> mode_trial(Group& camera, App& app) { return camera.add<gates::GateScene>(app, gates::kTrial); }
Ref<Scene> mode_exgate(Group& camera, App& app) { return camera.add<gates::GateScene>(app, gates::kSpecialGate); }

}  // namespace tulvex::scenes
