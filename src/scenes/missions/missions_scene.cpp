/*
 * Lists the missions or the daily missions and lets the player claim them or go where they are
 * fulfilled. Both the plain and the quiet read end in makeList, which builds the rows anew. A tap
 * on a row claims the mission, opens a scene or window, or does nothing. A claim stores the
 * reward, opens the popup and reads the list again behind it; closing the popup reads once more.
 * The list and the popup have layers of their own, so that the list can be rebuilt under an open
 * popup.
 */
#include <algorithm>

#include "menus/announcements.h"
#include "menus/currency_windows.h"
#include "menus/menu.h"
#include "menus/screen_parts.h"
#include "menus/stage_shortcut.h"
#include "menus/thumbnails.h"
#include "scenes/missions/claim_popup.h"

namespace tulvex::missions {
namespace {

using api::MissionEntry;
using api::MissionKind;

constexpr double kRowPitch = 70, kTextLeft = 93.125, kTextRight = 288.125;
// Daily mission keys and the scenes in which they are fulfilled. Several keys may share a scene,
// but a key stands here once, so that a tap sets one view.
constexpr std::pair<std::string_view, const char*> kDailyScenes[] = {
    {"gachaCnt", "mode_gacha"},    {"trialCnt", "mode_trial"},     {"timeriftCnt", "mode_exgate"},
    {"arenaCnt", "mode_arena"},    {"crusadeCnt", "mode_crusade"}, {"campClear", "mode_map"},
    {"eliteClear", "mode_map"},    {"skillCnt", "mode_hero"},      {"improveCnt", "mode_eqimp"},
    {"mercenaryCnt", "mode_guild"}};

std::string progressOf(const MissionEntry& mission) {
  const bool oneStage =
      mission.max == 1 && (mission.type == "chapter" || mission.type == "eliteGem" || mission.type == "eliteHero");
  // Both numbers have to be present: 3 of 10 gives "3/10". A mission about a single stage shows
  // nothing, as "0/1" would tell little. Only without such a pair do the days left, and then the
  // unbought state, get their turn.
  if (mission.now && mission.max) return oneStage ? "" : fmt::format("{}/{}", *mission.now, *mission.max);
  if (mission.lastday) return fmt::format("残り{}日", *mission.lastday);
  return mission.flag == -1 ? "未購入" : "";
}

/// The missions and the daily missions, which differ in little but their source.
class MissionsScene : public Scene {
 public:
  MissionsScene(Group& camera, App& owner, MissionKind kind) : Scene(camera, owner), kind_(kind) {}

  void init(const Post&) override {
    app.gm.BUTTONCASE = folder();
    setupBackKey(app, "mode_home");
    setImage(this, "image/ui/general/base.png", 160, 230);
    makeGeneralWindow(this, 160, 240, 300, 350, {.fill = kBlack});
    // Added before the title bar and the popup layer, and filled later, so that the rows keep
    // their place beneath both however often they are rebuilt.
    listLayer_ = addGroup();
    makeTitleBar(this, daily() ? "デイリーミッション" : "ミッション", 60);
    makeHelpButton(app, this, 20, 55, daily() ? "dailyevent" : "quest");
    popupLayer_ = addGroup();
    check();
    // Which missions are still to be claimed is the server's own: after a claim whose list was not read again, it is
    // drawn again once a read gets through.
    app.server.onReread(this, Change::Records, [this](Changes) { checkQuietly(); });
  }

  void final() override { app.gm.BUTTONCASE = ""; }

 private:
  bool daily() const { return kind_ == MissionKind::Daily; }
  std::string folder() const { return daily() ? "daily" : "quest"; }

  void check() {
    // Closing the popup is done here: its close action is this very read, which clears the layer
    // first.
    popupLayer_->clear();
    api::missions(app.server, kind_, ifLive([this](const std::vector<MissionEntry>& list) { makeList(list); }));
  }

  void checkQuietly() {
    api::missionsQuietly(app.server, kind_, ifLive([this](const Answer<std::vector<MissionEntry>>& list) {
                           // A failed read leaves the rows on show as they are.
                           if (list) makeList(*list);
                         }));
  }

  void makeList(std::vector<MissionEntry> list) {
    // Puts the claimable missions first and keeps the server's order within both parts. The list
    // is taken by value so that it can be reordered here.
    std::ranges::stable_partition(list, [](const MissionEntry& mission) { return mission.flag == 1; });
    // After the partition the first entry tells whether anything is claimable. The badge is only
    // ever taken off here, not put on.
    if (list.empty() || list.front().flag != 1) setBadge(app, daily() ? MissionTab::Daily : MissionTab::Quest, false);
    listLayer_->clear();
    // Ten missions give a height of 6 * 70 - 30 = 390. ssize is signed, so a short list gives a
    // negative height, -100 for three, and not a huge one from wrapping round.
    const auto view = listLayer_->add<ScrollView>(ScrollOptions{.control = Box::around({160, 240}, {320, 330}),
                                                                .height = (std::ssize(list) - 4) * kRowPitch - 30,
                                                                .scroll = ScrollBar{.x = 14}});
    for (double y = 120; const MissionEntry& mission : list)
      drawRow(view->content->addGroup().at(0, std::exchange(y, y + kRowPitch)), mission);
  }

