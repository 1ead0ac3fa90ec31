#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/posts/battle_post.h"
#include "devserver/dev_server.h"
#include "devserver/world.h"
#include "tests/support/signed_in.h"
#include "tools/sight.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

struct Requests {
  std::vector<std::string> queries;
};

struct BattleScene : Requests, VeteranGame {
  BattleScene() {
    play("home");
    app.local.saveParty("campaign", {.heroes = {10031, 10032}});
  }

  void enter(BattlePost post = {}) {
    post.endScene = "mode_home";
    ASSERT_TRUE(app.gm.setView("mode_battle", post));
    play("wait scene mode_battle");
  }

  /// Treats the first `times` requests that hold that text so, and keeps them all.
  void spoil(std::string part, Interception treatment, size_t times = 1000) {
    sandbox.server().intercept({});
    queries.clear();
    sandbox.server().intercept([=, this](const dev::Exchange& exchange) {
      if (exchange.query.find(part) == std::string::npos) return Interception{};
      queries.push_back(exchange.query);
      return queries.size() <= times ? treatment : Interception{};
    });
  }

  static Interception answer(std::string body) { return {Interception::Answer, 200, std::move(body)}; }
  /// The first stage's gold was paid once, and the device agrees with the server.
  void expectPaidOnce(int64_t goldBefore) {
    int64_t stageGold = 0;
    sandbox.server().edit([&](dev::World& world) { stageGold = world.masters().stage(1).gold; });
    EXPECT_NEAR(app.player.MONEY - goldBefore, stageGold, 10);
    EXPECT_TRUE(agreesWithServer(client));
  }
  void fightOnAuto() { play("wait idle\ntap battle/AUTO.png"); }
  void closeMessage(const std::string& text) { play("wait \"" + text + "\"\ntap 160 240\nwait 20"); }
};

TEST_F(BattleScene, AWinWhoseRepliesAreLostIsPaidOnce) {
  const int64_t gold = app.player.MONEY;
  // Each try is ten attempts and, after fetching again, ten more: two prompts, and the third try gets through.
  spoil("t@clear", {Interception::DropAfter}, 40);
  enter();
  fightOnAuto();
  closeMessage("ネットワークエラー");
  closeMessage("ネットワークエラー");
  play(
      "wait result/next.png\nwait 40\ntap \"活躍\"\nwait \"与えたダメージ量\"\ntap 160 460\ntap result/next.png\nwait "
      "scene mode_home");
  EXPECT_EQ(queries.size(), 41u);
  expectPaidOnce(gold);
}

// A report whose every attempt went unanswered is sent once more after fetching again, before the player hears of it.
TEST_F(BattleScene, AWinWhoseFirstRoundIsLostIsSentAgainWithoutAPrompt) {
  const int64_t gold = app.player.MONEY;
  spoil("t@clear", {Interception::DropAfter}, 10);
  enter();
  fightOnAuto();
  play("wait result/next.png");
  EXPECT_FALSE(tools::find(client.platform.stage, true, "ネットワークエラー"));
  EXPECT_EQ(queries.size(), 11u);
  expectPaidOnce(gold);
}

TEST_F(BattleScene, FiveUnusableAnswersToAWinStoreNothingAndLeadToTheTitle) {
  spoil("t@clear", answer(R"({"money":1})"));
  enter();
  fightOnAuto();
  for (int i = 0; i < 4; ++i) closeMessage("ネットワークエラー");
  play("wait \"一度タイトルに戻ります\"");
  EXPECT_EQ(queries.size(), 5u);
  EXPECT_TRUE(agreesWithServer(client));
  play("tap 160 240\nwait scene mode_title");
}

