/*
 * Plays scripted taps on the scene `mode_battle_prepare` and checks what it shows, stores and
 * charges. The tests first shape the world: `edit` changes the account that the server holds,
 * while canned or dropped replies, keyed by a part of the query, stand in for the server's own.
 * This has to be done before the step that sends the query, which for `t@prepare` means before
 * `enter`. Afterwards they look for texts and pictures on the stage, and several compare the
 * client's state with the server's through `agreesWithServer`. Fields of `app.player` that are set
 * directly change the client's side alone, so these comparisons come before such a change or after
 * the value is put back.
 */
#include <fmt/core.h>

#include "app/posts/prepare_post.h"
#include "devserver/campaign.h"
#include "menus/menu.h"
#include "tests/support/ledger.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"
#include "ui/buttons.h"
#include "ui/scroll_view.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

// Ends with a line break so that further steps can follow; as a plain character pointer it must
// become a `std::string` before anything is joined to it with +.
constexpr auto kStart = "tap stage_info/qe_startbutton.png\n";

struct StageCard : VeteranGame {
  StageCard() { play("home"); }

  // A default post opens the scene without naming a stage. The ASSERT leaves only this helper when
  // it fails: the calling test goes on.
  void enter(PreparePost post = {}) {
    ASSERT_TRUE(app.gm.setView("mode_battle_prepare", post));
    play("wait 2\nwait idle");
  }

  // The server's account changes first, then `setTopValue` runs on the client; waiting for idle
  // keeps the steps that follow from overlapping with what that sets going.
  void edit(const std::function<void(dev::Account&)>& change) {
    sandbox.server().editAccount(app.player.AID, change);
    setTopValue(app);
    play("wait idle");
  }
};

// With 25 stamina four skips are the most on offer, so ten are refused. The remembered count of 9
// lies above that bound, and ＋ still shows 4/4; －, －, ＋ then go 3, 2, 3, and 3 is what `lastRaid`
// holds at the end.
TEST_F(StageCard, SkipsAreBoundedByStaminaRememberedAndStoredEvenAfterLeaving) {
  edit([](dev::Account& player) { player.stamina = 25; });
  app.files.dataSaveSys("lastRaid", "9");
  enter();
  play("tap \"10回\"\nexpect \"スタミナが足りません\"\nwait idle\ntap \"キャンセル\"");
  play(
      "tap \"回数指定\"\ntap \"＋\"\nexpect \"4/4\"\ntap \"－\"\ntap \"－\"\ntap \"＋\"\nexpect \"3/4\"\n"
      "tap \"スキップ実行\"\nwait \"スキップ 1回目\"");
  // Taps made while the results are still coming in neither cut them short nor leave the scene:
  // the third skip still appears.
  play("tap 160 220\ntap \"ホーム\"\nwait \"スキップ 3回目\"\nwait 120");
  EXPECT_EQ(app.gm.currentName(), "mode_battle_prepare");
  play("tap 160 220\nexpect no \"スキップ 3回目\"\nexpect \"所持数 : 97枚\"");
  EXPECT_EQ(app.files.dataLoadSys("lastRaid"), "3");
  EXPECT_TRUE(agreesWithServer(client));

  // The second skip's reply is held until another scene is up. It must still be stored, which
  // takes the tickets from 97 to 96, but its results must not open over the mailbox.
  app.gm.front_message->clear();
  client.holdReplies = true;
  play("tap \"1回\"");
  app.gm.setView("mode_mailbox");
  play("wait scene mode_mailbox");
  client.holdReplies = false;
  play("wait idle\nexpect no \"スキップ結果\"");
  EXPECT_EQ(app.local.itemCount(kSkipTicketNo), 96);
  EXPECT_TRUE(agreesWithServer(client));
}

// The scene is left while the results are still open. If what blocks touches under them outlived
// the scene, the tap on the mailbox's return button would not get through and the last wait would
// fail.
TEST_F(StageCard, TheResultsBlockerGoesWithTheScene) {
  enter();
  play(
      "tap \"10回\"\nwait \"スキップ 1回目\"\nopen mode_mailbox\ntap top_menu/return.png\nwait scene "
      "mode_battle_prepare");
}

