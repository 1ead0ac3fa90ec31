/*
 * Drives the header, footer, back history, level-up view and announcements of a signed-in
 * veteran's client, and then the stamina reminders. A test changes the server's account, its
 * replies or the player's values, calls a drawing function or plays script steps, and reads back
 * from the stage what is drawn. The switchboard swaps replies by request name and counts requests,
 * so a reply must be set before the call that asks for it.
 */
#include "menus/menu.h"

#include "menus/announcements.h"
#include "menus/home_state.h"
#include "menus/menu_state.h"
#include "menus/reminders.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

struct Menu : VeteranGame {
  Switchboard server{sandbox};

  void SetUp() override { play("home"); }
  bool hasBadgeAt(double x) const {
    return std::ranges::any_of(tools::look(app.stage), [&](const tools::Sight& sight) {
      return sight.name.ends_with("notice.png") && sight.center == Point{x, 434.5};
    });
  }
};

TEST_F(Menu, TheReturnButtonWalksBackThroughTheHistoryWithItsPosts) {
  int post = 0;
  for (const char* name : {"a", "b", "c"}) {
    replaceScene(app, name, [&](const Post& given) {
      post = given.get<int>();
      setupBackKey(app, "mode_home");
    });
    // The post is the name's first character as a number, 97, 98 or 99, so the value that b's
    // builder receives on the way back shows whether its own post came with it.
    app.gm.setView(name, int{name[0]});
    play("wait idle");
  }
  // The second tap falls into the fade.
  client.tap({22, 18});
  // Were this tap counted as well, the walk would go on past b to a.
  client.tap({22, 18});
  play("wait scene b");
  EXPECT_EQ(post, 'b');
  play("tap 22 18\nwait scene a\ntap 22 18\nwait scene mode_home");
  EXPECT_FALSE(app.gm.BACKMODEDATA);
}

TEST_F(Menu, BadgesFollowTheRepliesToThePresentBuildOnly) {
  // Flags come as numbers and as strings. One raised flag in the list is enough for the mark at
  // 300, while the quest list with its single 0 leaves 239 bare.
  server.answer("dailyevent.php", R"([{"flag":0},{"flag":"1"}])");
  server.answer("quest.php", R"([{"flag":0}])");
  makeMenu(app, MenuCase::Set);
  play("wait idle");
  EXPECT_TRUE(hasBadgeAt(300));
  EXPECT_FALSE(hasBadgeAt(239));

  // The menu is taken down before the replies to its build are in; late ones must not draw marks
  // on the emptied layer.
  makeMenu(app, MenuCase::Set);
  makeMenu(app, MenuCase::Del);
  play("wait idle");
  EXPECT_TRUE(app.gm.front_ui->empty());
}

TEST_F(Menu, StaminaCountsDownAndRecoversWithOneRequestAtATime) {
  sandbox.server().editAccount(app.player.AID, [&](dev::Account& account) {
    account.stamina = 20;
    account.staminaTime = sandbox.now();
  });
  setTopValue(app);
  play("wait \"あと05:58\"\nexpect \"20/\"");
  // With the reply held back the countdown stands at 00:00, and the count of 1 shows that it does
  // not ask again while a request is open.
  client.holdReplies = true;
  play("clock +360\nwait 200\nexpect \"あと00:00\"");
  EXPECT_EQ(server.count("proc@stamina"), 1);
  client.holdReplies = false;
  play("wait 70\nexpect \"21/\"\nexpect \"あと05:5\"");

  // Neither reply is usable. The 21 must stay, and the device's clock must keep within a second of
  // the server's instead of taking over a bad time.
  server.answer("proc@stamina", "{}");
  server.answer("getTime", "soon");
  play("clock +360\nwait 130\nexpect \"21/\"");
  EXPECT_NEAR(app.clock.TimeMaster, sandbox.now(), 1);

  server.pass("proc@stamina");
  server.pass("getTime");
  const int most = app.player.STAMINA_MAX;
  // The countdown runs just below the maximum and not at it; stamina beyond it, here by 30, shows
  // none either.
  for (const int stamina : {most - 1, most, most + 30}) {
    sandbox.server().editAccount(app.player.AID, [&](dev::Account& account) { account.stamina = stamina; });
    setTopValue(app);
    play("wait 70");
    EXPECT_EQ(shows(client, "あと0"), stamina < most) << stamina << " of " << most;
  }
}

