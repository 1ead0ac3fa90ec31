/*
 * Checks the town on the home scene: how the server's status decides what is built, how the town
 * scrolls, and where facilities, pointers, news and banners lead. Most cases set the status reply
 * on a Switchboard, drop the status kept from the last visit and enter the scene again, then tap
 * and look at the stage. Other scenes are replaced, so that only the way to them is tested. A few
 * cases read a status or claim the news directly, without a tap.
 */
#include "api/names.h"
#include "app/posts/map_post.h"
#include "app/posts/prepare_post.h"
#include "app/posts/ranking_post.h"
#include "app/posts/shop_post.h"
#include "core/text.h"
#include "menus/home_state.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/notices.h"
#include "tests/support/cost.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

// The board belongs to the fixture and is there before the first visit home, so the request made
// by SetUp is already in its counts.
struct Home : VeteranGame {
  Switchboard server{sandbox};

  // The cast is unchecked, so this may be called only while the home scene is the current view.
  // The result should not be kept across a change of scene.
  home::Town& town() { return *static_cast<home::HomeScene&>(*app.gm.nowView).town; }
  void enterWith(const std::string& status) {
    server.answer("home.php", status);
    // A status is kept for a minute. Without dropping it, the scene would be built from the old
    // one and the new answer would not be asked for.
    app.state<HomeState>().HOMERELOAD = {};
    play("open mode_home");
  }
  void SetUp() override {
    for (const char* scene : {"mode_map", "mode_shop", "mode_trial"}) replaceScene(app, scene);
    play("home");
  }
};

TEST(HomeStatus, TellsOpenClosedAndHiddenFacilitiesApart) {
  using enum api::FacilityStatus::State;
  // A flag of 0 closes a facility if the entry tells how to open it, by level or by progress, and
  // hides it otherwise. No flag at all means open. An "ng" closes only as the number 1 and next to
  // a level; as text, or without the level, it changes nothing.
  const std::pair<const char*, api::FacilityStatus::State> cases[] = {
      {R"({"flag":"1","lv":10})", Open},        {R"({"flag":"0","lv":10})", Closed},
      {R"({"flag":0,"campState":3})", Closed},  {R"({"flag":1,"lv":10,"ng":1})", Closed},
      {R"({"flag":1,"lv":10,"ng":"1"})", Open}, {R"({"flag":0})", Hidden},
      {R"({"flag":1,"ng":1})", Open},           {R"({"lv":10})", Open}};
  for (const auto& [entry, state] : cases) {
    const auto status = api::readHomeStatus(Json::parse(fmt::format(R"({{"list":{{"arena":{}}}}})", entry)));
    EXPECT_EQ(status.facility("arena").state, state) << entry;
  }
}

TEST_F(Home, TheTownCoastsWithParallaxAndSettlesInsideItsEnds) {
  client.drag({200, 250}, {170, 250});
  const double released = town().bgGroup->x;
  client.step(60);
  EXPECT_LT(town().bgGroup->x, released - 3);
  // The distant layer moves at three tenths of the town's way: at -100 for the town it stands at
  // -30.
  EXPECT_DOUBLE_EQ(town().farGroup->x, town().bgGroup->x * 0.3);
  // Three drags of 300 go far beyond either end. The town must come to rest within 25 of the end
  // and never past it.
  for (const auto& [from, to, rest] : {std::tuple{10.0, 310.0, 175.0}, {310.0, 10.0, -255.0}}) {
    for (int i = 0; i < 3; ++i) client.drag({from, 250}, {to, 250});
    client.step(200);
    EXPECT_LE(std::abs(town().bgGroup->x), std::abs(rest));
    EXPECT_NEAR(town().bgGroup->x, rest, 25);
  }
}

TEST_F(Home, KeepsItsStatusForAMinuteAndTheScrollOfTheLastFacility) {
  play("drag 200 250 190 250\nwait 60");
  const double scroll = town().bgGroup->x;
  play("tap \"冒険\"\nwait scene mode_map\nhome");
  EXPECT_EQ(town().bgGroup->x, scroll);
  // The one request is from the first visit. Coming back within the minute uses the kept status,
  // and moving the clock on by 60 seconds makes the next entry ask again.
  EXPECT_EQ(server.count("home.php"), 1);
  play("clock +60\nopen mode_home");
  EXPECT_EQ(server.count("home.php"), 2);
}

