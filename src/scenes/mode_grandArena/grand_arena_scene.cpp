/*
 * Draws the front screen of the grand arena from a single status reply and leads on to the teams,
 * opponents, ranking, replays and shop. Both reloads ask for the same status and end in
 * makeGrandFrontView(); they differ in how a lost read is handled and in which layers they clear.
 * The front, the opponents, the popups and the cool-down have a layer each, so one can be redrawn
 * while another stays open. Buying battles, the end of a cool-down and a collection with an
 * unknown outcome all lead back to a reload.
 */
#include "app/posts/grand_party_post.h"
#include "app/posts/ranking_post.h"
#include "app/posts/shop_post.h"
#include "menus/arena/battle_count.h"
#include "menus/arena/player_detail.h"
#include "menus/arena/replay_list.h"
#include "menus/help_view.h"
#include "menus/menu.h"
#include "scenes/mode_grandArena/opponent_picker.h"

namespace tulvex::scenes {
namespace {

using namespace arena;

constexpr const char* kCoinIcon = "image/ui/general/icon_grandCoin.png";
constexpr Color kYellow{255, 255, 0};
constexpr TextStyle kAmount{.size = 14, .color = {255, 0, 0}, .outline = Outline::FullWhite};

Ref<Image> part(Parent parent, std::string_view name, double x, double y) {
  return setImage(parent, fmt::format("image/ui/grandArena/{}.png", name), x, y);
}

/// The grand arena: the player's three defence teams, rank and coins.
class GrandArenaScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    app.gm.BUTTONCASE = "grandArena";
    setupBackKey(app, "mode_home");
    setImage(this, "image/ui/general/base.png", 160, 230);
    // The loop goes over pointers so that it fills the members themselves. The layers must exist
    // before the first reload, whose reply clears them.
    for (Ref<Group>* layer : {&bgGroup, &opponentGroup, &popupGroup, &cooldownGroup}) *layer = addGroup();
    // The battles left and the cool-down are the server's own: after a purchase whose re-read was lost, they are
    // drawn again once a read gets through.
    app.server.onReread(this, Change::Records, [this](Changes) { reloadQuietly(); });
    reloadGrandArena();
  }

  // Undoes what init() set, so the value does not carry over to the next scene.
  void final() override { app.gm.BUTTONCASE = ""; }

 private:
  /// The view stays until the new one comes, so that a read that is lost leaves no empty screen.
  void reloadGrandArena() {
    api::grandArenaStatus(app.server, awaitReply<api::GrandArenaStatus>(app, this, [this](const auto& status) {
                            // Clears the opponents and popups too, so whatever was open there
                            // closes when a full reload arrives.
                            for (const Ref<Group>& layer : {bgGroup, opponentGroup, popupGroup, cooldownGroup})
                              layer->clear();
                            makeGrandFrontView(status);
                          }));
  }

  /// Without the overlay or a notice: the request layer tries again while the read does not get through. An open
  /// purchase dialog belongs to the count drawn before and goes with it; the opponents and replays stay open.
  void reloadQuietly() {
    api::grandArenaStatus(app.server, ifLive([this](const Answer<api::GrandArenaStatus>& status) {
                            if (!status) return;
                            bgGroup->clear();
                            cooldownGroup->clear();
                            makeGrandFrontView(*status);
                          }));
  }

  // Expects bgGroup and cooldownGroup to be empty: it adds to them and clears nothing, so a second
  // call without clearing would draw everything twice.
  void makeGrandFrontView(const api::GrandArenaStatus& status) {
    drawRankAndButtons(status.gmyrank);
    drawDefence(status);
    drawBattles(status.allowance);
    drawRewards(status);
    // Drawn last so that the frame lies over the edges of the parts before it.
    part(bgGroup, "frame", 160, 230);
  }

  void drawRankAndButtons(int rank) {
    part(bgGroup, "myrankbase", 68, 74);
    drawText(bgGroup, "マイランク", {.size = 11}).at(68, 57);
    drawRank(bgGroup, rank, 20, 0.7).at(68, 83);
    const auto button = [this](double x, double y, const char* label, Action action) {
      onClick(app.ui, makeGeneralButton(bgGroup, "image/ui/general/button_123x55.png", x, y, label, {11, 0.7, 0.5}),
              std::move(action));
    };
    button(174, 59, "ルール", [this] { makeHelpView(app, "grandarena"); });
    button(264, 59, "ランキング", [this] { app.gm.setView("mode_ranking", RankingPost{"garena"}); });
    button(174, 89, "リプレイ", [this] { openReplayList(popupGroup, app, api::League::Grand); });
    button(264, 89, "大闘技場商店", [this] { app.gm.setView("mode_shop", ShopPost{"grandArena"}); });
  }

  void drawDefence(const api::GrandArenaStatus& status) {
    part(bgGroup, "unitselectionback", 160, 205);
    // The handler keeps its own copy of the post, as `status` is gone by the time of the tap.
    const GrandPartyPost post{.party = status.garenaParty, .ds = status.garenaPartyDS};
    onClick(app.ui, makeGeneralButton(bgGroup, "image/ui/general/button_120x40.png", 270, 121, "設定"),
            [this, post] { app.gm.setView("mode_set_grandparty", post, Transition::Left); });
    std::vector<std::string> teams = split(status.garenaParty, "/");
    // Makes sure that teams[i] exists for each row. A party string with a single "/" gives two
    // teams, and the third becomes an empty string; teams beyond kGrandTeams are dropped.
    teams.resize(kGrandTeams);
    for (size_t i = 0; i < kGrandTeams; ++i) {
      // The rows stand at y 161, 217 and 273.
      const double y = 161 + 56.0 * i;
      part(bgGroup, "unitbase", 180, y);
      part(bgGroup, fmt::format("team{}", i + 1), 34, y).scaled(0.42);
      drawOwnTeam(bgGroup, app, splitNumbers(teams[i]), {82, y}, 49, 48);
    }
  }