TEST_F(StageCard, AShortageOrADeadServerIsToldAndCostsNothing) {
  enter();
  interceptQueries(sandbox, "ctime", {Interception::DropBefore});
  play("tap \"1回\"\nwait idle\nexpect no \"スキップ結果\"");
  EXPECT_TRUE(app.ui.MNW_POINTA);
  EXPECT_TRUE(agreesWithServer(client));

  // Only the client's copy is lowered, so the refusal comes from the client's own check.
  app.player.LEVEL = 0;
  play(kStart + std::string("expect \"このステージはチームレベル1で\""));
  // LEVEL is still 0 here, so the shortage of stamina is told even when the level is too low as
  // well.
  app.player.STAMINA = 5;
  play(kStart + std::string("expect \"スタミナが足りません\"\nwait idle"));
  EXPECT_EQ(app.gm.currentName(), "mode_battle_prepare");

  interceptQueries(sandbox, "t@prepare", {Interception::Answer, 200, "dead"});
  enter({.kind = BattleKind::guildDefense});
  play("expect \"他のプレイヤーによって倒されました\"");
}

// A soul going from level 0 to 1 is announced as usable, one going from 3 to 4 by its new level.
// The second announcement must wait until the first is closed, and the team's level 61 until the
// results are closed. In the steps, `\\n` stands for a line break within a text, as a plain `\n`
// would end the step.
TEST_F(StageCard, ASkipTellsOfItsSoulsInTurnAndOfTheLevelGainedWhenItsResultsClose) {
  constexpr auto kReply =
      R"({"list":[{"exp":30,"gold":100,"drop":{"30000":1}}],)"
      R"("DSoul":[{"no":30000,"blv":0,"alv":1,"aqty":0},{"no":30001,"blv":3,"alv":4,"aqty":1}],)"
      R"("levelup":{"bLv":60,"aLv":61,"bStamina":100,"aStamina":110,"bStaminaMax":119,"aStaminaMax":120,)"
      R"("bUnitLv":60,"aUnitLv":61}})";
  enter();
  interceptQueries(sandbox, "ctime", {Interception::Answer, 200, kReply});
  play("tap \"1回\"\nwait \"炎竜の魂」\\nが使用可能になりました！\"\nexpect no \"のLvが4になりました！\"\nwait 100");
  play("tap general/close_button.png\nwait \"水竜の魂」\\nのLvが4になりました！\"\nwait 100");
  play("tap general/close_button.png\nwait 120\nexpect no \"のLvが4になりました！\"");
  EXPECT_EQ(app.local.soul(30000)->lv, 1);
  EXPECT_EQ(app.local.soul(30001)->lv, 4);
  play("expect \"スキップ結果\"\nexpect no general/teamLvUp.png\ntap 160 220\nwait general/teamLvUp.png\nwait \"61\"");
}

// Searches depth first and returns the first match, or null when there is none. The kind is tested
// before the `static_cast`, which would be undefined on a node that is not a group.
const ScrollView* scrollViewIn(const Node& node) {
  if (const auto* view = dynamic_cast<const ScrollView*>(&node)) return view;
  if (node.kind() != Node::Kind::Group) return nullptr;
  for (const Node* child : static_cast<const Group&>(node).children()) {
    if (const ScrollView* found = scrollViewIn(*child)) return found;
  }
  return nullptr;
}

TEST_F(StageCard, ASkipWithASecondRowOfDropsTakesMoreRoomAndTheBarStaysInItsTrack) {
  // Skip 2 has seven drops, so skip 3 stands 150 points below it, at 400, and the list ends scrolled to 400 - 240.
  constexpr auto kReply =
      R"({"list":[{"exp":30,"gold":100,"drop":{"10001":1}},)"
      R"({"exp":30,"gold":100,"drop":{"10001":1,"10002":1,"10003":1,"10004":1,"10005":1,"10006":1,"10007":1}},)"
      R"({"exp":30,"gold":100,"drop":{}}]})";
  enter();
  interceptQueries(sandbox, "ctime", {Interception::Answer, 200, kReply});
  // One skip is tapped, but the reply decides how many results are listed. Only the third has no
  // drops, so its text tells that the last one is in.
  play("tap \"1回\"\nwait \"ドロップアイテム無し\"\nwait 120");
  const ScrollView* list = scrollViewIn(*app.gm.camera);
  // The lines below dereference `list`, so the test must stop here on null. They also take its
  // second child for the bar: a child inserted before it would make them measure something else.
  ASSERT_NE(list, nullptr);
  EXPECT_DOUBLE_EQ(list->getYpos(), 160);
  // The list's window spans 75 to 365; at the end of its range the bar's foot is at the window's foot.
  const Box bar = list->children().at(1)->bounds();
  EXPECT_NEAR(bar.y + bar.height, 365, 0.5);
  EXPECT_GE(bar.y, 75);
}