  void drawRow(Parent row, const MissionEntry& mission) {
    const auto base = setImage(row, "image/ui/" + folder() + "/event_base.png", 160, 0);
    setImage(row, "image/ui/" + folder() + "/event_title_base.png", 191, -17);
    // Drawn before the name, whose width depends on where this right-aligned text begins: progress
    // starting at 250 leaves the name 250 - 93.125 - 4 = 152.875.
    const auto progress = drawText(row, progressOf(mission), {}).rightAt(kTextRight, -17);
    fitWidth(flexibleLengthText(row, mission.name, {.size = 13.5}, 38).leftAt(kTextLeft, -17),
             progress->bounds().x - kTextLeft - 4);
    drawPicture(row, mission);
    flexibleLengthText(row, mission.info, {.size = 11, .color = kBlack}, 53).leftAt(kTextLeft, 4);
    drawRewards(row, mission.reward);
    // Compares the text that progressOf chose, so the purchase button appears exactly where the
    // row says that it is unbought. The wording has to stay the same in both places.
    if (progress->text() == "未購入")
      makeGeneralButton(row, "image/ui/general/button_104x61.png", 252, 13, "購入", {.fontSize = 14, .xScale = 0.8});

    // A claimable mission takes the tap for the claim, and its shortcut is not offered. The
    // handler copies the key, since the list entry is gone once the rows are drawn.
    if (mission.flag == 1) {
      flashing(base);
      flashing(setImage(row, "image/ui/general/clearmark.png", 60, 0).rotated(-20));
      base->onTap([this, key = mission.key] { claim(key); });
    } else if (const Action shortcut = shortcutOf(mission)) {
      onClick(app.ui, base, shortcut);
    }
  }

  void drawPicture(Parent row, const MissionEntry& mission) {
    // A hero to be collected is shown by its own thumbnail; without a target the row falls back to
    // the general "drop" picture below.
    if (mission.type == "eliteHero" && mission.target != 0)
      return void(makeItemThum(row, app, mission.target).at(60, 0));
    // The mixed branches make a temporary string, which the reference keeps alive to the end of
    // the function.
    const std::string& name = daily() ? mission.key : mission.type == "eliteHero" ? "drop" : mission.type;
    setImage(row, fmt::format("image/document/{}/{}.png", folder(), name)).at(60, 0).stretched(50, 50);
  }

  void drawRewards(Parent row, const std::vector<api::MissionReward>& rewards) {
    constexpr double kLine = 22.5;
    drawText(row, "報酬：", {.size = 11, .color = kBlack}).leftAt(kTextLeft, kLine);
    // The running right edge of the line. The first icon starts at 126; if it ends at 146, its
    // quantity starts at 148, and the next icon 5 past the end of that text.
    double right = 121;
    for (const api::MissionReward& reward : rewards) {
      // The two kinds of picture have different types, so the thumbnail is converted to let both
      // branches agree.
      const Ref<Node> icon = reward.isItem()
                                 ? Ref<Node>(makeItemThum(row, app, reward.no).scaled(0.32))
                                 : setImage(row, currencyIcon(reward)).scaled(reward.t == "exp" ? 0.4 : 0.33);
      right = icon.leftAt(right + 5, kLine)->bounds().right();
      right = drawText(row, fmt::format("x{}", reward.qty), {.size = 10, .outline = Outline::Full})
                  .leftAt(right + 2, kLine)
                  ->bounds()
                  .right();
    }
  }

  /// Empty for a row that takes no tap.
  Action shortcutOf(const MissionEntry& mission) {
    const std::string& key = mission.key;
    if (!daily()) return mission.campno == 0 ? Action{} : [this, stage = mission.campno] { goToStage(app, stage); };
    if (key == "goldCnt") return [this] { makeGoldChargeView(app, ifLive([this] { check(); })); };
    // Has to come before the next line, which makes ticket rows untappable: an unbought monthly
    // ticket leads to the purchase, a bought one nowhere.
    if (key == "monthlyTicket" && mission.flag == -1) return [this] { makeGemChargeView(app); };
    if (contains(key, "stamina") || key == "monthlyTicket" || key == "yearTicket" || key == "raidTicket") return {};
    // The key is copied into the action, which outlives the list entry. A key missing from the
    // table still gets an action, but one that changes nothing.
    return [this, key] {
      for (const auto& [counted, scene] : kDailyScenes) {
        if (counted == key) app.gm.setView(scene);
      }
    };
  }

  void claim(const std::string& key) {
    app.sound.play("sound/ok.wav");
    api::claimMission(
        app.server, kind_, key,
        [this, visit = visit(), before = app.local.itemCounts()](const api::MissionClaim& claim) {
          Reward reward{.heroPrizes = claim.knownHeroes, .joinedHeroes = claim.newHeroes, .before = before};
          for (const api::MissionReward& part : claim.reward) {
            if (part.isItem()) reward.items.push_back({part.no, part.qty});
          }
          // The reward, the level-up and the top bar are dealt with before the visit is checked,
          // so that leaving the screen early loses none of them. Only the drawing below needs the
          // screen.
          const RewardNews news = storeReward(app, reward);
          if (claim.levelup) applyLevelUp(app, *claim.levelup);
          setTopValue(app);
          if (!visit) return;
          // The heroes passed on are those that storeReward found to be new, not the claim's own
          // list.
          makeReceiveView(app, popupLayer_, kind_, claim, news.newHeroes, [this] { check(); });
          // The list behind the popup is the server's from now on, the claimed mission and those that the reward
          // fulfilled too, even while the popup stays open.
          checkQuietly();
        },
        [this, visit = visit()] {
          // The reward may have been given all the same: the list shows whether it is still to be claimed.
          if (visit) check();
        });
  }

  MissionKind kind_;
  Ref<Group> listLayer_, popupLayer_;
};

}  // namespace
}  // namespace tulvex::missions

namespace tulvex::scenes {

Ref<Scene> mode_quest(Group& camera, App& app) {
  return camera.add<missions::MissionsScene>(app, api::MissionKind::Quest);
}
Ref<Scene> mode_daily(Group& camera, App& app) {
  return camera.add<missions::MissionsScene>(app, api::MissionKind::Daily);
}

}  // namespace tulvex::scenes