  void drawBattles(const api::Allowance& allowance) {
    // One action serves the purchase, the end of the cool-down and the re-read, since each of them
    // changes what the server would report.
    const Action reload = [this] { reloadGrandArena(); };
    const auto count = bgGroup->add<BattleCount>(app, allowance,
                                                 BattleCount::Options{.league = api::League::Grand,
                                                                      .count = {54, 336},
                                                                      .refill = {255, 329},
                                                                      .cooldown = {158, 315},
                                                                      .cooldownGroup = cooldownGroup,
                                                                      .onBought = reload,
                                                                      .onCooledDown = reload,
                                                                      .reread = reload});
    // Without battles there is no button to the opponents. The count has to be added first,
    // because it is what answers this and the cool-down question below.
    if (!count->hasBattles()) return;
    const auto look =
        makeGeneralButton(bgGroup, "image/ui/general/button_178x80.png", 264, 329, "相手を見る", {13, 0.5});
    look->setGreyed(count->isCoolingDown());
    // `waits` is fixed when the button is drawn. It does not go stale at the end of the cool-down,
    // since onCooledDown reloads the screen and draws a new button. Until then the greyed button
    // answers a tap with a notice.
    onClick(app.ui, look, [this, waits = count->isCoolingDown()] {
      waits ? makeNoticeWindow(app.ui, "クールダウン中です")
            : grand_arena::makeOpponentSelectView(opponentGroup, popupGroup, app);
    });
  }

  void drawRewards(const api::GrandArenaStatus& status) {
    setImage(bgGroup, "image/ui/general/line.png", 160, 356).scaled(0.64, 0.5);
    drawText(bgGroup, "ランク報酬", {}).leftAt(18, 371);
    setImageOfWidth(bgGroup, kCoinIcon, 24).at(30, 397);
    drawText(bgGroup, fmt::format("{}/時間", status.fee), kAmount).leftAt(46, 397);
    drawText(bgGroup, "受け取り可能な報酬", {}).leftAt(140, 369);
    setImageOfWidth(bgGroup, kCoinIcon, 24).at(152, 397);
    // Kept in a member because collectCoins() sets it to 0 without drawing the screen again; each
    // redraw replaces it.
    coinNum = drawText(bgGroup, std::to_string(status.coin), kAmount).leftAt(168, 397);
    onClick(app.ui, makeGeneralButton(bgGroup, "image/ui/general/button_148x68.png", 268, 397, "受け取る", {12, 0.5}),
            [this] { collectCoins(); });
  }

  void collectCoins() {
    app.gm.loading.playFunc();
    api::collectGrandCoins(app.server, [this, visit = visit()](const Answer<int64_t>& coins) {
      // The overlay belongs to the app and not to this scene, so it must stop even when the visit
      // is over. Everything after the next line touches the scene.
      app.gm.loading.stopFunc();
      if (!visit) return;
      // Three outcomes, and their order matters. A failed request leaves open whether the coins
      // were collected, so the status is read again. An answer without a value that did not fail
      // means there was nothing to collect. Otherwise the value is the number of coins received.
      if (coins.failed()) {
        // The coins may have been collected all the same.
        showRequestFailed(app);
        return reloadGrandArena();
      }
      if (!coins) return makeNoticeWindow(app.ui, "受け取り可能な報酬がありません");
      app.sound.play("sound/sell.wav");
      // The shown amount is now collected, so it is set to 0 here instead of asking for the status
      // again.
      coinNum->setText("0");
      makeCoinRewardView(*coins);
    });
  }

  void makeCoinRewardView(int64_t coins) {
    const Action close = [this] { popupGroup->clear(); };
    // Empties the popup layer before drawing, so the reward does not land on top of another popup.
    // The shade and the OK button use the same action later.
    close();
    makeContentShade(popupGroup)->onTap(close);
    newRect(popupGroup, 0, 0, 246, 129, {10, 10, 10}).at(160, 225);
    part(popupGroup, "r_frame", 160, 225);
    drawText(popupGroup, "大闘技場報酬", {.size = 15, .color = kYellow}).at(160, 181);
    part(popupGroup, "coin_base", 160, 216);
    drawText(popupGroup, "大闘技場コイン", {}).leftAt(65, 216);
    setImageOfWidth(popupGroup, kCoinIcon, 24).at(180, 216);
    drawText(popupGroup, std::to_string(coins), {.size = 14, .color = kYellow}).leftAt(198, 216);
    onClick(app.ui, makeGeneralButton(popupGroup, "image/ui/general/button_178x80.png", 160, 260, "OK", {14, 0.45}),
            close);
  }

  Ref<Group> bgGroup, opponentGroup, popupGroup, cooldownGroup;
  Ref<Text> coinNum;
};

}  // namespace

Ref<Scene> mode_grandArena(Group& camera, App& app) { return camera.add<GrandArenaScene>(app); }

}  // namespace tulvex::scenes