TEST_F(StageCard, TheCardLightsTheStarsEarnedAndShowsTheStagesEnemies) {
  edit([](dev::Account& player) { player.stars[1] = 2; });
  enter();
  // Matches the end of the name, so the lit `star.png` and the unlit `star_b.png` are counted
  // apart: two stars earned leave one of three unlit.
  const auto count = [&](const std::string& picture) {
    return std::ranges::count_if(tools::look(app.stage),
                                 [&](const tools::Sight& sight) { return sight.name.ends_with(picture); });
  };
  EXPECT_EQ(count("result/star.png"), 2);
  EXPECT_EQ(count("result/star_b.png"), 1);
  // The first stage's waves are of these two.
  EXPECT_EQ(count("chara_thum/20017.png"), 1);
  EXPECT_EQ(count("chara_thum/20002.png"), 1);
}

TEST_F(StageCard, OneTicketIsEnoughToChooseACountOfSkipsAndNoneIsTold) {
  Switchboard board(sandbox);
  for (const auto& [tickets, shown] : {std::pair{1, "スキップ実行"}, {0, "チケットが足りません"}}) {
    board.answer("t@prepare", fmt::format(R"({{"stageno":5,"name":"試しの丘","type":0,"level":1,"stamina":1,"star":3,
        "raidcnt":{},"raid":30,"drop":[]}})",
                                          tickets));
    enter();
    play(fmt::format("tap \"回数指定\"\nwait idle\nexpect \"{}\"", shown));
  }
}

TEST_F(StageCard, ASoulDropShowsTheSoulOfItsElementInThePictureOfItsRank) {
  // Stage 311 of the second chapter drops the soul of fire.
  enter({.stage = 311});
  play("wait document/soul/30000_2.png\nexpect no document/soul/30001_2.png");
  EXPECT_EQ(app.masters.itemName(30000), "炎竜の魂");
  EXPECT_EQ(app.masters.itemName(30005), "闇竜の魂");
}

TEST_F(StageCard, AHardStagesPlaysRunOutAndAreBoughtBackAsFarAsTheVipLevelAllows) {
  int hard = 0;
  // Uses up the day's plays on the server, then enters, so that the card opens with none left.
  // `hard` is set inside the edit, to the last hard stage in the masters' order, and so must be
  // read only after it.
  const auto playOut = [&] {
    sandbox.server().edit([&](dev::World& world) {
      for (const auto& [no, stage] : world.masters().stages()) hard = stage.type == dev::kHardStage ? no : hard;
      countPlays(world, world.account(app.player.AID), world.masters().stage(hard), dev::kHardPlaysPerDay);
    });
    enter({.stage = hard});
  };
  edit([](dev::Account& player) { player.vip = 1; });
  const int64_t gems = app.player.GEM;
  playOut();
  // Short of stamina as well, the player hears of the stamina first.
  const int stamina = std::exchange(app.player.STAMINA, 0);
  play(kStart + std::string("expect \"スタミナが足りません\"\nexpect no \"ハードステージは1日3回までです\"\nwait idle"));
  // With the stamina back, the plays are the next thing to fall short, for the start as well as
  // for a skip.
  app.player.STAMINA = stamina;
  play(kStart + std::string("expect \"ハードステージは1日3回までです\"\ntap \"1回\"\nwait idle\nexpect \"0/3\""));
  play("tap \"＋\"\nwait \"(あと 1回 回復できます)\"\ntap \"OK\"\nwait \"3/3\"");
  EXPECT_EQ(app.player.GEM, gems - 20);
  EXPECT_TRUE(agreesWithServer(client));

  // VIP 1 allowed a single purchase, now spent, so ＋ names the VIP level that gives more instead
  // of offering one.
  playOut();
  play("tap \"＋\"\nwait \"VIP3になると\"");
}

TEST_F(StageCard, APlayedOutHardStageOffersPlaysBackOnlyWhileItHasPurchasesLeft) {
  Switchboard board(sandbox);
  for (const int eliteReset : {0, 1}) {
    SCOPED_TRACE(eliteReset);
    board.answer("t@prepare", fmt::format(R"({{"stageno":5,"name":"試しの丘","type":1,"level":1,"stamina":1,"star":3,
        "chance":0,"eliteReset":{}}})",
                                          eliteReset));
    enter();
    EXPECT_EQ(isGreyed(*app.stage.root, "＋"), eliteReset == 0);
  }
}

