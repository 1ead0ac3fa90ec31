/*
 * Shows the player's defence party, rank and remaining battles beside a list of opponents to
 * fight. A status read feeds makeFrontView, which rebuilds the whole front; asking for other
 * opponents goes to makeEnemyList alone and leaves the rest standing. Each list drawn ends in
 * showTutorial, which looks for the first armed hint. fight consults count_ before it opens the
 * party screen, so makeFrontView makes count_ before the cards.
 */
#include <algorithm>

#include "app/posts/party_post.h"
#include "app/posts/ranking_post.h"
#include "app/posts/shop_post.h"
#include "menus/arena/battle_count.h"
#include "menus/arena/player_detail.h"
#include "menus/arena/replay_list.h"
#include "menus/help_view.h"
#include "menus/menu.h"

namespace tulvex::scenes {
namespace {

using namespace arena;
using Opponents = std::vector<api::Contender>;

// The numbers have to stay consecutive and in the order of the tutorial, as ending one step arms
// the step numbered one higher.
constexpr int kDefenceStep = 1001, kFightStep = 1002, kShopStep = 1003;
// Shared by the card's button and the tutorial hint, so that the hint still points at the button
// when it is moved.
constexpr Point kFightButton{40, 17.5};  // from its card's centre

// Cards stand 77 apart: indexes 0, 1 and 2 are centred at 225, 302 and 379.
Point cardCenter(size_t index) { return {220, 225 + 77.0 * index}; }

/// The arena: the player's defence party and rank, and the opponents on offer.
class ArenaScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    app.gm.BUTTONCASE = "arena";
    setupBackKey(app, "mode_home");
    setImage(this, "image/ui/arena/frame.png", 160, 230);
    makeGeneralWindow(this, 160, 230, 315, 382.5, {.fill = {0, 0, 0, 0}});
    setImage(this, "image/ui/arena/emblem.png", 65, 300);
    // Added in this order so that the cool-down dialog and the popups lie above the details, which
    // are redrawn beneath them.
    for (Ref<Group>* layer : {&detailGroup, &cooldownGroup, &popupGroup}) *layer = addGroup();
    tuto = tutoInit(this);
    // The battles left and the cool-down are the server's own: after a purchase whose re-read was lost, they are
    // drawn again once a read gets through.
    app.server.onReread(this, Change::Records, [this](Changes) { loadQuietly(); });
    load();
  }

 private:
  void load() {
    api::arenaStatus(app.server,
                     awaitReply<api::ArenaStatus>(app, this, [this](const auto& status) { makeFrontView(status); }));
  }

  /// Without the overlay or a notice: the request layer tries again while the read does not get through.
  void loadQuietly() {
    api::arenaStatus(app.server, ifLive([this](const Answer<api::ArenaStatus>& status) {
                       // A failed read changes nothing on show; the front stays as the last good
                       // status drew it.
                       if (status) makeFrontView(*status);
                     }));
  }

  Ref<GeneralButton> button(const char* picture, double x, double y, const char* label, double fontSize = 12) {
    // The parent is detailGroup, so the buttons go with each redraw of the front and have to be
    // made again there.
    const auto made =
        makeGeneralButton(detailGroup, fmt::format("image/ui/arena/{}.png", picture), x, y, label, {fontSize, 0.5});
    // Labels differ in length while the picture's width is fixed: the text is fitted to it with 7
    // units to spare.
    fitWidth(made->label, made->picture->bounds().width - 7);
    return made;
  }

  /// The step on show ends before the screen is left.
  void leaveFor(const char* scene, Post post, std::optional<Transition> how = {}) {
    tuto->dismiss(0);
    app.gm.setView(scene, std::move(post), how);
  }

  void makeFrontView(const api::ArenaStatus& status) {
    // A purchase dialog still open belongs to the count drawn before, and offers what may no longer be on offer.
    cooldownGroup->clear();
    detailGroup->clear();
    // A group of its own inside detailGroup: cleared alone when the opponents change, and removed
    // with the rest when the whole front is redrawn.
    enemy = detailGroup->addGroup();
    drawDefence(status.party);
    drawRankBlock(status);
    button("renew", 68, 380, "対戦相手変更")->onTap([this] {
      api::arenaRefresh(app.server,
                        awaitReply<Opponents>(app, this, [this](const Opponents& list) { makeEnemyList(list); }));
    });
    // Both callbacks read the status again, so the count, the cool-down and the opponents are
    // replaced together by what the server says.
    count_ = detailGroup->add<BattleCount>(app, status.allowance,
                                           BattleCount::Options{.count = {68, 240},
                                                                .refill = {68, 272},
                                                                .cooldown = {68, 312},
                                                                .cooldownGroup = cooldownGroup,
                                                                .onCooledDown = [this] { load(); },
                                                                .reread = [this] { load(); }});
    makeEnemyList(status.list);
  }

  void drawDefence(const std::vector<int>& party) {
    drawOwnTeam(detailGroup, app, party, {40, 75}, 60, 50);
    int64_t power = 0;
    // Counts no more than kTeamSize heroes, and one that is not in the local roster adds 0 to the
    // power.
    for (size_t i = 0; i < std::min(party.size(), kTeamSize); ++i)
      power += app.local.hero(party[i]).value_or(HeroRow{}).power;
    drawText(detailGroup, "防衛パーティー", {}).leftAt(18, 116);
    drawText(detailGroup, fmt::format("パワー：{}", power), {}).leftAt(130, 116);
    button("setting_select", 280, 115, "設定")->onTap([this] {
      leaveFor("mode_set_party", PartyPost{.stage_type = PartyKind::arenaDefense}, Transition::Left);
    });
  }

