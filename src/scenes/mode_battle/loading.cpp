/*
 * Gathers what a battle needs before it can start. loadBattle adds a Loader to the scene, which
 * sends the start request; the reply gives the settings and either a replay's complete lineup or
 * the waves. For waves, each fighter is asked for separately and written into a slot made
 * beforehand, while awaited_ counts the replies still due. The Loader ends in finish or fail, and
 * both remove it before calling out. demoBriefing makes its briefing from a bundled file instead.
 */
#include "scenes/mode_battle/loading.h"

#include "app/app.h"
#include "core/text.h"
#include "scenes/mode_battle/kinds.h"

namespace tulvex::battle_scene {
namespace {

using battle::CharaParams;
using battle::EnemyEntry;

constexpr int kRulesFirstSteps = 98;
constexpr int kRulesDemo = 50;

// What the start reply holds. The waves only name the enemies, whose records are still to be
// fetched; replayUnits stays empty if no replay could be read.
struct StartReply {
  Briefing briefing;
  std::vector<std::vector<EnemyEntry>> waves;
  int heroAdd = 0;
  std::optional<battle::Lineup> replayUnits;
};

battle::FightSetup setupOf(const KindRules& kind) {
  return {.autoFlag = kind.autoFlag,
          .autoLock = kind.autoLock,
          .pvpFlag = kind.pvpFlag,
          .tintEnemyHeroes = kind.tintEnemyHeroes};
}

StartReply readStart(const Json& reply, const KindRules& kind, int64_t viewer) {
  battle::FightSetup setup = setupOf(kind);
  // The seed comes from the reply and is not drawn here, so the same timeOver gives the fight the
  // same seed again.
  setup.seed = static_cast<uint64_t>(reply["timeOver"].toInt64());
  setup.timeLimit = reply["timeLimit"].toInt();
  setup.rules = reply["rules"].toInt(0);
  // False only for a logged battle whose mid is somebody else's; a missing mid counts as the
  // viewer's.
  setup.iconPlayer = !reply["logID"].present() || reply["mid"].toInt64(viewer) == viewer;
  setup.lineup.dragonSoul = battle::readSouls(reply["dragonSoul"]);
  setup.lineup.dragonSoulEnemy = battle::readEnemySouls(reply["dragonSoulEnemy"]);
  if (kind.name == "arena_replay") setup.randomData = reply["randomData"].toText("");

  // Missing fields fall back to defaults: AUTO and replay stay off unless the reply says 1, while
  // the star view stays on unless it says otherwise. Pausing is ruled out for recorded kinds and
  // for rules 98.
  StartReply start{.briefing = {.setup = setup,
                                .arenaReplayID = reply["logID"].toInt64(0),
                                .backgrounds = split(reply["battleImg"].toText(""), ","),
                                .battleBgm = reply["bgm"].toText("M2"),
                                .replayOK = reply["replayOK"].toInt(0) == 1,
                                .autoOK = reply["autoOK"].toInt(0) == 1,
                                .pauseOK = setup.rules != kRulesFirstSteps && !kind.recorded,
                                .starView = reply["starView"].toInt(1) == 1},
                   .waves = battle::readWaves(reply["wave"]),
                   .heroAdd = reply["heroAdd"].toInt(0),
                   .replayUnits = tryRead(reply["replayData"].isContainer() ? reply["replayData"] : Json{},
                                          battle::readReplayUnits)};
  // Only ever shortens the list. An empty one stays empty, and askForFighters refuses it.
  if (kind.singleWave && start.waves.size() > 1) start.waves.resize(1);
  return start;
}

/// The level, grade and rank at which the server is to describe somebody that nobody owns.
std::string standing(std::optional<int> lv, std::optional<int> color, std::optional<int> rank) {
  // A missing number keeps its key with an empty value instead of dropping out of the object.
  const auto value = [](std::optional<int> number) { return number ? Json(*number) : Json{}; };
  return Json::object({{"lv", value(lv)}, {"color", value(color)}, {"rank", value(rank)}}).dump();
}

/// The requests of one battle's start. It goes with the scene, so late replies find nobody.
class Loader : public Group {
 public:
  Loader(Group& scene, App& app, BattlePost post, std::function<void(const Briefing&)> onReady,
         std::function<void(LoadFailure)> onFailure)
      : Group(scene),
        app_(app),
        post_(std::move(post)),
        onReady_(std::move(onReady)),
        onFailure_(std::move(onFailure)) {
    const KindRules kind = rulesOf(post_.mode);
    // Holds copies of the kind and the viewer, because the reply is read after this constructor
    // has returned.
    const auto read = [kind, viewer = app.player.AID](const Json& reply) { return readStart(reply, kind, viewer); };
    // A start spends stamina and opens the battle that its report settles.
    const Call command{.endpoint = kind.phpFile,
                       .query = startQuery(),
                       .words = {"stamina"},
                       .changes = Change::Records | Change::Header};
    app.server.ask<StartReply>(command, read, ifLive([this](const Answer<StartReply>& start) { started(start); }));
  }