TEST_F(BattleScene, ABattleThatCannotBeFoughtOpensOneAlert) {
  const std::pair<const char*, const char*> cases[] = {
      {"proc@param", "error"},
      {"t@start", R"({"timeOver":1,"timeLimit":90})"},
      {"t@start", R"({"timeOver":1,"timeLimit":90,"wave":"{\"1\":{}}"})"},
      {"t@start", R"({"timeOver":1,"timeLimit":90,"wave":"{\"1\":{\"1\":{\"no\":29999}}}"})"},
  };
  for (const auto& [part, body] : cases) {
    spoil(part, answer(body));
    enter();
    play("wait 5");
    EXPECT_EQ(app.stage.native->children().size(), 1u) << body;
    app.stage.native->clear();
  }

  spoil("t@start", answer("stamina error"));
  enter();
  closeMessage("スタミナが足りません！");
  play("wait scene mode_home");
  EXPECT_TRUE(app.gm.BACKKEYFLAG);
}

// The server's parameters give the stage's enemy a figure that this client does not have: it comes as a plain figure,
// and the battle is won and paid as any other.
TEST_F(BattleScene, ACampaignEnemyThatTheClientLacksFightsPlainlyToTheEnd) {
  static constexpr int kStage = 3, kEnemy = 20017, kUnknownFigure = 29999;
  sandbox.server().intercept([this](const dev::Exchange& exchange) {
    if (exchange.query.find("proc@param") == std::string::npos ||
        exchange.query.find(fmt::format("cno@{}", kEnemy)) == std::string::npos) {
      return Interception{};
    }
    nlohmann::json params =
        nlohmann::json::parse(sandbox.server().ask(exchange.endpoint, exchange.query, app.player.UDID));
    params["sum"]["motion"] = kUnknownFigure;
    return answer(params.dump());
  });
  const int64_t gold = app.player.MONEY;
  enter({.cid = kStage});
  fightOnAuto();
  play("wait result/next.png\nwait 40\ntap result/next.png\nwait scene mode_home");
  EXPECT_GT(app.player.MONEY, gold);
  EXPECT_TRUE(agreesWithServer(client));
}

TEST_F(BattleScene, ThePauseMenuHoldsTheClockAndCanWithdraw) {
  enter({.cid = 2});
  // A tap on the field makes no sparks.
  play(R"(wait "01:29"
          tap 160 100
          expect no image/effect/fever_screenB.png
          tap battle/pause.png
          wait 200
          expect "01:29"
          tap button_sound.png
          expect "音楽:OFF"
          tap button_start.png
          wait battle_arrow.png
          tap 160 200
          wait "WAVE 2/3"
          wait 30
          tap battle/pause.png
          tap button_withdraw.png
          wait scene mode_home)");
  EXPECT_EQ(app.sound.volume, 0);
  EXPECT_TRUE(agreesWithServer(client));
}

/// Answers the kind's start with one weak enemy, and its report with what a win must hold.
void answerOneEnemy(Sandbox& sandbox, std::string endpoint, std::string extra = "", std::string drops = "[]") {
  sandbox.server().intercept([endpoint = std::move(endpoint), extra = std::move(extra),
                              drops = std::move(drops)](const dev::Exchange& exchange) {
    if (exchange.endpoint != endpoint) return Interception{};
    if (exchange.query.find("t@clear") != std::string::npos) return BattleScene::answer(R"({"money":0,"stamina":0})");
    return BattleScene::answer(R"({"timeOver":1,"timeLimit":90,)" + extra + R"("wave":{"1":{"1":{"no":20017,"drop":)" +
                               drops + "}}}}");
  });
}

/// The colour of the first text node that reads so, or none.
std::optional<Color> colourOf(const Node& node, const std::string& text) {
  if (node.kind() == Node::Kind::Text) {
    const auto& shown = static_cast<const Text&>(node);
    return shown.text() == text ? std::optional(shown.fill) : std::nullopt;
  }
  if (node.kind() != Node::Kind::Group) return std::nullopt;
  for (const Node* child : static_cast<const Group&>(node).children()) {
    if (auto colour = colourOf(*child, text)) return colour;
  }
  return std::nullopt;
}