TEST_F(Home, AStatusThatComesAfterLeavingIsStillKept) {
  // Makes the status from SetUp too old, so the entry below sends a request whose reply is held
  // until the player is on the map.
  play("clock +60");
  client.holdReplies = true;
  for (const char* scene : {"mode_home", "mode_map"}) {
    app.gm.setView(scene);
    client.step(20);
  }
  client.holdReplies = false;
  play("wait idle\nexpect no \"冒険\"\nopen mode_home\nexpect \"冒険\"");
  // One request in SetUp and the held one. The last entry adds none, which shows that the late
  // reply was stored.
  EXPECT_EQ(server.count("home.php"), 2);
}

TEST_F(Home, LockedFacilitiesTellHowToOpenThem) {
  // One entry for each reason: a level to reach, progress in the adventure, hidden without a hint,
  // and closed with the server's own text.
  enterWith(R"({"list":{"arena":{"flag":0,"lv":10},"gacha":{"flag":0,"campState":2},"mail":{"flag":0},
                        "campaign":{"flag":1,"lv":1,"ng":1,"ngtxt":"工事中"}}})");
  play(R"(expect no "メールボックス"
          tap ui/home/arena.png
          expect "チームレベル10で開放されます"
          tap ui/home/chest.png
          expect "冒険を進めると開放されます"
          tap ui/home/campaign.png
          expect "工事中")");
  EXPECT_EQ(app.gm.currentName(), "mode_home");
}

TEST_F(Home, AnUnusableStatusBuildsNothingAndIsNotKept) {
  // The last reply is valid JSON but a list, so being readable is not enough for a status.
  for (const char* reply : {"error", "NoData", "[1]"}) {
    enterWith(reply);
    play("expect \"通信エラーが発生しました\"\nexpect no \"冒険\"\nexpect \"ホーム\"\nwait 130");
    // A time of 0 means that nothing is kept, so the next entry asks the server again.
    EXPECT_EQ(app.state<HomeState>().HOMERELOAD.time, 0);
  }
}

TEST_F(Home, TheLastArmedPointerLocksTheTownUntilItsFacilityIsTapped) {
  // Three pointers are due at once, and the last, 900, must win. The hidden shop matters only for
  // the final step, when the next pointer has to pass over it.
  for (const int step : {5, 200, 900}) app.local.setTutorialFlag(step, 0);
  enterWith(R"({"list":{"rareshop":{"flag":0}}})");
  play("wait 60\nexpect \"試練の間は1日に5回\"\ndrag 160 205 60 205\ntap 60 300\nwait 30");
  // Puts the place at 410 in the town at the middle of the screen, 160, so the town stands at
  // -250. The drag and the tap elsewhere must not have moved it.
  EXPECT_EQ(town().bgGroup->x, 160 - 410);
  play("tap 160 205\nwait scene mode_trial");
  EXPECT_EQ(app.local.tutorialFlag(900), 1);
  play("home\nwait 60\nexpect \"もう一度冒険\"");  // not the merchant, who is away
}

TEST_F(Home, NewsIsDueOncePerDayFromFiveOClock) {
  // Noon local time; -1 leaves it to mktime to find out whether summer time applies.
  std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_year = 126, .tm_isdst = -1};
  const int64_t start = std::mktime(&noon);
  // Visits build on each other, since a claim is remembered. One hour later is the same day, and
  // so is 16 hours later, at four in the morning, unless the news has a new number. After 17 hours
  // it is five o'clock and the news is due again.
  const std::tuple<int, int, bool> visits[] = {
      {0, 12, true}, {1, 12, false}, {16, 12, false}, {16, 13, true}, {17, 12, true}};
  for (const auto& [hoursLater, id, due] : visits) {
    app.clock.TimeMaster = start + hoursLater * 3600;
    EXPECT_EQ(home::claimDailyNews(app, id), due) << hoursLater << " hours later, news " << id;
  }
}

TEST_F(Home, BannersTakeTurnsAndLeadToTheirScenes) {
  std::string shop;
  // Stores what the shop was opened with, to show that the banner's list ["rare"] arrives as the
  // shop's type.
  replaceScene(app, "mode_shop", [&](const Post& post) { shop = post.get<ShopPost>().shop_type; });
  // The first banner links to a scene that does not exist, so tapping it must do nothing. The
  // second is reached once by waiting and once by the tap at the side.
  enterWith(R"({"list":[],"banner":[{"img":"image/document/banner/gacha.png","link":"mode_nowhere"},
      {"img":"image/document/banner/campaign.png","link":"mode_shop","post":["rare"]}]})");
  play(R"(tap 70 60
          expect no banner/campaign.png
          wait 340
          expect banner/campaign.png
          wait 330
          expect banner/gacha.png
          tap 132 60
          wait 30
          tap 70 60
          wait scene mode_shop)");
  EXPECT_EQ(shop, "rare");
}

