/*
 * Plays the campaign map, its missions and its battles as a signed-in veteran, then compares the
 * screen, the device's tables and the development server's account. A test sets up its state by
 * editing the account, rewriting a reply through the client's tamper or answering a command
 * through a Switchboard, and then runs a script of taps and waits. The setting up comes before the
 * scene is opened, because the scene draws what the reply to its request brings. What a test
 * leaves on the device or in the tamper lasts until the test ends, so tests that loop undo it
 * themselves.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include "app/posts/battle_post.h"
#include "app/posts/map_post.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

struct Campaign : VeteranGame {
  Campaign() { play("home"); }

  /// Takes the veteran back to where that stage is the next one, with the productions from there on unseen.
  void rewindTo(int stage) {
    // Only the server's account is changed here, so a scene has to be opened afterwards for the
    // change to show.
    sandbox.server().editAccount(app.player.AID, [stage](dev::Account& player) {
      player.kind = dev::AccountKind::Newcomer;
      // Runs before the loop below, which must see only the stars that are left. With stage 11,
      // the stars of stages 1 to 10 stay and stage 11 becomes the next one.
      std::erase_if(player.stars, [stage](const auto& cleared) { return cleared.first >= stage; });
      // A stage that stays cleared has its story marked as seen under its number plus 10000, so
      // stage 10 gives 10010.
      for (const auto& [no, grade] : player.stars) player.stories.insert(10000 + no);
    });
  }

  // Returns a copy taken at the moment of the call, so call it again after each play instead of
  // keeping the result.
  dev::Account account() { return *sandbox.server().account(app.player.AID); }

  /// The next map reply of chapter 1 brings a production that plays as the map opens; `steps` is its data.
  void produce(const std::string& steps) {
    // The flag lives inside the lambda, which is why it is mutable: one call of produce changes
    // one reply, and a later reload of the map comes through untouched.
    client.tamper = [steps, once = true](const HttpRequest&, HttpResponse& response) mutable {
      // The body is tested first, so replies to other requests do not use up the flag.
      if (!contains(response.body, "\"chap\"") || !std::exchange(once, false)) return;
      // The steps travel as a JSON string inside JSON, so their quotes are escaped: {"1": 2} is
      // sent as {\"1\": 2}.
      const std::string production =
          R"([{"no": 7, "timing": "mapInit", "data": ")" + replaceAll(steps, "\"", "\\\"") + "\"}]";
      response.body = replaceAll(response.body, "\"chap\":", "\"adv\":" + production + ",\"chap\":");
    };
    app.gm.setView("mode_map", MapPost{.chapter = 1});
  }
  /// As a device that has not yet been shown the gacha's pointer.
  void forgetGachaPointer() {
    // Goes through a connection of its own to the file the game uses; the assertion below makes
    // sure the game sees the row gone.
    SQLite::Database(app.files.documentPath("localdb/tutoChecks"), SQLite::OPEN_READWRITE)
        .exec("DELETE FROM tutoChecks WHERE no = 800");
    // The flag is an optional, empty without a row, so a stored 0 would fail here too. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_FALSE(app.local.tutorialFlag(800));
  }
};

constexpr auto kGachaOpened = "ガチャが開放されました";

TEST_F(Campaign, AnUnlockIsToldWhenTheProductionEndsOnTheMapAndArmedWhenItsNoticeCloses) {
  forgetGachaPointer();
  produce(R"({"1": {"adv": 1041}, "2": {"camp": 1}})");
  play(fmt::format("wait \"{}\"\nwait 100", kGachaOpened));
  // Empty and not 0: the notice is on screen, but the pointer is armed only by the tap that closes
  // it.
  EXPECT_FALSE(app.local.tutorialFlag(800));
  play("tap 160 100\nwait 10");
  EXPECT_EQ(app.local.tutorialFlag(800), 0);
}

TEST_F(Campaign, AnUnlockIsToldBeforeAClearButNotBeforeAStage) {
  // Each pair holds the production's second step and the scene in which the game is expected to
  // end up.
  const std::pair<const char*, const char*> leavings[] = {{R"("start": 11)", "mode_battle_prepare"},
                                                          {R"("clear": 1)", "mode_map"}};
  for (const auto& [step, scene] : leavings) {
    SCOPED_TRACE(step);
    forgetGachaPointer();
    // Doubled braces stand for single ones, so the first round sends {"1": {"adv": 1041}, "2":
    // {"start": 11}}.
    produce(fmt::format(R"({{"1": {{"adv": 1041}}, "2": {{{}}}}})", step));
    play(fmt::format("wait scene {}\nwait 120", scene));
    const bool clears = std::string(scene) == "mode_map";
    EXPECT_EQ(shows(client, kGachaOpened), clears);
    // The tap closes the notice, which is there only in the round that clears.
    if (clears) play("tap 160 100\nwait 10");
    // Where no notice came, the row must still be missing; a 0 would mean that the pointer was
    // armed without a word.
    EXPECT_EQ(app.local.tutorialFlag(800), clears ? std::optional(0) : std::nullopt);
    // Leaves the map so that the next round opens it anew and asks for the reply that its
    // production is put into.
    play("open mode_home");
  }
}

TEST_F(Campaign, TheHardModeHintComesWithoutWaitingForTheOpeningProduction) {
  // Zero arms the hint; without this there would be nothing to wait for.
  app.local.setTutorialFlag(101, 0);
  // Takes away the device's mark for story 1041, so that the story plays again in the production
  // below.
  SQLite::Database(app.files.documentPath("localdb/advChecks"), SQLite::OPEN_READWRITE)
      .exec("DELETE FROM advChecks WHERE no = 1041");
  produce(R"({"1": {"adv": 1041}})");
  // Nothing taps the skip button, so the notice has to arrive while the story is still running.
  play("wait adv/skip.png\nwait \"ハードモードが開放されました\"");
  EXPECT_TRUE(tools::find(app.stage, false, "adv/skip.png")) << "the story still plays";
}

TEST_F(Campaign, TheTargetRingAndFingerLieOverThePoint) {
  app.gm.setView("mode_map", MapPost{.chapter = 1, .targetStage = 2, .targetPos = Point{205, 250}});
  play("wait \"章選択\"\nwait idle");
  const std::vector<tools::Sight> seen = tools::look(app.stage);
  // Finds the first sight whose name ends so. The iterators all point into the one list, which
  // lets them be compared with each other below.
  const auto at = [&](std::string_view picture) {
    return std::ranges::find_if(seen, [&](const tools::Sight& sight) { return sight.name.ends_with(picture); });
  };
  // The pictures must be found before their centres are read, as the end of the list may not be
  // dereferenced.
  ASSERT_NE(at("map/ring.png"), seen.end());
  ASSERT_NE(at("map/forest.png"), seen.end());
  EXPECT_NEAR(at("map/ring.png")->center.x, at("map/forest.png")->center.x, 1);
  // A later place in the list means drawn later, and so lying on top.
  EXPECT_GT(at("map/ring.png"), at("map/forest.png"));
  EXPECT_GT(at("map/finger.png"), at("map/forest.png"));
}

TEST_F(Campaign, AWalkerComesToTheFront) {
  produce(R"({"1": {"move": {"s": 1, "e": 2}}})");
  play("wait \"章選択\"\nwait idle");
  // Searches depth first and returns the first match or null. It is a std::function because a
  // lambda held by auto could not call itself by name.
  std::function<const Node*(const Node&)> figureIn = [&](const Node& node) -> const Node* {
    // An image may have no picture yet, so the pointer is tested before the name is read.
    if (const auto* image = dynamic_cast<const Image*>(&node);
        image && image->picture && contains(image->picture->name(), "map/me"))
      return &node;
    // Only a group has children, and this test is what makes the static_cast below valid.
    if (node.kind() != Node::Kind::Group) return nullptr;
    for (const Node* child : static_cast<const Group&>(node).children()) {
      if (const Node* found = figureIn(*child)) return found;
    }
    return nullptr;
  };
  const Node* figure = figureIn(*app.gm.camera);
  ASSERT_NE(figure, nullptr);
  // The figure's parent carries its scale, used in the last check; the layer that must come to the
  // front is one step further up.
  const Group* layer = figure->parent()->parent();
  // The last child is drawn over its siblings.
  EXPECT_EQ(layer->parent()->children().back(), layer);
  // Whatever the size of its picture, the walker is about as wide as a point on the map.
  EXPECT_NEAR(figure->bounds().width * figure->parent()->xScale, 50, 10);
}

TEST_F(Campaign, AWinLeavesItsStarsAndDropsAndOpensTheNextPoint) {
  rewindTo(11);
  // The three counts are summed because the win may drop any of these items; one more of a single
  // kind is enough to pass.
  const int dropsBefore = app.local.itemCount(10004) + app.local.itemCount(10005) + app.local.itemCount(10006);
  play("open mode_map\nwait 200\ntap map/forest.png\ninclude newest_stage.steps\ntap 40 75\nwait 15");
  play("tap battle/button_start.png\ninclude fight.steps");
  // Throws if the server has no entry for the stage, so a lost fight ends the test here.
  EXPECT_EQ(account().stars.at(11), 3);
  EXPECT_GT(app.local.itemCount(10004) + app.local.itemCount(10005) + app.local.itemCount(10006), dropsBefore);
  EXPECT_TRUE(agreesWithServer(client));
  // The newly opened point has a stage without stars, while the point just won shows some; the
  // pair tells a new stage from a cleared one.
  play("tap map/ruins.png\nwait \"古い祠の癒し手\"\nexpect no result/star.png\ntap general/close_button.png");
  play("tap map/forest.png\nwait \"野盗の野営地\"\nexpect result/star.png");
}

TEST_F(Campaign, AStoryStageCanBeClearedAfterItsRequestFailed) {
  rewindTo(3);
  Switchboard board(sandbox);
  // The command is dropped before the map opens, so the first attempt to clear the story stage
  // fails.
  board.drop("t@advclear");
  play("open mode_map\nwait 200\ntap map/village.png\nanswer adv/skip.png\ntap \"焚き火の誓い\"\nwait \"エラー\"");
  // Makes sure the failed attempt left nothing on the server; otherwise the second one would prove
  // nothing.
  EXPECT_FALSE(account().cleared(3));
  board.pass("t@advclear");
  // The stage is still in its list after the error, and the same tap tries again; its row goes
  // once the stage is cleared.
  play("tap \"焚き火の誓い\"\nwait no \"焚き火の誓い\"");
  EXPECT_TRUE(account().cleared(3));
}

TEST_F(Campaign, AProductionSkipsUnknownStepsAndReloadsOnlyOnceTheServerHasIt) {
  // Two flags for two single events: `once` for the map reply that gets the production, `first`
  // for the first reply that reads UPDATE.
  client.tamper = [this, once = true, first = true](const HttpRequest&, HttpResponse& response) mutable {
    // From the first UPDATE on, replies are held back, which keeps the server's confirmation from
    // the game until the test releases it.
    if (response.body == "UPDATE" && std::exchange(first, false)) client.holdReplies = true;
    if (!contains(response.body, "\"chap\"") || !std::exchange(once, false)) return;
    // The quotes of the data are already escaped here by hand. The steps "dance" and "map" 999 are
    // to be passed over, and "clear" is to be reached after them.
    const std::string production = R"([{"no": 7, "timing": "mapInit", "data": ")"
                                   R"({\"1\": {\"dance\": 1}, \"2\": {\"map\": 999}, \"3\": {\"clear\": 1}}"}])";
    response.body = replaceAll(response.body, "\"chap\":", "\"adv\":" + production + ",\"chap\":");
  };
  Switchboard board(sandbox);
  app.gm.setView("mode_map");
  play("wait \"章選択\"\nwait 30");
  EXPECT_EQ(board.count("t@advend"), 2) << "the end of the production reports it again at once";
  play("wait 170\nexpect no \"ホーム\"");
  // However long the game waits, the map is not asked for a second time while the confirmation is
  // outstanding.
  EXPECT_EQ(board.count("t@map"), 1);
  // Once the replies flow again, the reload follows and brings back the header.
  client.holdReplies = false;
  play("wait 120\nwait idle\nwait \"章選択\"\nexpect \"ホーム\"");
  EXPECT_EQ(board.count("t@map"), 2);
  // The story is stored under the production's own "no", which is 7.
  EXPECT_TRUE(account().stories.contains(7));
}

TEST_F(Campaign, FailedRequestsLeaveTheHeaderAndAWayOn) {
  Switchboard board(sandbox);
  // Each entry pairs a command to drop with the steps that make the game send it. Only the first
  // names its type, and the others follow it.
  for (const auto& [command, steps] : {std::pair{"t@map", "open mode_map"},
                                       {"t@allChap", "open mode_map\nwait 200\ntap \"章選択\""},
                                       {"t@info", "open mode_map\nwait 200\ntap map/castle.png"},
                                       {"t@get", "open mode_quest\ntap 200 120"}}) {
    SCOPED_TRACE(command);
    board.drop(command);
    play(steps + std::string("\nwait \"エラー\"\nwait idle\ntap \"ホーム\"\nwait scene mode_home\nwait 150"));
    // Must be undone before the next round: the second entry, for example, has to load the map
    // with t@map before it can fail at t@allChap.
    board.pass(command);
    EXPECT_TRUE(agreesWithServer(client));
  }
}

TEST_F(Campaign, APointRefusedWithErrorIsNotSaidToHaveNoStages) {
  Switchboard board(sandbox);
  // Unlike a dropped command, this one gets a reply, but its body is the word error and not a
  // list. It must not be read as an empty list.
  board.answer("t@info", "error");
  play("open mode_map\nwait 200\ntap map/castle.png\nwait \"通信エラーが発生しました\"");
  EXPECT_FALSE(shows(client, "遊べるステージがありません"));
}

TEST_F(Campaign, ClaimedMissionsAreStoredAndGone) {
  play("open mode_quest\nexpect \"砦の黒騎士\"");
  // Taken once the missions are on screen, so that only the claims lie between the two sets of
  // figures.
  const Figures before = figuresOf(app);
  // Both claims tap the same spot: the claimed row goes and the next one moves up into its place.
  for (int claim = 0; claim < 2; ++claim) play("tap 200 120\nwait \"ミッション達成！\"\ntap \"閉じる\"\nwait idle");
  EXPECT_NE(figuresOf(app), before);
  // The two claims together bring 300 diamonds.
  EXPECT_EQ(app.player.GEM, before.at("diamonds") + 300);
  EXPECT_TRUE(agreesWithServer(client));
}

TEST_F(Campaign, TheChaptersAreListedLatestFirst) {
  Switchboard board(sandbox);
  // The reply has the order 1, 3, 2, so neither keeping nor reversing it would give the expected
  // 3, 2, 1.
  board.answer("t@allChap",
               R"([{"chapter":1,"name":"竜に選ばれし者","cnt":0},{"chapter":3,"name":"夜を統べる者","cnt":7},
                                 {"chapter":2,"name":"熱砂の彼方へ","cnt":2}])");
  app.gm.setView("mode_map", MapPost{.chapter = 1});
  play("wait \"章選択\"\nwait idle\ntap \"章選択\"\nwait \"章一覧\"\nwait idle");
  // Gives -1 for a text that is not on screen. Heights grow downwards, so a smaller one lies
  // further up.
  const auto heightOf = [&](const std::string& text) {
    const auto found = tools::find(client.platform.stage, true, text);
    return found ? found->center.y : -1;
  };
  // Rules out the -1 for the first row; the comparisons that follow then rule it out for the
  // others.
  EXPECT_GT(heightOf("第3章"), 0);
  EXPECT_LT(heightOf("第3章"), heightOf("第2章"));
  EXPECT_LT(heightOf("第2章"), heightOf("第1章"));
  // The count lies 12 below its chapter's title, which ties the 7 to chapter 3 and to no other
  // row.
  EXPECT_EQ(heightOf("未クリアステージ数 : 7"), heightOf("第3章") + 12);
}

TEST_F(Campaign, TheClaimableMissionsComeFirstThenTheRestInTheirOrder) {
  Switchboard board(sandbox);
  // The endpoint is named along with the command, because the daily missions below use t@check as
  // well. The only mission with flag 1 comes last here and has to move to the top.
  board.answer("quest.php t@check", R"([
      {"no":1005,"name":"二番目","type":"level","flag":0,"now":1,"max":5,"reward":[{"t":"gem","qty":1}]},
      {"no":1010,"name":"三番目","type":"level","flag":0,"now":1,"max":10,"reward":[{"t":"gem","qty":1}]},
      {"no":1020,"name":"一番目","type":"level","flag":1,"now":20,"max":20,"reward":[{"t":"gem","qty":1}]}])");
  // Daily missions go by their keys; a ticket not yet bought is not ready to claim.
  board.answer("dailyevent.php t@check", R"({
      "monthlyTicket":{"name":"未購入の券","flag":-1,"reward":[{"t":"gem","qty":1}]},
      "gachaCnt":{"name":"二番目","flag":0,"now":0,"max":1,"reward":[{"t":"gem","qty":1}]},
      "improveCnt":{"name":"一番目","flag":1,"now":1,"max":1,"reward":[{"t":"gem","qty":1}]},
      "arenaCnt":{"name":"先頭","flag":0,"now":0,"max":1,"reward":[{"t":"gem","qty":1}]},
      "skillCnt":{"name":"三番目","flag":0,"now":0,"max":3,"reward":[{"t":"gem","qty":1}]}})");
  const auto heightOf = [&](const char* name) {
    const auto found = tools::find(client.platform.stage, true, name);
    return found ? found->center.y : -1;
  };
  play("open mode_quest\nwait idle");
  EXPECT_GT(heightOf("一番目"), 0);
  EXPECT_LT(heightOf("一番目"), heightOf("二番目"));
  EXPECT_LT(heightOf("二番目"), heightOf("三番目"));
  play("open mode_daily\nwait idle");
  EXPECT_GT(heightOf("一番目"), 0);
  // The claimable improveCnt leads, then come the other keys in alphabetical order: arenaCnt,
  // gachaCnt, monthlyTicket, skillCnt.
  EXPECT_LT(heightOf("一番目"), heightOf("先頭"));
  EXPECT_LT(heightOf("先頭"), heightOf("二番目"));
  EXPECT_LT(heightOf("二番目"), heightOf("未購入の券"));
  EXPECT_LT(heightOf("未購入の券"), heightOf("三番目"));
}

// The diamond pass bought from its row counts down its days there, and its row then takes no tap.
TEST_F(Campaign, TheDiamondPassBoughtFromItsRowShowsItsDaysLeft) {
  // The list opens at its top each time, so this is repeated after every opening. It ends in a
  // newline so that further steps can be joined on.
  constexpr auto kToThePasses = "drag 160 400 160 100\nwait 60\n";
  // The clock moves by 86400 seconds, one day, which takes the row from 30 days left to 29.
  play(std::string("open mode_daily\n") + kToThePasses + R"(
    tap 252 297
    wait "¥120"
    wait idle
    tap "毎日ダイヤパス"
    tap 105 245
    tap "購入する"
    wait scene mode_home
    wait idle
    tap general/close_button.png
    open mode_daily
  )" + kToThePasses + R"(
    expect "残り30日"
    tap "残り30日"
    wait idle
    expect no "ミッション達成！"
    expect no "¥120"
    clock +86400
    open mode_daily
  )" + kToThePasses + "expect \"残り29日\"");
  EXPECT_TRUE(agreesWithServer(client));
}

// A count needs both its figures; a mission that lacks one tells the days left of its ticket, or that it is not bought.
TEST_F(Campaign, ADailyMissionCountsOnlyWithBothFiguresAndElseTellsItsTicket) {
  Switchboard board(sandbox);
  // The first mission has both figures and shows 2/5, not its 9 days; the second lacks "now" and
  // tells its 3 days; the third lacks "max" and, with flag -1, counts as not bought.
  board.answer("dailyevent.php t@check", R"({
      "gachaCnt":{"name":"両方","flag":0,"now":2,"max":5,"lastday":9,"reward":[{"t":"gem","qty":1}]},
      "trialCnt":{"name":"上限だけ","flag":0,"max":30,"lastday":3,"reward":[{"t":"gem","qty":1}]},
      "arenaCnt":{"name":"回数だけ","flag":-1,"now":4,"reward":[{"t":"gem","qty":1}]}})");
  play("open mode_daily\nwait idle\nexpect \"2/5\"\nexpect no \"残り9日\"\nexpect \"残り3日\"\nexpect \"未購入\"");
}

TEST_F(Campaign, AMissionForOneStageShowsNoCountAndOnlyAnEliteHerosShowsItsTarget) {
  Switchboard board(sandbox);
  // Missions 3 and 4 also have a max of 1, so the check for no "0/1" covers them too.
  board.answer("quest.php t@check", R"([
      {"no":1,"name":"一つ","type":"chapter","flag":0,"now":0,"max":1,"reward":[{"t":"gem","qty":1}]},
      {"no":2,"name":"二つ","type":"chapter","target":10002,"flag":0,"now":1,"max":2,"reward":[{"t":"gem","qty":1}]},
      {"no":3,"name":"三つ","type":"eliteHero","target":10001,"flag":0,"now":0,"max":1,"reward":[{"t":"gem","qty":1}]},
      {"no":4,"name":"四つ","type":"eliteHero","flag":0,"now":0,"max":1,"reward":[{"t":"gem","qty":1}]}])");
  play("open mode_quest\nwait idle\nexpect \"一つ\"\nexpect no \"0/1\"\nexpect \"1/2\"");
  const auto count = [&](const std::string& picture) {
    return std::ranges::count_if(tools::look(app.stage),
                                 [&](const tools::Sight& sight) { return sight.name.ends_with(picture); });
  };
  EXPECT_EQ(count("document/quest/chapter.png"), 2);
  // Mission 3 shows its target. Mission 2 has a target as well but is of another type, so 10002
  // must not appear; mission 4 has none and gets the drop picture.
  EXPECT_EQ(count("item/10001.png"), 1);
  EXPECT_EQ(count("item/10002.png"), 0);
  EXPECT_EQ(count("document/quest/drop.png"), 1);
}

TEST_F(Campaign, TheLastOfEightMissionsCanBeScrolledIntoTheList) {
  std::string list;
  for (int no = 1; no <= 8; ++no) {
    // A comma goes before every entry but the first, which keeps the list valid JSON.
    list += fmt::format(R"({}{{"no":{},"name":"任務{}","type":"level","flag":0,"now":0,"max":5,"reward":[]}})",
                        no == 1 ? "" : ",", no, no);
  }
  Switchboard board(sandbox);
  board.answer("quest.php t@check", "[" + list + "]");
  play("open mode_quest\nwait idle\ndrag 160 380 160 80\nwait 60\ndrag 160 380 160 80\nwait 60");
  const auto last = tools::find(client.platform.stage, true, "任務8");
  ASSERT_TRUE(last);
  EXPECT_LT(last->center.y, 405);  // the list's foot
}

TEST_F(Campaign, AOneStagePointLooksPlayedOnlyOnceItsStageIsCleared) {
  app.gm.setView("mode_map", MapPost{.chapter = 2});
  play("wait idle\nexpect map/camp_p.png");
  // The map was drawn with the stage cleared above, so it has to be opened again after this edit.
  rewindTo(401);  // the wanted stage at the camp
  app.gm.setView("mode_map", MapPost{.chapter = 2});
  play("wait idle\nexpect map/camp.png\nexpect no map/camp_p.png");
}

TEST_F(Campaign, AStageRowLightsAStarForEachEarned) {
  Switchboard board(sandbox);
  // Covers both ends: no star lit at 0, and none left dark at 3.
  for (int earned = 0; earned <= 3; ++earned) {
    SCOPED_TRACE(earned);
    board.answer("t@info", fmt::format(R"({{"name":"境目の村","list":[{{"no":5,"name":"試しの丘","level":1,"stamina":5,
        "star":{}}}]}})",
                                       earned));
    // Leaves the map, so that opening it again asks for the answer of this round.
    play("open mode_home");
    // With viewStage the point's list opens without a tap.
    app.gm.setView("mode_map", MapPost{.chapter = 1, .viewStage = 1});
    play("wait 2\nwait \"試しの丘\"");
    // Before the earned ones begin to flash; beside the stage's name, on its row.
    const double row = tools::find(app.stage, true, "試しの丘").value().center.y;
    // Counts only pictures within 1 of x 44 and less than 40 from the row's height, so that stars
    // elsewhere on the screen stay out.
    const auto count = [&](const char* path) {
      return std::ranges::count_if(tools::look(app.stage), [&](const tools::Sight& sight) {
        return sight.name.ends_with(path) && std::abs(sight.center.x - 44) < 1 && std::abs(sight.center.y - row) < 40;
      });
    };
    EXPECT_EQ(count("result/star.png"), earned);
    // Lit and dark stars always make three: with 1 earned, one star.png and two star_b.png.
    EXPECT_EQ(count("result/star_b.png"), 3 - earned);
  }
}

TEST_F(Campaign, TheStartingHeroesCanWinTheLastStageOnceTrained) {
  sandbox.server().editAccount(app.player.AID, [](dev::Account& player) {
    // The second pair of braces is the list of souls, left empty: the heroes have to win without
    // any.
    player.parties["campaign"] = {{10031, 10032, 10006, 10022, 10017}, {}};
    for (const int no : player.parties["campaign"].heroes)
      player.heroes[no] = {.no = no, .lv = 28, .color = 2, .skills = {20, 20, 0, 0, 0}};
    // Without this a clear from before could satisfy the last check, even if the fight were lost.
    player.stars.erase(256);
  });
  // The device keeps its own copy of the party, so the same five are saved there in the same
  // order.
  app.local.saveParty("campaign", {.heroes = {10031, 10032, 10006, 10022, 10017}});
  app.gm.setView("mode_battle", BattlePost{.cid = 256, .endScene = "mode_map"});
  play("include fight.steps");
  EXPECT_TRUE(account().cleared(256));
}

}  // namespace
}  // namespace tulvex::tests