  void drawRankBlock(const api::ArenaStatus& status) {
    drawText(detailGroup, "マイランク", {}).at(62, 150);
    drawText(detailGroup, std::to_string(status.myrank), {.size = 30, .color = {255, 215, 90}}).at(62, 177);
    onClick(app.ui, button("myrank_select", 140, 160, "ルール", 10), [this] { makeHelpView(app, "arena"); });
    onClick(app.ui, button("myrank_select", 185, 160, "ランキング", 10),
            [this] { app.gm.setView("mode_ranking", RankingPost{"arena"}); });
    onClick(app.ui, button("myrank_select", 230, 160, "リプレイ", 10),
            [this] { openReplayList(popupGroup, app, api::League::Arena); });
    button("myrank_select2", 283, 160, "闘技場商店", 10)->onTap([this] { leaveFor("mode_shop", ShopPost{"arena"}); });
    if (status.replayLog) setImage(detailGroup, "image/ui/general/notice.png", 248, 145);
  }

  void makeEnemyList(const Opponents& list) {
    // The old cards go first, as this also runs on its own for a new choice of opponents.
    enemy->clear();
    for (size_t i = 0; i < list.size(); ++i) drawCard(enemy->addGroup().at(cardCenter(i)), list[i]);
    showTutorial(list.size());
  }

  void drawCard(Parent card, const api::Contender& opponent) {
    // The handlers copy mid, because the opponent belongs to a list that is gone by the time of a
    // tap.
    onClick(app.ui, setImage(card, "image/ui/arena/user_select.png", 0, 0), [this, mid = opponent.mid] {
      api::opponentDetail(app.server, mid, awaitPlayerDetail(popupGroup, app, {}));
    });
    drawNamedFace(card, opponent.face, 52).at(-52, -6);
    const TextStyle style{.size = 11, .color = kInk, .outline = Outline::None};
    // An opponent whose power the server did not give is shown with 0.
    for (const auto& [label, value, y] :
         {std::tuple{"ランク", opponent.rank, -23}, {"パワー", opponent.power.value_or(0), -7}}) {
      drawText(card, label, style).leftAt(-10, y);
      drawText(card, std::to_string(value), style).rightAt(78, y);
    }
    makeGeneralButton(card, "image/ui/general/button_120x40.png", kFightButton.x, kFightButton.y, "戦闘")
        ->onTap([this, mid = opponent.mid] { fight(mid); });
  }

  void fight(int64_t opponent) {
    // Comes before the checks, so the hint goes away even when the fight is then turned down.
    tuto->dismiss();
    // The cool-down is checked before the battles left, so when both stand in the way the player
    // reads about the cool-down.
    if (count_->isCoolingDown()) return makeNoticeWindow(app.ui, "クールダウン時間中です");
    if (!count_->hasBattles()) return makeNoticeWindow(app.ui, "本日の対戦回数を使いきりました");
    // The opponent's id travels in stage_no.
    app.gm.setView("mode_set_party", PartyPost{.stage_type = PartyKind::arena, .stage_no = opponent}, Transition::Left);
  }

  // Gives the text and place of a step's hint, or nothing when there is no card for the fight hint
  // to point at.
  std::optional<Hint> hintOf(int step, size_t cards) const {
    constexpr size_t kCardsInView = 3;
    if (step == kDefenceStep)
      return Hint{"まずは防衛パーティーを\n設定しましょう！", {280, 115}, {1.6, 1.2}, {160, 300}};
    if (step == kShopStep) {
      return Hint{"ランクに応じて毎日\n闘技場コインが配布されます。\nここでしか手に入らない\nアイテムもありますよ！",
                  {280, 160},
                  {1.6, 1},
                  {160, 260}};
    }
    if (cards == 0) return {};
    // Points at the last card in view: with five cards this is index 2, at 379 + 17.5 = 396.5;
    // with a single card it is 225 + 17.5 = 242.5.
    const double y = cardCenter(std::min(cards, kCardsInView) - 1).y + kFightButton.y;
    return Hint{"それでは対戦してみましょう！", {260, y}, {1.6, 1}, {160, 120}};
  }

  void showTutorial(size_t cards) {
    for (const int step : {kDefenceStep, kFightStep, kShopStep}) {
      if (!app.local.isTutorialArmed(step)) continue;
      std::optional<Hint> hint = hintOf(step, cards);
      // Ends the search rather than trying the next step, so the shop hint cannot overtake the
      // fight hint; the step stays armed for a later list.
      if (!hint) return;
      // Ending a hint arms the next step but does not show it: that happens when a list of
      // opponents is next drawn. The shop step is the last and arms nothing.
      hint->onEnd = [this, step] {
        app.local.finishTutorial(step);
        if (step != kShopStep) app.local.armTutorial(step + 1);
      };
      // The hint is copied into the delayed action, since the local one is gone when the delay of
      // 100 ends.
      enemy->after(100, [this, shown = *hint] { tuto->set(shown); });
      return;
    }
  }

  Ref<Group> detailGroup, enemy, cooldownGroup, popupGroup;
  Ref<BattleCount> count_;
  Ref<Spotlight> tuto;
};

}  // namespace

Ref<Scene> mode_arena(Group& camera, App& app) { return camera.add<ArenaScene>(app); }

}  // namespace tulvex::scenes