TEST_F(StageCard, SevenDropsStandInARowAndAHardStagesSkipsStopAtItsPlaysLeft) {
  Switchboard board(sandbox);
  board.answer("t@prepare", R"({"stageno":5,"name":"試しの丘","type":1,"level":1,"stamina":1,"star":3,"chance":2,
      "raidcnt":30,"raid":30,"drop":[20001,20002,20003,20004,40001,40002,40003]})");
  enter();
  std::vector<Point> drops;
  for (const tools::Sight& sight : tools::look(app.stage)) {
    if (sight.name.ends_with(".png") && (contains(sight.name, "item/2000") || contains(sight.name, "item/4000")))
      drops.push_back(sight.center);
  }
  ASSERT_EQ(drops.size(), 7u);
  // Sorting by x makes neighbours in the list neighbours on screen, whatever order `look` gives;
  // each must then stand 38 points from the last.
  std::ranges::sort(drops, {}, &Point::x);
  for (size_t i = 1; i < drops.size(); ++i) {
    EXPECT_EQ(drops[i].y, drops[0].y) << i;
    EXPECT_DOUBLE_EQ(drops[i].x - drops[i - 1].x, 38) << i;
  }
  // Thirty tickets are held but two plays are left, so MAX stops at 2.
  play("tap \"回数指定\"\nwait idle\ntap \"MAX\"\nexpect \"2/2\"");
}

// More drops than a row holds stand in rows of six, each on the card and in a place of its own.
TEST_F(StageCard, EightDropsStandInRowsWithinTheCard) {
  Switchboard board(sandbox);
  board.answer("t@prepare", R"({"stageno":5,"name":"試しの丘","type":0,"level":1,"stamina":1,"star":3,
      "raidcnt":30,"raid":30,"drop":[20001,20002,20003,20004,40001,40002,40003,40004]})");
  enter();
  // A set drops equal centres, so a size of eight proves that no two drops share a place.
  std::set<std::pair<double, double>> drops;
  for (const tools::Sight& sight : tools::look(app.stage)) {
    if (sight.name.ends_with(".png") && (contains(sight.name, "item/2000") || contains(sight.name, "item/4000"))) {
      EXPECT_TRUE(sight.center.x > 40 && sight.center.x < 280) << sight.name << " at " << sight.center.x;
      drops.insert({sight.center.x, sight.center.y});
    }
  }
  EXPECT_EQ(drops.size(), 8u);

  std::vector<Box> pictures;
  // A lambda cannot call itself by name, so it is handed to itself as `self` to walk down the
  // tree.
  const auto collect = [&](const auto& self, const Node& node) -> void {
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
      for (const Node* child : group->children()) self(self, *child);
    } else if (const auto* image = dynamic_cast<const Image*>(&node); image && image->picture) {
      const std::string& name = image->picture->name();
      if (contains(name, "item/2000") || contains(name, "item/4000")) pictures.push_back(image->contentBounds());
    }
  };
  collect(collect, *app.stage.root);
  ASSERT_EQ(pictures.size(), 8u);
  // Boxes that share up to half a point still count as touching: with one ending at 100.4 and the
  // next starting at 100, 100.5 < 100.4 is false, so there is no overlap.
  constexpr double kTouching = 0.5;
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      const Box &a = pictures[i], &b = pictures[j];
      const bool overlap = a.x + kTouching < b.right() && b.x + kTouching < a.right() && a.y + kTouching < b.bottom() &&
                           b.y + kTouching < a.bottom();
      EXPECT_FALSE(overlap) << i << " and " << j;
    }
  }
}

// A stage opens at the team level it asks; a level short, its start is refused with that level.
TEST_F(StageCard, AStageStartsAtTheTeamLevelItAsks) {
  Switchboard board(sandbox);
  const int level = app.player.LEVEL;
  // Tries both sides of the bound: a stage that asks exactly the player's level starts, one that
  // asks a level more does not.
  for (const auto& [asked, starts] : {std::pair{level, true}, {level + 1, false}}) {
    SCOPED_TRACE(asked);
    board.answer("t@prepare", fmt::format(R"({{"stageno":5,"name":"試しの丘","type":0,"level":{},"stamina":1,
        "star":3,"raidcnt":0,"raid":30,"drop":[]}})",
                                          asked));
    enter();
    play(kStart + std::string("wait idle"));
    EXPECT_EQ(app.gm.currentName() == "mode_set_party", starts);
    EXPECT_EQ(shows(client, fmt::format("このステージはチームレベル{}で", asked)), !starts);
  }
}

}  // namespace
}  // namespace tulvex::tests