 private:
  // The post's cid goes out as eid for the arenas and as cid for stages. A replay is fetched with
  // "get" by its replayID, so nothing is started for it.
  Query startQuery() const {
    const Server& server = app_.server;
    switch (post_.mode) {
      case BattleKind::arena: return server.query("t", "start").add("eid", post_.cid);
      case BattleKind::grandArena: return server.query("t", "start").add("eid", post_.cid).add("wave", post_.wave);
      case BattleKind::arena_replay: return server.query("t", "get").add("id", post_.replayID);
      default: return server.query("t", "start").add("cid", post_.cid);
    }
  }

  void started(const Answer<StartReply>& start) {
    // Lack of stamina is the one refusal told apart; any other failed start counts as a network
    // failure.
    if (!start) return fail(start.is("stamina") ? LoadFailure::NoStamina : LoadFailure::Network);
    briefing_ = start->briefing;
    // A replay brings its fighters along, so it skips the requests for records. One without player
    // units cannot be shown.
    if (post_.mode != BattleKind::arena_replay) return askForFighters(*start);
    if (!start->replayUnits || start->replayUnits->playerList.empty()) return fail(LoadFailure::BrokenReplay);
    briefing_.setup.lineup = *start->replayUnits;
    finish();
  }

  std::vector<int> partyNos() const {
    if (post_.mode != BattleKind::grandArena) {
      // A party named in the post comes before the one saved under the kind's own name.
      return app_.local.party(post_.referencePt.empty() ? rulesOf(post_.mode).name : post_.referencePt).heroes;
    }
    const auto teams = app_.local.grandArenaTeams();
    // Waves count from 1, so wave 2 takes teams[1]. A wave outside the list gives an empty party,
    // which askForFighters refuses.
    return post_.wave >= 1 && post_.wave <= std::ssize(teams) ? teams[post_.wave - 1].heroes : std::vector<int>{};
  }

  /// Every record has its place before the first request leaves, so the order of the replies does not matter.
  void askForFighters(const StartReply& start) {
    std::vector<int> party = partyNos();
    // Zeros stand for empty places and would otherwise be asked for as heroes: {5, 0, 7} becomes
    // two slots.
    std::erase(party, 0);
    if (party.empty() || start.waves.empty()) return fail(LoadFailure::Network);
    battle::Lineup& lineup = briefing_.setup.lineup;
    // The comparison adds 0 or 1, so five heroes and a guest make six slots. There is one guest
    // slot even if both a mercenary and a stage guest are at hand. From here on the lists must not
    // be resized, as the pending requests hold references to their elements.
    lineup.playerList.resize(party.size() + (post_.mercenary || start.heroAdd > 0));
    for (const auto& wave : start.waves) lineup.enemyList.emplace_back(wave.size());

    for (size_t slot = 0; slot < party.size(); ++slot) askForHero(party[slot], lineup.playerList[slot]);
    for (size_t wave = 0; wave < start.waves.size(); ++wave) {
      for (size_t place = 0; place < start.waves[wave].size(); ++place) {
        askForEnemy(start.waves[wave][place], lineup.enemyList[wave][place]);
      }
    }
    // A mercenary has been paid for, so it goes before the stage's own guest.
    if (const auto& hired = post_.mercenary) {
      askForGuest(paramQuery(hired->mid).add("cno", hired->no), hired->no);
    } else if (start.heroAdd > 0) {
      askForStageGuest(start.heroAdd);
    }
  }

  static Query paramQuery(int64_t owner) { return Query("proc", "param").add("mid", owner); }

  void askForHero(int no, CharaParams& place) {
    Query query = paramQuery(app_.player.AID).add("cno", no);
    if (post_.mode == BattleKind::crusade) query.add("crusadeMid", app_.player.AID);
    // Writes straight into the slot it was given, whichever reply comes first.
    askFor(query, heroReader(no, std::to_string(no)), [&place](const CharaParams& record) { place = record; });
  }