TEST_F(BattleScene, AWinWithNoHeroLostLightsAllThreeStarsAndCountsItsChests) {
  answerOneEnemy(sandbox, "campaign_main.php", "", "[10004,10005,10004]");
  enter();
  // The enemy's three chests are gathered at the win, and the counter beside the chest icon says so. A battle of one
  // wave has no wave label at any frame.
  std::string chests;
  int waveLabels = 0;
  client.afterFrame = [&] {
    for (const tools::Sight& sight : tools::look(app.stage)) {
      if (sight.isText && std::abs(sight.center.y - 20) < 2 && sight.center.x > 30 && sight.center.x < 90) {
        chests = sight.name;
      }
      waveLabels += sight.isText && sight.name.starts_with("WAVE");
    }
  };
  play("wait result/next.png");
  client.afterFrame = nullptr;
  EXPECT_EQ(chests, "3");
  EXPECT_EQ(waveLabels, 0);
  const auto sights = tools::look(app.stage);
  const auto shown = [&](const std::string& path) {
    return std::ranges::count_if(sights, [&](const tools::Sight& sight) { return sight.name == path; });
  };
  EXPECT_EQ(shown("image/ui/result/star.png"), 3);
  EXPECT_EQ(shown("image/ui/result/star_b.png"), 3);
}

TEST_F(BattleScene, TheClockTurnsLightRedBelowTwentySeconds) {
  sandbox.server().intercept([](const dev::Exchange& exchange) {
    if (exchange.endpoint != "campaign_main.php" || exchange.query.find("t@start") == std::string::npos)
      return Interception{};
    return answer(R"({"timeOver":1,"timeLimit":21,"wave":{"1":{"1":{"no":20017,"fix":{"maxhp":999999,"hp":999999}}}}})");
  });
  enter();
  const Color kLightRed{255, 100, 100};
  play("wait \"00:20\"");
  EXPECT_EQ(colourOf(*app.stage.root, "00:20"), kWhite) << "twenty seconds left are not yet a hurry";
  play("wait \"00:19\"");
  EXPECT_EQ(colourOf(*app.stage.root, "00:19"), kLightRed) << "nineteen seconds left are";
}

// The damage panel counts each side from its own table: an enemy that fought shows what it dealt.
TEST_F(BattleScene, TheDamagePanelShowsWhatEachSideDealt) {
  sandbox.server().intercept([](const dev::Exchange& exchange) {
    if (exchange.endpoint != "campaign_main.php" || exchange.query.find("t@start") == std::string::npos)
      return Interception{};
    return answer(R"({"timeOver":1,"timeLimit":8,"wave":{"1":{"1":{"no":20017,"fix":{"maxhp":999999,"hp":999999}}}}})");
  });
  enter();
  play("wait result/Lose.png\nwait 40\ntap \"活躍\"\nwait \"与えたダメージ量\"\nwait 60");
  // Hero labels start at x 85 and enemy labels end at x 235, each row beside its thumbnail.
  double heroes = 0, enemies = 0;
  for (const tools::Sight& sight : tools::look(app.stage)) {
    if (!sight.isText || sight.center.y < 90 || sight.name.find_first_not_of("0123456789") != std::string::npos)
      continue;
    (sight.center.x < 160 ? heroes : enemies) += std::stod(sight.name);
  }
  EXPECT_GT(heroes, 0);
  EXPECT_GT(enemies, 0);
}

TEST_F(BattleScene, OnlyAWonCampaignStageUnlocksWhatItOpens) {
  // In the guild's defence the cid is a place in a list, and a win at place 171 opens no soul slot.
  app.files.dataSaveSys("dragonSoulNum", "0");
  app.local.saveParty("guildDefense", {.heroes = {10031}});
  answerOneEnemy(sandbox, "guild_defense.php");
  enter({.mode = BattleKind::guildDefense, .cid = 171});
  play("wait result/next.png");
  EXPECT_EQ(app.files.dataLoadSys("dragonSoulNum"), "0");
}

