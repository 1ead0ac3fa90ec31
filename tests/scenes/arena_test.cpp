/*
 * Plays the arena, the grand arena and the ranking through scripted taps, then checks what is
 * drawn and what the server holds. Some tests let the sandbox's server answer, so that a fight, a
 * refill or a replay really changes the accounts. Others set a Switchboard's canned reply for
 * requests holding a given text and open the scene afterwards, because the scene asks while it
 * opens. The fixture's ask goes straight to the server past the screens, so a rank or a count can
 * be compared without trusting the display. Positions read from the stage grow downwards, and
 * several tests tell rows apart by height alone.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "api/names.h"
#include "core/json.h"
#include "devserver/campaign.h"
#include "devserver/dev_server.h"
#include "devserver/world.h"
#include "tests/support/cost.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"
#include "tools/script.h"

namespace tulvex::tests {
namespace {

// Run by a second client, this leaves it with a chosen party and back in an idle arena, so that
// the account can be edited and fought afterwards.
constexpr auto kSetDefence =
    "home\nopen mode_arena\ntap \"設定\"\ninclude pick_party.steps\nwait scene mode_arena\nwait idle\n";

struct Arena : VeteranGame {
  /// What the server answers that client's account.
  Json ask(const Client& sender, const std::string& endpoint, const std::string& command) {
    // The account number and device id come from the client that is passed, so one helper speaks
    // for either side of a match. The command must not bring its own mid.
    const Player& player = sender.app.player;
    return Json::parse(sandbox.server().ask(endpoint, command + "&mid@" + std::to_string(player.AID), player.UDID));
  }

  // The rank is read from the server, and a smaller number is a better place.
  int rankOf(const Client& player) { return ask(player, "arena.php", "t@check")["myrank"].toInt(); }

  /// With the day's matches of the league used up, buys a refill whose every reply and the arena's reading after it
  /// are lost, and waits until the failure has been told.
  void loseARefill(const std::string& league, const std::string& scene, const std::string& endpoint) {
    play("home");
    // The count is written on the server before the scene is opened, since the scene reads it
    // then. League "arena" edits the document "arenaToday", and 5 matches used out of 5 are drawn
    // as "0/5".
    sandbox.server().edit([&](dev::World& world) {
      dev::todaysDocument(world, world.account(app.player.AID), league + "Today")["matches"] = 5;
    });
    // The losses start after the question with "OK" has come up. Started earlier, they would
    // swallow the offer itself and no purchase would be sent.
    play(fmt::format(R"(
      open {}
      expect "0/5"
      tap "対戦回数 回復"
      wait "OK"
      lose {} 30
      tap "OK"
      wait "通信エラーが発生しました"
      wait idle
    )",
                     scene, endpoint));
  }
};

/// Watches the newest replay, and gives the frames that it took and how it ended for the viewer.
std::pair<int, std::string> watchReplay(Client& viewer) {
  // The tap lands on the top row of the list. Waiting for the battle scene and for idleness keeps
  // the loading out of the frame count.
  tools::play(
      viewer,
      "open mode_arena\ntap \"リプレイ\"\nwait \"リプレイデータ\"\ntap 200 140\nwait scene mode_battle\nwait idle");
  int frames = 0;
  // The comma expression counts one frame at every check of the condition, the last one included.
  // The next button comes with a win and a defeat alike, so it marks the end without telling the
  // outcome.
  EXPECT_TRUE(viewer.stepUntil(
      [&] { return ++frames, tools::find(viewer.platform.stage, false, "result/next.png").has_value(); }, 120));
  // A missing defeat picture is read as a win, so this holds only once the result screen is up.
  return {frames, tools::find(viewer.platform.stage, false, "result/Lose.png") ? "lost" : "won"};
}

TEST_F(Arena, OnePlayerBeatsAnotherAndBothSeeTheSameReplay) {
  Client rival(sandbox, {.folder = "rival", .seed = 2});
  tools::play(rival, kSetDefence);
  // The edit follows the setting of the defence. The new name differs from the player's, which
  // lets the replay rows below show whose name they carry.
  sandbox.server().editAccount(rival.app.player.AID, [](dev::Account& account) {
    for (auto& [no, hero] : account.heroes) hero.lv = 35;
    account.name = "守り手";
  });
  play("home\nopen mode_arena");
  const int above = rankOf(rival);
  // The two must be neighbours for the expectations below: a win takes the place above and pushes
  // the loser down by one. With the rival at 8 and the client at 9, they end at 9 and 8.
  ASSERT_EQ(rankOf(client), above + 1);

  play("tap 260 396\ninclude pick_party.steps\ninclude win_arena.steps");
  EXPECT_EQ(rankOf(client), above);
  EXPECT_EQ(rankOf(rival), above + 1);
  EXPECT_TRUE(agreesWithServer(client));
  // The defender took no part in the fight, and learns of it from the flag in the reply for the
  // home screen.
  EXPECT_EQ(ask(rival, "home.php", "t@check")["arena"]["flag"].toInt(), 1);
  // The "-1" is the single place that the defender lost.
  tools::play(rival, "open mode_arena\ntap \"リプレイ\"\nwait arena/down_arrow.png\nexpect \"-1\"");
  // The replay's row names the other side: the defender sees who attacked it.
  const auto firstRowName = [](const Client& viewer) {
    // The row is found by position: a text right of x 146 and within 8 of height 127. Without such
    // a text the name is empty, which fails both comparisons below.
    for (const tools::Sight& sight : tools::look(viewer.platform.stage)) {
      if (sight.isText && sight.center.x > 146 && std::abs(sight.center.y - 127) < 8) return sight.name;
    }
    return std::string();
  };
  // With equal names the two checks after this could not tell the attacker's row from the
  // defender's.
  ASSERT_NE(app.player.NAME, "守り手");
  EXPECT_EQ(firstRowName(rival), app.player.NAME);
  tools::play(client, "open mode_arena\ntap \"リプレイ\"\nwait \"リプレイデータ\"\nwait idle");
  EXPECT_EQ(firstRowName(client), "守り手");

  // Each sees it from their own side, and the two result screens take a little more or less time to come.
  const auto [attackerFrames, attackerSaw] = watchReplay(client);
  const auto [defenderFrames, defenderSaw] = watchReplay(rival);
  EXPECT_EQ(attackerSaw, "won");
  EXPECT_EQ(defenderSaw, "lost");
  EXPECT_NEAR(attackerFrames, defenderFrames, 60);
}

// The match is fought by bare requests without any battle scene, so that resent and out-of-order
// ones can be tried.
TEST_F(Arena, AMatchIsCountedOnceAndGoesToTheBestOfThree) {
  play("home");
  const auto send = [&](const std::string& command) { return ask(client, "grandArena.php", command); };
  ask(client, "party.php", "proc@saveGA&data@10001/10002/10003&dsdata@//");
  const int rank = send("t@check")["gmyrank"].toInt();
  const std::string opponent = send("t@select")["list"]["3"]["mid"].toText();
  // A refused start brings no logID, which gives an empty optional. That is what the EXPECT_FALSE
  // lines below test.
  const auto start = [&](int wave) {
    return send("t@start&eid@" + opponent + "&wave@" + std::to_string(wave))["logID"].maybeInt();
  };
  // The win report names the opponent as cid, while the loss report and the start use eid.
  const auto win = [&] { return send("t@clear&random@&cid@" + opponent)["next"].toText(); };
  const auto lose = [&] { return send("t@lose&random@&eid@" + opponent)["next"].toText(); };

  // Wave 1 is won, and the answer "2" names the next wave. Wave 3 is refused while wave 2 is still
  // to be fought. Losing wave 2 makes it one all and leads to "3", and losing wave 3 ends the
  // match with "lose". These three waves add one to btCnt, not three.
  const std::optional<int> first = start(1);
  EXPECT_EQ(start(1), first) << "a resent start is the same fight";
  EXPECT_EQ(win(), "2");
  EXPECT_EQ(win(), "2") << "a resent report is no second win";
  EXPECT_FALSE(start(3));
  EXPECT_TRUE(start(2));
  EXPECT_EQ(lose(), "3");
  EXPECT_TRUE(start(3));
  EXPECT_EQ(lose(), "lose");
  EXPECT_FALSE(start(1)) << "cooling down";
  EXPECT_EQ(send("t@check")["gmyrank"].toInt(), rank);
  EXPECT_EQ(send("t@check")["btCnt"].toInt(), 1);
}

TEST_F(Arena, RefusalsChangeNothingAndTheCoolDownEndsByItself) {
  play("home");
  Switchboard board(sandbox);
  // Replaces the canned status and opens the arena again, so each call starts a new case on the
  // same client. The fields are put in after a comma and must not bring one at their front.
  const auto enter = [&](const std::string& fields) {
    board.answer("arena.php t@check",
                 R"({"myrank":9,"btCntMax":5,"list":[{"mid":1,"name":"error","lv":1,"myrank":8}],)" + fields + "}");
    play("open mode_arena");
  };
  // All 5 battles are used and resetCnt is 0, so both the fight and the refill are turned down
  // with a message.
  enter(R"("btCnt":5,"resetCnt":0)");
  play("tap \"戦闘\"\nexpect \"本日の対戦回数を使いきりました\"\ntap \"対戦回数 回復\"\nexpect \"回復回数を\"");

  enter(R"("btCnt":5,"resetCnt":1)");
  // This purchase reply holds a gem count but no battle count. It must be treated as a failure as
  // a whole: taking over the 1 would leave the device at odds with the server, which sold nothing.
  board.answer("t@cnt&p@buy", R"({"gem":1})");
  play("tap \"対戦回数 回復\"\nwait \"OK\"\ntap \"OK\"\nwait \"通信エラーが発生しました\"\nexpect \"0/5\"");
  EXPECT_TRUE(agreesWithServer(client));

  // Refused, a purchase changes nothing and its question stays, and an offer is not said to be used up.
  board.answer("t@cnt&p@buy", "error");
  // Taken before the refused purchase, so that an equal count afterwards shows that no new status
  // was asked for.
  const int statuses = board.count("arena.php t@check");
  play("wait 150\ntap \"対戦回数 回復\"\nwait \"OK\"\ntap \"OK\"\nwait \"通信エラーが発生しました\"");
  play("expect \"回復しますか\"\nexpect \"0/5\"");
  EXPECT_EQ(board.count("arena.php t@check"), statuses);
  board.answer("t@cnt&p@check", "error");
  play(
      "tap \"キャンセル\"\nwait 150\ntap \"対戦回数 回復\"\nwait \"通信エラーが発生しました\"\nexpect no "
      "\"回復回数を\"");

  // Here coolReset is text, and further down it is a number; the scene has to read both.
  enter(R"("btCnt":1,"cool":3,"coolReset":"1")");
  // The scene has been drawn from the canned cool-down, and from here the server answers for
  // itself. It knows of no cool-down and of no battle fought, so the tap brings no question and
  // the count turns to 5/5.
  board.pass("arena.php t@check");
  play(
      "expect \"00:03\"\ntap \"クールダウン短縮\"\nwait idle\nexpect no \"OK\"\nwait \"5/5\"\nexpect no "
      "\"クールダウン\"");

  // Two seconds of cool-down end at the second tick, when the status is asked for again.
  enter(R"("btCnt":1,"cool":2,"coolReset":0)");
  // Counted after the scene's own first request. After a wait of 90 the label still reads 00:01,
  // and 40 more pass the second tick, which must add exactly one request.
  const int checks = board.count("arena.php t@check");
  play("wait 90\nexpect \"00:01\"\nwait 40");
  EXPECT_EQ(board.count("arena.php t@check"), checks + 1);

  enter(R"("btCnt":1,"cool":60,"coolReset":1)");
  // Set once the scene is open. With 19 diamonds the client has to stop by itself, so no purchase
  // may reach the server.
  app.player.GEM = 19;
  play("tap \"クールダウン短縮\"\nwait \"OK\"\ntap \"OK\"\nexpect \"ダイヤが足りません\"");
  EXPECT_EQ(board.count("t@cool&p@buy"), 0);
}

// A refill whose every reply was lost, and the arena's reading after it too. The next reply that gets through is the
// offer asked for again: the count is drawn anew from the server, which had refilled it, and the question drawn on
// the old count closes instead of covering the screen with buttons that no longer act.
TEST_F(Arena, TheCountComesBackAfterALostRefillAndTakesItsOpenQuestionAlong) {
  loseARefill("arena", "mode_arena", "arena.php");
  play(R"(
    expect "0/5"
    tap "対戦回数 回復"
    wait "5/5"
    wait idle
    expect no "回復しますか"
    tap "リプレイ"
    wait "リプレイデータ"
  )");
  EXPECT_TRUE(agreesWithServer(client));
}

// The grand arena's count heals the same way, with no second tap.
TEST_F(Arena, TheGrandArenasCountComesBackAfterALostRefill) {
  loseARefill("grandArena", "mode_grandArena", "grandArena.php");
  // Nothing is tapped during the long wait, so the new count has to come from the scene's own
  // asking.
  play("wait 660\nexpect \"5/5\"\nexpect \"相手を見る\"\nwait idle");
  EXPECT_TRUE(agreesWithServer(client));
}

// With the day's battles used up, the refill button is greyed only when no refill is left and no VIP level would
// give one.
TEST_F(Arena, TheRefillButtonIsGreyedOnlyWhenNeitherARefillNorAVipOfferIsLeft) {
  play("home");
  Switchboard board(sandbox);
  struct Case {
    const char* fields;
    bool greyed;
  };
  // The offer's level and text are in all five replies, so their mere presence must not keep the
  // button lit.
  constexpr auto kOffer = R"(,"vipReset":3,"vipResetTxt":"VIP3で回復できます")";
  // A refill left keeps the button lit whatever vipResetF says. With resetCnt 0 it stays lit for
  // vipResetF 1, and is greyed for 0 and for a missing field.
  for (const auto& [fields, greyed] :
       {Case{R"("resetCnt":1)", false}, Case{R"("resetCnt":0)", true}, Case{R"("resetCnt":0,"vipResetF":1)", false},
        Case{R"("resetCnt":0,"vipResetF":0)", true}, Case{R"("resetCnt":1,"vipResetF":0)", false}}) {
    SCOPED_TRACE(fields);
    // Doubled braces are literal ones for fmt. The case's fields come without a comma in front,
    // and the offer brings its own.
    board.answer("arena.php t@check", fmt::format(R"({{"myrank":9,"btCnt":5,"btCntMax":5,{}{},
        "list":[{{"mid":1,"name":"相手","lv":1,"myrank":8}}]}})",
                                                  fields, kOffer));
    play("open mode_arena");
    EXPECT_EQ(isGreyed(*app.stage.root, "対戦回数 回復"), greyed);
  }
}

TEST_F(Arena, TheCountShowsTheBattlesLeftOfTheDay) {
  play("home");
  Switchboard board(sandbox);
  // The reply counts the battles fought and the screen those left: 5 - 2 gives "3/5".
  board.answer("arena.php t@check",
               R"({"myrank":9,"btCnt":2,"btCntMax":5,"list":[{"mid":1,"name":"相手","lv":1,"myrank":8}]})");
  play("open mode_arena\nexpect \"3/5\"");
}

TEST_F(Arena, OnlyAVipOpponentsCardWearsTheVipFrame) {
  play("home");
  Switchboard board(sandbox);
  board.answer("arena.php t@check", R"({"myrank":9,"btCnt":0,"btCntMax":5,"list":[
      {"mid":1,"name":"常連","lv":1,"myrank":8,"vip":1},{"mid":2,"name":"新顔","lv":1,"myrank":7}]})");
  play("open mode_arena\nwait idle");
  std::vector<double> framed;
  for (const tools::Sight& sight : tools::look(app.stage)) {
    // The height limit leaves out any such icon in the upper part of the screen, above the
    // opponents' cards.
    if (sight.name.ends_with("mystatus/icon_vip.png") && sight.center.y > 180) framed.push_back(sight.center.y);
  }
  // Must stop the test on another count, as the next line reads the first element.
  ASSERT_EQ(framed.size(), 1u);
  // Lying within 40 of the name's height ties the frame to the card of the opponent with vip 1.
  EXPECT_NEAR(framed[0], tools::find(app.stage, true, "常連").value().center.y, 40);
}

// The grand arena's home shows the three defence teams in their order, one under another.
TEST_F(Arena, TheGrandArenaShowsItsThreeDefenceTeamsInOrder) {
  play("home\nopen mode_grandArena\nwait idle");
  std::vector<double> rows;
  for (int team = 1; team <= 3; ++team) {
    const auto badge = tools::find(app.stage, false, fmt::format("grandArena/team{}.png", team));
    ASSERT_TRUE(badge) << team;
    rows.push_back(badge->center.y);
  }
  // Smaller heights are further up, so rising values mean that team 1 stands on top.
  EXPECT_TRUE(rows[0] < rows[1] && rows[1] < rows[2]) << rows[0] << " " << rows[1] << " " << rows[2];
}

// An opponent's detail marks each hero with its attribute; the arena's ranking shows the heroes without them.
TEST_F(Arena, AnOpponentsHeroesBearTheirAttributesAndARankersDoNot) {
  const auto marks = [&] {
    return std::ranges::count_if(tools::look(app.stage),
                                 [](const tools::Sight& sight) { return contains(sight.name, "frame/hero/type_"); });
  };
  // The ASSERT leaves just this lambda, which is why it returns nothing; the test itself runs on
  // after a missing picture.
  const auto tapPicture = [&](const std::string& picture) {
    const auto found = tools::find(app.stage, false, picture);
    ASSERT_TRUE(found) << picture;
    play(fmt::format("tap {} {}\nwait idle", found->center.x, found->center.y));
  };
  play("home\nopen mode_arena\nwait idle");
  // The arena may show such marks before the detail opens, so the check is for an increase and not
  // for a fixed count.
  const auto before = marks();
  tapPicture("arena/user_select.png");
  EXPECT_GT(marks(), before);
  play("open mode_ranking\nwait idle");
  ASSERT_EQ(marks(), 0);
  tapPicture("1st_bar.png");
  // Proves that the ranker's detail did open. Otherwise the count of zero below would also be met
  // by the plain list.
  ASSERT_TRUE(shows(client, "パワー"));
  EXPECT_EQ(marks(), 0);
}

TEST_F(Arena, TheGrandPickerShowsTheFirstThreeOpponentsAndTheirTeamsFilledUpWithEmptySlots) {
  play("home");
  Switchboard board(sandbox);
  board.answer("grandArena.php t@select", R"({"list":[{"mid":1,"name":"一の人","lv":1,"gmyrank":1,
      "party":{"team1":[{"no":10001},{"no":10002}],"team2":[],"team3":[]}},
      {"mid":2,"name":"二の人","lv":1,"gmyrank":2},{"mid":3,"name":"三の人","lv":1,"gmyrank":3},
      {"mid":4,"name":"四の人","lv":1,"gmyrank":4}]})");
  play("open mode_grandArena\ntap \"相手を見る\"\nwait \"更新\"\nwait idle\nexpect \"三の人\"\nexpect no \"四の人\"");
  play("tap 75 111\nwait idle");
  // A team has five slots. The first opponent's first team holds two heroes and leaves 3 empty,
  // and the two empty teams leave 5 each, 13 in all.
  EXPECT_EQ(std::ranges::count_if(tools::look(app.stage),
                                  [](const tools::Sight& sight) { return sight.name.ends_with("hero/equip_100.png"); }),
            3 + 5 + 5);
}

TEST_F(Arena, ARankingStandsInItsReplysOrderWithMedalsForTheFirstThree) {
  play("home");
  Switchboard board(sandbox);
  board.answer("ranking.php", R"({"list":[{"mid":1,"name":"一の人","lv":1},{"mid":2,"name":"二の人","lv":1},
      {"mid":3,"name":"三の人","lv":1},{"mid":4,"name":"四の人","lv":1}]})");
  play("open mode_ranking\nwait idle");
  const auto heightOf = [&](bool isText, const std::string& name) {
    const auto found = tools::find(client.platform.stage, isText, name);
    // A missing picture or name gives -1, which fails the checks below instead of reading an empty
    // optional.
    return found ? found->center.y : -1;
  };
  const char* names[]{"一の人", "二の人", "三の人", "四の人"};
  // Stops at the third place: there are three medals, and each round also reads the name after its
  // own.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(heightOf(true, names[i]), 0) << names[i];
    EXPECT_LT(heightOf(true, names[i]), heightOf(true, names[i + 1])) << names[i];
    EXPECT_EQ(heightOf(false, fmt::format("ranking/{}.png", std::array{"1st", "2nd", "3rd"}[i])),
              heightOf(true, names[i]))
        << names[i];
  }
}

TEST_F(Arena, RankingRowsStandApartByTheirPlaceAndLongerPlacesAreDrawnSmaller) {
  play("home");
  Switchboard board(sandbox);
  board.answer("ranking.php", R"({"list":[{"mid":1,"name":"一の人","lv":1},{"mid":2,"name":"二の人","lv":1},
      {"mid":3,"name":"三の人","lv":1},{"mid":4,"name":"四の人","lv":1},{"mid":5,"name":"五の人","lv":1}]})");
  play("open mode_ranking\nwait idle");
  const char* names[]{"一の人", "二の人", "三の人", "四の人", "五の人"};
  // Distances between neighbouring names from the top: first to second 72.5, and so on down to
  // fourth to fifth, 60.
  const double gaps[]{72.5, 72.5, 67.5, 60};
  const auto heightOf = [&](const char* name) {
    const auto found = tools::find(app.stage, true, name);
    // Far off the screen, so that one missing name cannot give an expected gap by chance; two
    // missing ones give 0, which is not expected either.
    return found ? found->center.y : -1000;
  };
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(heightOf(names[i + 1]) - heightOf(names[i]), gaps[i]) << names[i];

  // Both ends of the three-digit and four-digit ranges are tried: 100 and 999 share a pitch of 16,
  // while 99 has 20 and 1000 has 13.
  const std::pair<int, double> pitches[]{{99, 20}, {100, 16}, {999, 16}, {1000, 13}, {9999, 13}, {10000, 11}};
  for (const auto& [rank, pitch] : pitches) {
    board.answer("ranking.php", fmt::format(R"({{"mydata":{{"myrank":{},"name":"自分","lv":1}},"list":[]}})", rank));
    // Leaving for home first makes the ranking open afresh and ask for the new reply.
    play("open mode_home\nopen mode_ranking\nwait idle");
    std::vector<double> digits;
    for (const tools::Sight& sight : tools::look(app.stage)) {
      if (contains(sight.name, "font/class_") && std::abs(sight.center.y - 114) < 2) digits.push_back(sight.center.x);
    }
    // The order in which the stage lists its pictures need not be that from left to right.
    std::ranges::sort(digits);
    // Also guards the next line, which needs two digits; the smallest rank tried, 99, has them.
    ASSERT_EQ(digits.size(), std::to_string(rank).size()) << rank;
    EXPECT_DOUBLE_EQ(digits[1] - digits[0], pitch) << rank;
  }
}

TEST_F(Arena, ARankingOfHostileNamesIsShownWithoutHoldingTheGame) {
  // Laid out whole, names whose direction changes at every letter held the ranking for seconds.
  play("home");
  Switchboard board(sandbox);
  std::string name, list;
  // Each round adds two letters in three bytes, one Latin and one Hebrew, so the name ends up at
  // 75000 bytes.
  for (int i = 0; i < 25000; ++i) name += "aא";
  for (int mid = 1; mid <= 12; ++mid) {
    list += fmt::format(R"({}{{"mid":{},"name":"{}","lv":1}})", mid > 1 ? "," : "", mid, name);
  }
  board.answer("ranking.php", fmt::format(R"({{"mydata":{{"myrank":3,"name":"{}","lv":1}},"list":[{}]}})", name, list));
  // Taken after the reply is built, so that making the long strings does not count.
  const Cost before = Cost::now();
  play("open mode_ranking\nwait idle");
  client.draw();
  EXPECT_LT(Cost::now().seconds - before.seconds, 1.0);
  // Three bytes for two letters make 3 * n / 2 bytes for n letters: a limit of 20 would be 30
  // bytes. The next byte is a whole "a", so the second check asks for exactly one letter more.
  EXPECT_TRUE(shows(client, name.substr(0, 3 * api::kLongestName / 2)));
  EXPECT_FALSE(shows(client, name.substr(0, 3 * api::kLongestName / 2 + 1)));
}

// A long ranking scrolls to its last row and no further.
TEST_F(Arena, ALongRankingScrollsToItsLastRowAndNoFurther) {
  play("home");
  Switchboard board(sandbox);
  std::string list;
  for (int mid = 1; mid <= 12; ++mid) {
    list += fmt::format(R"({}{{"mid":{},"name":"第{}位の人","lv":1}})", mid > 1 ? "," : "", mid, mid);
  }
  board.answer("ranking.php", R"({"list":[)" + list + "]}");
  play("open mode_ranking\nwait idle\nexpect \"第1位の人\"\nexpect no \"第12位の人\"");
  // Four drags of 300 each go up the list. The last row must still be in view afterwards, so the
  // scrolling has to stop at the end.
  for (int drag = 0; drag < 4; ++drag) play("drag 120 400 120 100\nwait 60");
  play("expect \"第12位の人\"\nexpect no \"第1位の人\"");
}

TEST_F(Arena, TheTutorialLeadsToTheDefenceAFightAndTheShop) {
  play("home");
  // Sets the flag back, so that this veteran account is led through the arena like a newcomer.
  app.local.setTutorialFlag(1001, 0);
  play(R"(
    open mode_arena
    wait "まずは防衛パーティーを"
    tap 280 115
    include pick_party.steps
    wait "それでは対戦してみましょう！"
    wait idle
    tap 260 396
    include pick_party.steps
    include win_arena.steps
    wait "闘技場コインが配布されます。"
    tap 280 160
    wait scene mode_shop
  )");
  // Read after the shop has opened, this tells that the whole guided way was recorded as done.
  EXPECT_EQ(app.local.tutorialFlag(1003), 1);
}

}  // namespace
}  // namespace tulvex::tests