  void askForEnemy(const EnemyEntry& entry, CharaParams& place) {
    // In these two kinds the enemies belong to the player whose id is cid, so they are asked for
    // by owner. Elsewhere the wave entry supplies the standing to describe them at.
    const bool owned = post_.mode == BattleKind::arena || post_.mode == BattleKind::crusade;
    Query query = owned ? paramQuery(post_.cid)
                        : paramQuery(app_.player.AID).add("epara", standing(entry.lv, entry.color, entry.rank));
    query.add("cno", entry.no);
    if (post_.mode == BattleKind::crusade) query.add("crusadeMid", app_.player.AID);
    if (post_.mode == BattleKind::guildDefense) query.add("guildDefId", post_.cid);
    // The entry is copied into the reader, because the waves it comes from belong to the start
    // reply.
    askFor(
        query, [entry](const Json& reply) { return battle::makeCharaParams(reply["sum"], entry); },
        [&place](const CharaParams& record) { place = record; });
  }

  /// The guest fights at the standing of the player's own hero.
  void askForStageGuest(int no) {
    // Two requests in a row: the own hero's record lends its level, color and rank to the second
    // one and takes no slot itself.
    askFor(paramQuery(app_.player.AID).add("cno", kPlayerHeroNo), heroReader(kPlayerHeroNo, ""),
           [this, no](const CharaParams& own) {
             askForGuest(paramQuery(app_.player.AID).add("epara", standing(own.lv, own.color, own.rank)).add("cno", no),
                         no);
           });
  }

  void askForGuest(const Query& query, int no) {
    askFor(query, heroReader(no, std::string(battle::kGuestIndex)),
           [this](const CharaParams& record) { briefing_.setup.lineup.playerList.back() = record; });
  }

  static std::function<CharaParams(const Json&)> heroReader(int no, std::string dataIndex) {
    return [no, dataIndex](const Json& reply) { return battle::makeCharaParams(reply["sum"], no, dataIndex); };
  }

  void askFor(const Query& query, std::function<CharaParams(const Json&)> read, Then<CharaParams> use) {
    // Counted before the request leaves, so the count covers each reply still due.
    ++awaited_;
    app_.server.ask<CharaParams>({"heropage.php", query}, read, ifLive([this, use](const Answer<CharaParams>& record) {
                                   // The first failed record ends the loading. fail removes the
                                   // Loader, and ifLive then drops the replies that are left, so
                                   // the failure is reported once.
                                   if (!record) return fail(LoadFailure::Network);
                                   // Must run before the count goes down. A stage guest's second
                                   // request is sent from here: with 1 awaited the count rises to
                                   // 2 and falls back to 1, so finish still waits for the guest.
                                   use(*record);
                                   if (--awaited_ == 0) finish();
                                 }));
  }

  void finish() {
    remove();
    onReady_(briefing_);
  }

  void fail(LoadFailure failure) {
    remove();
    onFailure_(failure);
  }

  App& app_;
  BattlePost post_;
  std::function<void(const Briefing&)> onReady_;
  std::function<void(LoadFailure)> onFailure_;
  Briefing briefing_;
  int awaited_ = 0;
};

}  // namespace

void loadBattle(Scene& scene, const BattlePost& post, std::function<void(const Briefing&)> onReady,
                std::function<void(LoadFailure)> onFailure) {
  scene.add<Loader>(scene.app, post, std::move(onReady), std::move(onFailure));
}

std::optional<Briefing> demoBriefing(const App& app) {
  const auto units = tryRead(Json::parse(app.files.loadResource("data/demo").value_or("")), battle::readReplayUnits);
  // startDemo answers an empty result with the title.
  if (!units) return {};
  // Built from the same rules as other kinds. singleWave is applied only in readStart, so the
  // file's waves stay as they are, and dressWave mirrors the second background.
  Briefing demo{.setup = setupOf(rulesOf(BattleKind::demo)),
                .backgrounds = {"final2", "@final2", "final2"},
                .battleBgm = "M6",
                .pauseOK = false};
  demo.setup.lineup = *units;
  demo.setup.rules = kRulesDemo;
  demo.setup.uiVisible = false;
  return demo;
}

}  // namespace tulvex::battle_scene