TEST_F(BattleScene, AHintDueWhileTheFightIsNotOnIsDropped) {
  // The first wave's hint comes after 3.6 s of fighting; the wave is won before that.
  constexpr auto kFrail = R"({"no":20017,"fix":{"maxhp":1,"hp":1,"speed":300}})";
  sandbox.server().intercept([&](const dev::Exchange& exchange) {
    if (exchange.endpoint != "campaign_main.php" || exchange.query.find("t@start") == std::string::npos)
      return Interception{};
    return answer(fmt::format(
        R"({{"timeOver":1,"timeLimit":90,"rules":95,"wave":{{"1":{{"1":{0}}},"2":{{"1":{0}}}}}}})", kFrail));
  });
  enter();
  play("wait battle/battle_arrow.png\nexpect no \"烈火の踊り子の炎で後列を燃やせ！\"\nwait 300");
  play("expect no \"烈火の踊り子の炎で後列を燃やせ！\"\ntap 160 200\nwait \"WAVE 2/2\"");
}

// The first stage's story at its first wave is told in silence, and its battle music starts again after it.
TEST_F(BattleScene, TheFirstStagesStoryHushesTheBattleMusic) {
  SQLite::Database(app.files.documentPath("localdb/advChecks"), SQLite::OPEN_READWRITE)
      .exec("DELETE FROM advChecks WHERE no = 1001");
  enter();
  play("wait adv/skip.png");
  EXPECT_EQ(app.bgm.filename, "");
  play("tap adv/skip.png\nwait 30");
  EXPECT_EQ(app.bgm.filename, "bgm/M2.wav");
  EXPECT_TRUE(app.local.isStoryRead(1001));
}

TEST_F(BattleScene, TheAutoSwitchShowsWhetherTheFightIsOnAuto) {
  answerOneEnemy(sandbox, "guild_defense.php", R"("autoOK":1,)");
  app.local.saveParty("guildDefense", {.heroes = {10031}});
  enter({.mode = BattleKind::guildDefense});
  play(
      "wait idle\nexpect battle/AUTO_on.png\nexpect no battle/AUTO.png\ntap battle/AUTO_on.png\nexpect "
      "battle/AUTO.png");
}

// The demonstration plays by itself, and keeps the screen awake while it does; a scene after a fight lets it sleep.
TEST_F(BattleScene, TheDemonstrationKeepsTheScreenAwakeUntilItIsLeft) {
  enter({.mode = BattleKind::demo});
  play("wait 200\nexpect image/document/battle_bg/final2.png");
  EXPECT_FALSE(app.platform.idleTimer);
  // It ends in a fade to black, not a cut.
  std::function<bool(const Node&)> halfDark = [&](const Node& node) {
    if (node.kind() == Node::Kind::Shape)
      return static_cast<const Shape&>(node).fill == kBlack && node.alpha > 0.2 && node.alpha < 0.8;
    if (node.kind() != Node::Kind::Group) return false;
    return std::ranges::any_of(static_cast<const Group&>(node).children(),
                               [&](const Node* child) { return halfDark(*child); });
  };
  bool faded = false;
  for (int frame = 0; frame < 1200 && !faded; ++frame) {
    play("wait 1");
    faded = halfDark(*app.stage.content);
  }
  EXPECT_TRUE(faded);
  app.gm.setView("mode_map");
  play("wait scene mode_map");
  EXPECT_TRUE(app.platform.idleTimer);
}

TEST_F(BattleScene, ADefeatOnTimeIsReportedWithWhatEachFighterHasLeft) {
  app.local.saveParty("crusade", {.heroes = {10031}});
  sandbox.server().intercept([this](const dev::Exchange& exchange) {
    if (exchange.endpoint != "crusade.php") return Interception{};
    queries.push_back(exchange.query);
    return answer(R"({"timeOver":1,"timeLimit":1,"wave":{"1":{"1":{"no":10001}}}})");
  });
  enter({.mode = BattleKind::crusade, .cid = app.player.AID, .mercenary = Mercenary{app.player.AID, 10002}});
  play("wait result/TimesUP.png\nwait result/Lose.png\ntap result/next.png\nwait scene mode_home");
  EXPECT_TRUE(queries.at(1).ends_with("&edata@null&idata@null&clear@1&pt1@10031-100-0&pt2@10002-100-0&en1@10001-100-0"))
      << queries[1];
}

}  // namespace
}  // namespace tulvex::tests
