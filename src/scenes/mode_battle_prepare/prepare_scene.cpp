/*
 * Runs the screen on which one stage's card is fetched, shown and acted on. `init` keeps the post
 * and asks for the card; `show` redraws it and gives its buttons callbacks that lead back into the
 * scene. `start` checks the player and moves on to the party screen, while `raidFunc` spends
 * skips. After skips or bought plays the card is requested anew, so the counts drawn come from the
 * server. Reply handlers test `visit` before they touch the scene, which may have been left by
 * then.
 */
#include "app/posts/map_post.h"
#include "app/posts/party_post.h"
#include "menus/announcements.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "scenes/mode_battle_prepare/buy_back.h"
#include "scenes/mode_battle_prepare/skips.h"
#include "scenes/mode_battle_prepare/stage_card.h"
#include "ui/toolkit.h"

namespace tulvex::prepare {
namespace {

constexpr int kStarsToSkip = 3;
constexpr int kMerchantStep = 200;

/// The scene that lists a kind's stages, and the party that fights them.
struct Road {
  const char* back;
  PartyKind party;
};

// Kinds without a case of their own take the campaign's road, so a new kind needs a case here if
// it has its own list or party.
Road roadOf(BattleKind kind) {
  switch (kind) {
    case BattleKind::trial: return {"mode_trial", PartyKind::trial};
    case BattleKind::timeRift: return {"mode_exgate", PartyKind::timeRift};
    case BattleKind::guildDefense: return {"mode_guild", PartyKind::guildDefense};
    default: return {"mode_map", PartyKind::campaign};
  }
}

const char* defenseRefusal(const Answer<api::StageCard>& answer) {
  if (answer.is("no start")) return "開戦中ではありません";
  if (answer.is("finish")) return "既に勝敗がついています";
  if (answer.is("no data")) return "データがありません";
  return answer.is("dead") ? "他のプレイヤーによって倒されました" : "通信エラーが発生しました";
}

// Turns the reply into one reward: the drops of all skips plus a negative row for the tickets
// spent, so 3 skips add {kSkipTicketNo, -3}. It touches only `app`, which lets it run after the
// scene is gone.
RewardNews storeSkips(App& app, const api::SkipReply& reply, int times, const ItemCounts& before) {
  Reward reward{.souls = reply.DSoul, .before = before};
  for (const api::SkipResult& skip : reply.list) {
    reward.items.insert(reward.items.end(), skip.drop.begin(), skip.drop.end());
  }
  reward.items.push_back({kSkipTicketNo, -times});
  if (reply.levelup) applyLevelUp(app, *reply.levelup);
  if (reply.rareShop) app.local.armTutorial(kMerchantStep);
  setTopValue(app);
  return storeReward(app, reward);
}

/// One stage's card, from which the stage is started or skipped.
class PrepareScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override {
    post_ = post.get<PreparePost>();
    if (post_.mapstageno) reopenStageListOnReturn();
    setupBackKey(app, roadOf(post_.kind).back);
    setImage(this, "image/ui/general/base.png", 160, 240);
    for (Ref<Group>* group : {&cardGroup, &countGroup, &resultGroup, &labelGroup, &popupGroup}) *group = addGroup();
    post_.kind == BattleKind::guildDefense ? requestDefenseCard() : requestCard();
  }

 private:
  // Edits the front history entry so that going back opens the map at this stage's list. Any other
  // view at the front is left alone, because its post is not a MapPost.
  void reopenStageListOnReturn() {
    auto& history = app.gm.BACKMODEDATA;
    if (!history || history->empty() || history->front().view != "mode_map") return;
    MapPost map = history->front().post.get<MapPost>();
    map.viewStage = post_.mapstageno;
    history->front().post = map;
  }

  void requestCard() {
    api::stageCard(app.server, post_, ifLive([this](const api::StageCard& card) { show(card); }));
  }

  void requestDefenseCard() {
    app.gm.loading.playFunc();
    api::guildDefenseCard(app.server, post_.stage,
                          [this, &app = app, visit = visit()](const Answer<api::StageCard>& card) {
                            // Stopped before the `visit` test: the loading display belongs to
                            // `app.gm`, and would keep running if the player had left.
                            app.gm.loading.stopFunc();
                            if (!visit) return;
                            if (card) return show(*card);
                            makeNoticeWindow(app.ui, defenseRefusal(card));
                            returnToGuild();
                          });
  }

  /// The refusal may come while this scene is still sliding in, when no other can be asked for.
  void returnToGuild() {
    if (app.gm.isChanging()) {
      after(kFrameMs, [this] { returnToGuild(); });
    } else {
      app.gm.setView("mode_guild");
    }
  }

  void show(const api::StageCard& card) {
    // `start` and `raidFunc` send `post_.stage`, so it must hold the number the server put on the
    // card, as must a later `requestCard`.
    post_.stage = card.stageno;
    post_.mini = false;
    // `resultGroup` is not cleared here: `raidFunc` requests the card and then opens the results,
    // which must survive the redraw.
    cardGroup->clear();
    labelGroup->clear();
    const bool campaign = post_.kind == BattleKind::campaign;
    drawStageCard(cardGroup, labelGroup, app, card, campaign,
                  {.start = [this, card] { start(card); },
                   .buyPlays = [this, card] { offerPlays(popupGroup, app, card, [this] { requestCard(); }); }});
    if (campaign && card.star >= kStarsToSkip && !card.isCompact()) {
      drawSkipPanel(cardGroup, countGroup, app, card, [this](int times) { raidFunc(times); });
    }
  }

  void start(const api::StageCard& card) {
    if (card.stamina > app.player.STAMINA) return makeNoticeWindow(app.ui, "スタミナが足りません");
    if (card.isPlayedOut()) return makeNoticeWindow(app.ui, "ハードステージは1日3回までです");
    // Trials and time rifts skip the team level check; the checks above hold for every kind.
    const bool isGate = post_.kind == BattleKind::trial || post_.kind == BattleKind::timeRift;
    if (!isGate && card.level > app.player.LEVEL) {
      return makeNoticeWindow(app.ui, fmt::format("このステージはチームレベル{}で\n開放されます", card.level),
                              {280, 40});
    }
    app.gm.setView("mode_set_party", PartyPost{roadOf(post_.kind).party, post_.stage, card.heroNG, post_.rules},
                   Transition::Right);
  }

  void raidFunc(int times) {
    // The item counts in `before` are captured as the request is made, so they predate the reward.
    api::skipStage(
        app.server, post_.stage, times,
        [this, &app = app, visit = visit(), times, before = app.local.itemCounts()](const api::SkipReply& reply) {
          // Stored ahead of the `visit` test, so the earnings reach the player's state even if the
          // scene has been left.
          const RewardNews news = storeSkips(app, reply, times, before);
          if (!visit) return;
          announceInTurn(app, news.soulAnnouncements);
          requestCard();
          makeSkipResultView(resultGroup, app, reply);
        },
        // The plays may have been made all the same: the card shows those left.
        [this, visit = visit()] {
          if (visit) requestCard();
        });
  }

  PreparePost post_;
  Ref<Group> cardGroup, countGroup, resultGroup, labelGroup, popupGroup;
};

}  // namespace
}  // namespace tulvex::prepare

namespace tulvex::scenes {

Ref<Scene> mode_battle_prepare(Group& camera, App& app) { return camera.add<prepare::PrepareScene>(app); }

}  // namespace tulvex::scenes