TEST(HomeStatus, ABannersPostIsTheOneOfTheSceneItOpens) {
  // The same post may come as an object with names or as a list by position, and the scene in the
  // link decides how it is read. For the trial, 5011, 0, 2 become the stage, no mini battle and
  // rules 2.
  const auto banners = api::readHomeStatus(Json::parse(R"({"list":{},"banner":[
      {"link":"mode_ranking","post":{"def":"garena"}},
      {"link":"mode_map","post":{"chapter":2,"targetStage":14}},
      {"link":"mode_battle_prepare","post":["trial",5011,0,2]},
      {"link":"mode_battle_prepare","post":{"kind":"campaign","stage":12,"mini":1}},
      {"link":"mode_battle_prepare","post":["arena",3]},
      {"link":"mode_gacha","post":["rare"]},
      {"link":"mode_shop","post":""}]})")).banner;
  ASSERT_EQ(banners.size(), 7u);
  EXPECT_EQ(banners[0].post.get<RankingPost>().def, "garena");
  EXPECT_EQ(banners[1].post.get<MapPost>().chapter, 2);
  EXPECT_EQ(banners[1].post.get<MapPost>().targetStage, 14);
  const auto trial = banners[2].post.get<PreparePost>();
  EXPECT_EQ(std::tuple(trial.kind, trial.stage, trial.mini, trial.rules), std::tuple(BattleKind::trial, 5011, false, 2));
  const auto mini = banners[3].post.get<PreparePost>();
  EXPECT_EQ(std::tuple(mini.kind, mini.stage, mini.mini), std::tuple(BattleKind::campaign, 12, true));
  // A list too short for its scene, a scene that takes no such post and an empty text all give an
  // empty post.
  for (const size_t none : {4, 5, 6}) EXPECT_TRUE(banners[none].post.empty()) << none;
}

TEST_F(Home, ABannerLeadsToNoDevelopersBench) {
  bool benched = false;
  // The replacement notes whether the scene was entered at all, even if the view were back at home
  // by the time the name is checked.
  replaceScene(app, "mode_test", [&](const Post&) { benched = true; });
  enterWith(R"({"list":[],"banner":[{"img":"image/document/banner/gacha.png","link":"mode_test"}]})");
  play("tap 70 60\nwait 30");
  EXPECT_FALSE(benched);
  EXPECT_EQ(app.gm.currentName(), "mode_home");
}

TEST_F(Home, MissingBannersStartOneDownload) {
  // Signing in may already have asked for such a download, so only the increase counts. Two
  // pictures are missing, yet one request must fetch them.
  const int before = server.count("type=6");
  enterWith(R"({"list":[],"banner":[{"img":"image/document/banner/a.png"},{"img":"image/document/banner/b.png"}]})");
  play("expect no banner/banner_bg.png");
  EXPECT_EQ(server.count("type=6"), before + 1);
}

TEST_F(Home, AHostileNameIsKeptToANamesLengthAndShownWithoutHoldingTheGame) {
  // Laid out whole, each held the game for seconds to half a minute: a letter costs the square of its marks, and a
  // line the square of its changes of direction.
  std::string marks = "ア", directions;
  // The accent joins the letter before it, so this is a single letter on screen with 120000 marks,
  // of which the expected text keeps two.
  for (int i = 0; i < 120000; ++i) marks += "\u0301";
  for (int i = 0; i < 25000; ++i) directions += "aא";
  for (const auto& [name, shown] : {std::pair{marks, "ア\u0301\u0301"}, {directions, "aאaא"}}) {
    sandbox.server().editAccount(app.player.AID, [&](dev::Account& account) { account.name = name; });
    // Only the visit and one drawing are timed; building the long name and editing the account are
    // left out.
    const Cost before = Cost::now();
    play("tap 295 60\nwait idle");
    client.draw();
    const Cost after = Cost::now();
    EXPECT_EQ(app.player.NAME, utf8sub(name, 1, api::kLongestName));
    EXPECT_TRUE(shows(client, shown)) << shown;
    EXPECT_LT(after.seconds - before.seconds, 1.0) << shown;
    play("back\nwait idle");
  }
}

}  // namespace
}  // namespace tulvex::tests
