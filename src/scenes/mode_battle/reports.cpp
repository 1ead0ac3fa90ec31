#include "scenes/mode_battle/reports.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/text.h"
#include "menus/announcements.h"
#include "menus/message_dialog.h"

namespace tulvex::battle_scene {
namespace {

constexpr int resultCountMax = 5;
constexpr int kFirstEquipmentStep = 1;

/// Uses a reply, also after the scene was left, and says whether it could.
using Accept = std::function<bool(const Reply&)>;

/// What settling a battle can change.
constexpr Changes kSettled =
    Change::Records | Change::Header | Change::Team | Change::Items | Change::Heroes | Change::Souls;

/// A report is a command of the request layer: every try goes with the same request id, so that the server settles
/// the battle once, and a try whose every attempt went unanswered is sent once more after what the battle changed has
/// been fetched again. Only then does the player hear of a failure, and a try from the prompt still keeps the id.
void reportTry(Session& session, const Query& query, const Accept& accept, int resultCount = 0) {
  App& app = session.app;
  const auto use = [&app, visit = session.scene.visit(), accept](const Reply& reply) {
    if (reply.failed() || reply.response == "MISS" || reply.response == "null" || !accept(reply)) return false;
    if (visit) app.gm.loading.stopFunc();
    return true;
  };
  const auto failed = [&session, &app, visit = session.scene.visit(), query, accept, resultCount](const Reply&) {
    if (!visit) return;
    app.gm.loading.stopFunc();
    const bool again = resultCount + 1 < resultCountMax;
    showMessage(app, again ? "ネットワークエラー" : "ネットワークエラー\n一度タイトルに戻ります",
                visit->ifLive([&session, &app, again, query, accept, resultCount] {
                  app.gm.loading.playFunc();
                  again ? reportTry(session, query, accept, resultCount + 1) : void(app.gm.setView("mode_title"));
                }));
  };
  app.server.command(app.server.address(session.kind.phpFile), query.text(), kSettled, use, failed);
}

void addUnitStates(Query& query, const battle::Fight& fight, std::string_view key, battle::Side side,
                   const std::vector<battle::CharaParams>& records) {
  for (int k = 1; const battle::CharaParams& record : records) {
    const battle::Condition state = fight.condition(side, record.dataIndex);
    query.add(fmt::format("{}{}", key, k++), fmt::format("{}-{}-{}", record.no, state.hp, state.energy));
  }
}

/// What the kind adds to a "t@clear".
Query withBookkeeping(Query query, const Session& session) {
  const battle::Fight& fight = *session.fight;
  if (session.is(BattleKind::crusade)) {
    addUnitStates(query, fight, "pt", battle::Side::Player, fight.lineup().playerList);
    addUnitStates(query, fight, "en", battle::Side::Enemy, fight.lineup().enemyList.front());
  } else if (session.is(BattleKind::guildDefense)) {
    double total = 0;
    for (const auto& [unit, damage] : fight.tally().damageStats.player) total += damage;
    query.add("dmg", numberText(total));
  } else if (session.kind.recorded) {
    query.add("random", fight.randomLog());
  }
  return query;
}

bool storeRankUp(App& app, const api::HeroRankUp& rise) {
  const bool owned = app.local.updateHero(rise.hero, [&](HeroRow& hero) {
    hero.rank = rise.rank;
    hero.power = rise.apower.value_or(hero.power);
  });
  if (owned) app.local.controllLocalItems(infoItemOf(rise.hero), -rise.useInfo);
  return owned;
}

void openSoulSlots(const Files& files, int count) {
  const auto held = toInteger(files.dataLoadSys("dragonSoulNum").value_or(""));
  if (held.value_or(0) < count) files.dataSaveSys("dragonSoulNum", std::to_string(count));
}

/// Arms what a campaign stage unlocks; true when that is the arena, for the first time.
bool unlockByStage(App& app, int64_t stage) {
  switch (stage) {
    case 14: app.local.armTutorial(10); break;
    case 17: return app.local.armTutorial(300);
    case 42:
      app.local.armTutorial(100);
      app.local.armTutorial(101);
      break;
    case 171: openSoulSlots(app.files, 1); break;
    case 256: openSoulSlots(app.files, 2); break;
    default: break;
  }
  return false;
}

/// `before` are the item counts from when the win was first reported: a report tried again after its replies were lost
/// may bring the server's first reply, whose drops the items read meanwhile hold already.
Win storeWin(App& app, const BattlePost& post, api::ClearReply reply, const std::map<int, int>& drops,
             const ItemCounts& before) {
  constexpr int kMerchantStep = 200;
  for (const auto& [no, qty] : drops) reply.reward.items.push_back({no, qty});
  reply.reward.before = before;
  Win win{.news = storeReward(app, reply.reward)};
  if (reply.levelup) applyLevelUp(app, *reply.levelup);
  api::storeGrowth(app.local, reply.herolv);
  if (reply.heroRankUp && !storeRankUp(app, *reply.heroRankUp)) reply.heroRankUp.reset();
  if (reply.rareShop) app.local.armTutorial(kMerchantStep);
  win.arenaOpened = post.mode == BattleKind::campaign && unlockByStage(app, post.cid);
  win.reply = std::move(reply);
  return win;
}

}  // namespace

void clearCheck(Session& session, std::function<void(const Win&)> onDone) {
  const battle::Tally& tally = session.fight->tally();
  const int grade = std::max(tally.clearGrade, 1);
  const Query query = api::clearQuery(session.app.server, session.post.cid, tally.killCount, tally.itemCount, grade);
  reportTry(
      session, withBookkeeping(query, session),
      [&session, grade, drops = tally.itemCount, before = session.app.local.itemCounts(),
       onDone = session.scene.ifLive(std::move(onDone))](const Reply& reply) {
        const auto clear = tryRead(reply, api::readClearReply);
        if (!clear) return false;
        if (session.is(BattleKind::grandArena)) session.nextArenaWave = clear->next;
        Win win = storeWin(session.app, session.post, *clear, drops, before);
        win.clearGrade = grade;
        onDone(win);
        return true;
      });
}

void reportDefeat(Session& session, Action onDone) {
  const Server& server = session.app.server;
  const auto accept = [&session, onDone = session.scene.ifLive(onDone)](const Reply& reply) {
    if (session.is(BattleKind::grandArena)) {
      if (!reply.isContainer()) return false;
      session.nextArenaWave = reply["next"].maybeInt();
    }
    onDone();
    return true;
  };
  if (session.kind.recorded) {
    Query query = server.query("t", "lose").add("eid", session.post.cid).add("lid", session.briefing.arenaReplayID);
    reportTry(session, query.add("random", session.fight->randomLog()), accept);
  } else if (session.is(BattleKind::crusade) || session.is(BattleKind::guildDefense)) {
    reportTry(session, withBookkeeping(api::emptyClearQuery(server, session.post.cid), session), accept);
  } else {
    onDone();
  }
}

void loseEventCheck(Session& session, Action onDone) {
  reportTry(session, session.app.server.query("t", "loseEV").add("cid", session.post.cid),
            [&session, onDone = session.scene.ifLive(std::move(onDone))](const Reply& reply) {
              if (reply.response.empty()) return false;
              if (session.rules() == battle::kRulesDragon) session.app.local.armTutorial(kFirstEquipmentStep);
              onDone();
              return true;
            });
}

void uploadReplay(Session& session) {
  Server& server = session.app.server;
  const bool grand = session.is(BattleKind::grandArena);
  Query query = server.query("t", "set").add("id", session.briefing.arenaReplayID);
  query.add("data", escape(battle::replayUnits(session.fight->lineup()).dump())).add("type", grand ? 1 : 0);
  if (grand) query.add("wave", session.post.wave);
  server.command(
      server.address("arena_replay.php"), query.text(), Change::Records,
      [](const Reply& reply) { return !reply.failed(); }, [](const Reply&) {});
}

}  // namespace tulvex::battle_scene
