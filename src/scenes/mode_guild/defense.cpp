// How the guild's defence stands, and the way into its fights.
#include "api/guild_life.h"
#include "app/posts/prepare_post.h"
#include "core/text.h"
#include "scenes/mode_guild/panels.h"
#include "scenes/mode_guild/widgets.h"

namespace tulvex::guild {
namespace {

// Shared by the shade in the view and the strips over the menu, so that both darken alike.
constexpr Color kSheet{10, 10, 10, 180};
// The header and the tabs end where the content area does.
constexpr double kHeaderBottom = 35, kTabsTop = 425, kBeyond = 50;

/// The sheet's part over the header and the tabs, which lie above the scene; it goes when the view does.
class MenuSheet : public Group {
 public:
  // The two strips are children of the menu, not of this group, which is why clearing the view
  // would not take them along. The upper one starts at -50 and is 85 high, ending at 35; the lower
  // one runs from 425 to 50 beyond the screen's bottom.
  MenuSheet(Group& parent, Parent menu)
      : Group(parent),
        top_(newRect(menu, -kBeyond, -kBeyond, kScreenWidth + 2 * kBeyond, kHeaderBottom + kBeyond, kSheet)),
        bottom_(
            newRect(menu, -kBeyond, kTabsTop, kScreenWidth + 2 * kBeyond, kScreenHeight - kTabsTop + kBeyond, kSheet)) {
    // Keeps taps from reaching the header and the tabs while the defence is open.
    top_->blockInput();
    bottom_->blockInput();
  }

 private:
  // Deletes the strips by hand, as they hang in another parent.
  void removed() override {
    del(top_);
    del(bottom_);
  }

  Ref<Shape> top_, bottom_;
};

void drawTargets(GuildScene& scene, const std::vector<api::DefenseTarget>& targets) {
  // Counts from 1 and serves twice: it places the row, the first at 75 + 40 = 115, and tells the
  // battle preparation which target was chosen.
  for (int number = 1; const api::DefenseTarget& target : targets) {
    const auto row = scene.defenseGroup->addGroup().at(0, 75 + 40 * number);
    fitWidth(drawText(row, target.name, {13, kYellow}).leftAt(25, -8), 200);
    drawText(row, "残りHP : " + numberText(target.hp), {11}).leftAt(25, 9);
    drawText(row, "進行度 : " + numberText(target.inv) + "％", {11}).leftAt(140, 9);
    // A beaten target stays listed without a button.
    if (target.hp > 0) {
      addButton(scene.app.ui, row, "104x61", {268, 0}, "戦う", {}, [&gm = scene.app.gm, number] {
        gm.setView("mode_battle_prepare", PreparePost{BattleKind::guildDefense, number}, Transition::Left);
      });
    }
    // Outside the condition on purpose of the numbering: beaten targets count too, so a number is
    // the target's place in the server's list.
    ++number;
  }
}

void offerStart(GuildScene& scene, bool isMaster) {
  const char* offer = isMaster ? "防衛戦を開始しますか？" : "ギルドマスターが防衛戦を\n開始するまでお待ちください";
  drawText(scene.defenseGroup, offer, {.size = 13, .align = Align::Center}).at(160, 235);
  // Other members see only the request to wait.
  if (!isMaster) return;
  addButton(scene.app.ui, scene.defenseGroup, "120x40", {160, 280}, "開始", {13.5, 0.7}, [&scene] {
    const auto begun = [&scene](Accepted) {
      scene.notice("防衛戦を開始しました");
      makeDefenseView(scene);
    };
    // These words get their own notices and leave the view standing. A failure without a refusal
    // draws the view again, since the defence may have begun.
    const std::vector<Refusal> refusals{{"no master", "ギルドマスターしか開戦できません"}, {"time", "現在開戦中です"}};
    api::beginDefense(scene.app.server,
                      scene.awaitCommand<Accepted>(begun, refusals, [&scene] { makeDefenseView(scene); }));
  });
}

// Zero means no outcome, a positive result a victory, a negative one a defeat.
const char* standing(int result) {
  if (result == 0) return "現在防衛戦は行われていません";
  return result > 0 ? "防衛戦に勝利しました！" : "防衛に失敗しました…";
}

}  // namespace

void makeDefenseView(GuildScene& scene) {
  api::defenseCheck(scene.app.server, scene.await<api::Defense>([&scene](const api::Defense& defense) {
    Parent view = scene.defenseGroup;
    // Also removes the previous MenuSheet, so repeated drawing doesn't pile its strips over the
    // menu.
    view->clear();
    setImage(view, "image/document/map/c2-1.png", 160, 240);
    makeShade(view, kSheet);
    view->add<MenuSheet>(scene.app.gm.front_ui);
    drawPanelWindow(view, "防衛戦");
    makeCloseButton(scene.app.ui, view, 302, 66, closer(view));
    // Targets are shown only while there is no outcome. With an outcome, or with no targets at
    // all, the standing and the offer to start are drawn instead.
    if (defense.result == 0 && !defense.list.empty()) return drawTargets(scene, defense.list);
    drawText(view, standing(defense.result), {15}).at(160, 180);
    offerStart(scene, defense.guildClass == api::kGuildMaster);
  }));
}

}  // namespace tulvex::guild