TEST_F(Menu, TheEquipmentHintLetsOnlyTheHeroTabThrough) {
  replaceScene(app, "mode_hero");
  app.local.setTutorialFlag(1, 0);
  play(R"(open mode_home
          wait "装備を整えましょう"
          tap bottom_menu/daily.png
          tap "冒険")");
  EXPECT_EQ(app.gm.NOWVIEDATA.view, "mode_home");
  play("tap bottom_menu/hero.png\nwait scene mode_hero\nexpect no \"装備を整えましょう\"");
  // Reaching the hero tab hides the hint but does not settle it: tutorial 1 stays armed.
  EXPECT_TRUE(app.local.isTutorialArmed(1));
}

TEST_F(Menu, TheEquipmentHintShowsOnTheHeroTabToo) {
  app.local.setTutorialFlag(1, 0);
  app.gm.BUTTONCASE = "hero";
  makeMenu(app, MenuCase::Set);
  play("wait \"装備を整えましょう\"");
}

TEST_F(Menu, AnUnsetTabIsHomeAndAClearedOneStaysCleared) {
  for (const auto& [before, after] : {std::pair<std::optional<std::string>, std::string>{std::nullopt, "home"},
                                      {"", ""},
                                      {"hero", "hero"}}) {
    app.gm.BUTTONCASE = before;
    makeMenu(app, MenuCase::Set);
    EXPECT_EQ(app.gm.BUTTONCASE, after);
  }
}

TEST_F(Menu, NothingInTheChromesLayerLetsATapThroughToTheScene) {
  int reached = 0;
  newRect(app.gm.nowView, 0, 0, 320, 480, kInvisible)->onTap([&] { ++reached; });
  makeMenu(app, MenuCase::Set);
  // Neither header nor footer: a picture that the chrome's layer holds in the middle of the screen.
  setImage(app.gm.front_ui, "image/ui/general/notice.png", 160, 240);
  play("tap 160 240\ntap 127.5 17.5\ntap 8 470");
  EXPECT_EQ(reached, 0);
  // The chrome has nothing at this point. The tap that arrives proves that the rectangle was
  // listening during the three before.
  play("tap 160 300");
  EXPECT_EQ(reached, 1);
}

TEST_F(Menu, LongHeaderValuesKeepClearOfTheirPlusButtons) {
  struct Case {
    int64_t money, gem, stamina, staminaMax;
  };
  // Values too wide for their room, and values that fit only while they are not swollen by a pulse.
  for (const Case& values : {Case{123'456'789, 12'345'678, 1239, 119}, Case{5'000'000, 50'100, 179, 119}}) {
    app.player.MONEY = values.money;
    app.player.GEM = values.gem;
    app.player.STAMINA = values.stamina;
    app.player.STAMINA_MAX = values.staminaMax;
    drawTopValue(app, {TopValue::Money, TopValue::Gem, TopValue::Stamina});
    const MenuState& menu = app.state<MenuState>();
    // Collected in drawing order, money, gem, stamina, which is what pairs edge i with text i
    // below.
    std::vector<double> plusRightEdges;
    for (const Node* node : app.gm.front_ui->children()) {
      const auto* picture = dynamic_cast<const Image*>(node);
      if (picture && picture->picture && picture->picture->name().ends_with("button_plus.png")) {
        plusRightEdges.push_back(node->bounds().right());
      }
    }
    ASSERT_EQ(plusRightEdges.size(), 3);
    const Ref<Text> texts[] = {menu.myMoney, menu.myGem, menu.myStamina};
    for (const char* moment : {"wait 30", "wait 40"}) {  // at the pulse's height, then after it
      play(moment);
      for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(std::string(moment) + " " + texts[i]->text());
        EXPECT_GT(texts[i]->bounds().x, plusRightEdges[i]);
      }
    }
    for (const Ref<Text>& text : texts) EXPECT_EQ(text->yScale, 1);
    EXPECT_EQ(menu.myStamina->text(), fmt::format("{}/{}", values.stamina, values.staminaMax));
  }
}

TEST_F(Menu, ALevelUpCountsAtOnceAndClosesAfterASecond) {
  makeLevelUpView(app, {60, 61, 5, 25, 119, 120, 60, 62});
  EXPECT_EQ(app.player.UNITLV, 62);
  EXPECT_EQ(app.state<HomeState>().HOMERELOAD.time, 0);
  play(R"(expect "25/120"
          wait 45
          tap 160 400
          expect "チームレベル："
          wait 10
          tap 160 400
          expect no "チームレベル：")");
}

TEST_F(Menu, AnnouncementsComeInTurn) {
  // A key holds a kind, an id and, for some kinds, a number. For a level-up the number is the
  // level and picks the picture, 5 giving 30001_3 and 1 giving 30001_1, while dsnew shows 30001_2
  // for 4 and 2 alike.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"crusade", "home/expedition.png", "討伐の旅が開放されました"},
      {"changehero_10005_3", "chara_thum/10005.png", app.masters.heroName(10005) + "\nの情報を3個手に入れました"},
      {"dsnew_30001_4", "soul/30001_2.png", app.masters.itemName(30001) + "」\nが使用可能になりました！"},
      {"dslvup_30001_5", "soul/30001_3.png", "のLvが5になりました！"},
      {"dslvup_30001_1", "soul/30001_1.png", "のLvが1になりました！"},
      {"dsnew_30001_2", "soul/30001_2.png", "が使用可能になりました！"},
      {"subQuest_1", "", app.masters.stage(1)->name + "」\nが開放されました！"},
      {"campopen_999999", "white.png", "が開放されました。"}};
  std::vector<std::string> keys;
  for (const auto& entry : cases) keys.push_back(std::get<0>(entry));
  int done = 0;
  announceInTurn(app, keys, [&] { ++done; });
  for (const auto& [key, picture, text] : cases) {
    play("wait 70\ntap 160 400\nwait 15");  // too early
    EXPECT_TRUE(shows(client, text)) << key;
    EXPECT_TRUE(tools::find(app.stage, false, picture)) << key;
    // The callback belongs to the whole list: it runs once, when the last of the eight is tapped
    // away.
    EXPECT_EQ(done, 0);
    play("tap 160 400");
  }
  EXPECT_EQ(done, 1);
}

TEST_F(Menu, AnAnnouncementsWordsWaitForItsPictureToLand) {
  announceInTurn(app, {"crusade"}, {});
  ASSERT_TRUE(client.stepUntil([&] { return tools::find(app.stage, false, "home/expedition.png").has_value(); }));
  client.step(24);  // the picture is still leaping
  EXPECT_FALSE(shows(client, "討伐の旅が開放されました"));
  client.step(24);
  EXPECT_TRUE(shows(client, "討伐の旅が開放されました"));
}

using Reminders = BareClient;

TEST_F(Reminders, CoverTheComingWeekOfEachWantedHour) {
  // A week holds 3 × 7 = 21 reminders. At 12 sharp today's noon one is no longer ahead, which
  // leaves 20; at 13 the second switch alone still has all 7; at 22 the first and third have both
  // lost today's, 2 × 6 = 12.
  const std::tuple<int, const char*, size_t> cases[] = {
      {11, "", 21}, {12, "1,1,1", 20}, {13, "0,1,0", 7}, {22, "1,0,1", 12}};
  for (const auto& [hour, switches, count] : cases) {
    std::tm local{.tm_hour = hour, .tm_mday = 10, .tm_year = 126, .tm_isdst = -1};
    app.platform.deviceTime = [now = std::mktime(&local)] { return now; };
    app.files.dataSaveSys("notification", switches);
    // The same device serves all the cases, so the counts hold only if renew drops what it
    // scheduled before.
    app.state<StaminaReminders>().renew();
    EXPECT_EQ(app.platform.notifications.scheduled().size(), count) << hour;
  }
  EXPECT_EQ(app.platform.notifications.scheduled().begin()->second.alert, "12時のスタミナボーナスを受け取ろう！");
}

}  // namespace
}  // namespace tulvex::tests
