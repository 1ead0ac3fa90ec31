/*
 * Drives the windows reached from the home screen by scripted taps and typing, and checks what the
 * player is shown against what the sandbox's server holds. The tests on HomeWindows share a
 * signed-in client, its app and the sandbox through the fixture. A test sets its scene either by
 * editing the account on the server or by putting a prepared reply in place of the server's, and
 * then opens a scene again so that the client asks afresh. Tests that play several cases in a loop
 * must therefore reopen the scene in each round. The Options tests build their own sandbox
 * instead, because they start a second client on the files that the first one left.
 */
#include <filesystem>

#include "api/names.h"
#include "devserver/features/mail.h"
#include "devserver/world.h"
#include "menus/home_state.h"
#include "tests/support/ledger.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

struct HomeWindows : VeteranGame {
  // Opens the window by its label, replaces the field's text, confirms, and expects the toast
  // before waiting for idle. It starts from home each time, so calls can follow one another
  // whatever the last one left open.
  void enter(const std::string& window, const std::string& text, const std::string& toast) {
    play("home\ntap 295 60\ntap \"" + window + "\"\ntap 160 176");
    // The field may open with text in it and the cursor anywhere. Each round deletes one character
    // on either side of the cursor, so up to twenty before it and twenty after it are cleared.
    for (int i = 0; i < 20; ++i)
      app.stage.keyboard.press(EditKey::Delete), app.stage.keyboard.press(EditKey::Backspace);
    app.stage.keyboard.type(text);
    play("tap \"OK\"\nexpect \"" + toast + "\"\nwait idle");
  }
};

// The order matters: the refused names come first, since the one accepted change starts the
// waiting time that the last attempt runs into.
TEST_F(HomeWindows, ANameMayHoldQuotesAndReplyWords) {
  enter("名前変更", "a&b", "使用出来ない文字があります");
  enter("名前変更", "ベテラン", "同じ名前に変更出来ません");
  enter("名前変更", "アカツキ", "すでに使われている名前です");
  // Eight full-width characters, one over the seven allowed.
  enter("名前変更", "あいうえおかきく", "名前は全角７文字以内です");
  // The quote has to survive the request and the reply, and "terror" holds the word "error", which
  // as a whole reply body means a refusal. The name must not be taken for one.
  enter("名前変更", "long\"terror", "名前を変更しダイヤを消費しました");
  EXPECT_EQ(app.masters.heroName(kPlayerHeroNo), "long\"terror");
  expectSameAsServer(client);
  enter("名前変更", "もういちど", "短時間に何度も変更出来ません");
}

TEST_F(HomeWindows, ThePanelKeepsALongNameInsideItsBar) {
  // An honest name stands whole or squeezed a little at most; one far over the server's length is read as long as a
  // name can be, and squeezed to fit.
  const std::pair<std::string, double> leastWidths[] = {
      {"ベテラン", 55}, {std::string(14, 'W'), 120}, {std::string(300, 'x'), 0}};
  play("home");
  for (const auto& [name, leastWidth] : leastWidths) {
    SCOPED_TRACE(name.size());
    // The name is written on the server directly, past the checks of the rename window, which
    // would refuse the longest of these.
    sandbox.server().editAccount(app.player.AID, [&](dev::Account& account) { account.name = name; });
    play("open mode_home\ntap 295 60\nwait idle");
    const auto bar = boxOf(*app.stage.root, "mystatus/name_bar.png");
    // The panel shows at most kLongestName bytes of the name, so a longer one is looked up by that
    // beginning. For a short name substr returns the whole.
    const auto text = boxOf(*app.stage.root, name.substr(0, api::kLongestName));
    ASSERT_TRUE(bar && text);
    EXPECT_GE(text->x, bar->x);
    EXPECT_LE(text->right(), bar->right());
    // Guards against squeezing a name that had room. The least width of 0 for the 300 letters
    // leaves them bound by the bar alone.
    EXPECT_GE(text->width, leastWidth);
  }
}

TEST_F(HomeWindows, CodesAndMailGiftsArriveOnce) {
  enter("特典コード", "X", "特典コードが見つかりません");
  enter("特典コード", "TULVEX", "メールボックスにギフトが送信されました");
  // The same code again is refused as used, while the next line tries another code of the same
  // type, which is refused with a different message. Both need the success above to have happened.
  enter("特典コード", "TULVEX", "すでに使用されたコードです");
  enter("特典コード", "WELCOME", "同じタイプのコードは");
  // Puts the word "error" in the title, the writer and the text of a mail, which must still be
  // read as a mail and not as a refusal.
  sandbox.server().edit([&](dev::World& world) {
    dev::sendMail(
        world, world.account(app.player.AID),
        {.title = "error", .writer = "terror", .text = "an error", .gifts = {{"hero", 10003, 1}, {"item", 50000, 3}}});
  });
  play("open mode_mailbox");
  // One gift comes from the code, one was waiting from the start and one was sent above. Each must
  // leave the list once received, and the tables are compared after every one, so a gift counted
  // twice shows at the mail that caused it.
  for (const std::string title : {"特典コードの贈り物", "旅立ちの贈り物", "terrorより"}) {
    play("tap \"" + title + "\"\ntap \"受け取る\"\nwait idle\nexpect no \"" + title + "\"");
    expectSameAsServer(client);
  }
  EXPECT_EQ(app.player.GEM, 50400);
}

TEST_F(HomeWindows, ANameOrACodeRefusedWithErrorIsCalledOff) {
  play("home");
  const Figures before = figuresOf(app);
  for (const auto& [window, command] : {std::pair{"名前変更", "proc@changeName"}, {"特典コード", "t@get"}}) {
    SCOPED_TRACE(window);
    // The status is 200 and the body is "error": the request itself succeeded and the server said
    // no. That must end in the toast of a cancelled action, not in either network alert checked
    // below.
    interceptQueries(sandbox, command, {Interception::Answer, 200, "error"});
    enter(window, "ABC", "問題が発生し中止されました");
    EXPECT_FALSE(shows(client, "ネットワークエラー"));
    EXPECT_FALSE(shows(client, "通信エラー"));
  }
  sandbox.server().intercept({});
  // The figures were taken before both attempts, so this one comparison covers the name and the
  // code.
  EXPECT_EQ(figuresOf(app), before);
}

TEST_F(HomeWindows, AWeekOfLoginBonusesAgreesWithTheServer) {
  for (int day = 0; day < 7; ++day) {
    play("home\ntap home/signin.png");
    // The calendar has five cells to a row, 57.5 points apart both ways, with the first at 45,
    // 180. Day index 5 wraps to the second row: 45 + 57.5 * 0 and 180 + 57.5 * 1 give 45, 237.5.
    client.tap({45 + 57.5 * (day % 5), 180 + 57.5 * (day / 5)});
    play("expect \"ゲット!!\"\nwait idle");
    expectSameAsServer(client);
    // Moves the clock on by one day in seconds and reopens home, so that the next round finds a
    // new bonus to claim.
    play("clock +86400\nopen mode_home");
  }
}

TEST_F(HomeWindows, TheVipPartOfABonusCanBeClaimedAfterRising) {
  const auto setVip = [&](int vip) {
    sandbox.server().editAccount(app.player.AID, [=](dev::Account& a) { a.vip = vip; });
  };
  play("home");
  setVip(0);
  play("tap home/signin.png\ntap 45 180\nexpect \"ダイヤ 25\"\nexpect no \"VIPランクボーナス\"");
  setVip(1);
  // The cell stays without its check while the VIP part can still be claimed, although the plain
  // 25 were taken at VIP 0. The second tap on the same cell claims the rest, and the check then
  // appears.
  play(
      "tap 160 400\nexpect no signin/check.png\ntap 45 180\nexpect \"ボーナス分を獲得しました!\"\ntap 160 400\nexpect "
      "signin/check.png");
  EXPECT_EQ(app.player.GEM, 50050);
}

/// The pictures of that path whose centre is within a point of there.
int picturesAt(const Client& client, const std::string& path, Point at) {
  // Each axis is compared by itself, and the path by its ending, so a picture matches whatever
  // folder stands before it.
  return static_cast<int>(std::ranges::count_if(tools::look(client.platform.stage), [&](const tools::Sight& sight) {
    return !sight.isText && sight.name.ends_with(path) && std::abs(sight.center.x - at.x) < 1 &&
           std::abs(sight.center.y - at.y) < 1;
  }));
}

/// The home's mark that a login bonus waits.
int loginMarks(const Client& client) { return picturesAt(client, "general/notice.png", {231, 152.5}); }

// The calendar closed without a claim leaves the home's mark while the bonus waits. Drawn again in its place, as after
// a claim that failed, it keeps the one step back that it added.
TEST_F(HomeWindows, TheCalendarLeftUnclaimedKeepsTheMarkAndDrawnAgainClosesWithOneBackPress) {
  play("home\nwait idle");
  ASSERT_EQ(loginMarks(client), 1) << "the veteran's bonus of the day waits";
  play("tap home/signin.png\nwait idle\ntap general/close_button.png\nwait idle");
  EXPECT_EQ(loginMarks(client), 1);
  play("tap home/signin.png\nwait idle");
  {
    // The board lives for this block alone, so the loss is over before the calendar is examined
    // again.
    Switchboard board(sandbox);
    board.drop("loginbonus.php t@get");
    play("tap 45 180\nwait \"ネットワークエラー\"");
  }
  play("wait idle\nexpect \"今月のボーナス獲得回数 0回\"");
  ASSERT_TRUE(app.gm.BACKMODEDATA);
  // A redraw that added its own step back would make this 2, and the single press on the return
  // button below would not close the calendar.
  EXPECT_EQ(app.gm.BACKMODEDATA->size(), 1U);
  play("tap top_menu/return.png\nwait idle\nexpect no \"今月のボーナス獲得回数 0回\"");
  EXPECT_EQ(loginMarks(client), 1) << "the claim did not reach the server";
}

// The height grows downwards, so a smaller value stands higher on the screen. A text that is not
// on the stage makes value() throw, which fails the test.
double heightOf(const Client& client, const std::string& text) {
  return tools::find(client.platform.stage, true, text).value().center.y;
}

TEST_F(HomeWindows, TheMailboxListsTheNewestFirstAndKeepsTheMarkWhileAMailWaits) {
  play("home");
  Switchboard board(sandbox);
  // The state is a raw piece of JSON that begins with its own comma, or is empty. The doubled
  // braces are fmt's way of writing a single one.
  const auto mail = [](int id, int64_t created, const char* state) {
    return fmt::format(R"({{"id":{0},"title":"便り{0}","created":{1}{2}}})", id, created, state);
  };
  // By time the order is 2, 3, 1, which is neither the order of the ids nor that of the reply,
  // forwards or backwards, so the list must really sort by "created".
  board.answer("mail.php t@check", fmt::format("[{},{},{}]", mail(1, 1000, ""), mail(2, 4600, ""), mail(3, 2000, "")));
  play("open mode_mailbox");
  EXPECT_LT(heightOf(client, "便り2"), heightOf(client, "便り3"));
  EXPECT_LT(heightOf(client, "便り3"), heightOf(client, "便り1"));

  // A mail still waits when its gift has not been taken, even if it was opened, or when it has no
  // gift and is unopened. Once the gift is received it no longer waits, even with "open" at 0.
  const std::pair<const char*, bool> states[] = {{R"(,"gift":"gift","open":1)", true},
                                                 {R"(,"open":0)", true},
                                                 {R"(,"open":1)", false},
                                                 {R"(,"gift":"received","open":0)", false}};
  for (const auto& [state, pending] : states) {
    // Raised by hand in every round, so that a mark lowered by an earlier case cannot pass for the
    // result of this one.
    app.state<HomeState>().HOMERELOAD.data.mail = true;
    board.answer("mail.php t@check", "[" + mail(1, 1000, state) + "]");
    play("open mode_home\nopen mode_mailbox");
    EXPECT_EQ(app.state<HomeState>().HOMERELOAD.data.mail, pending) << state;
  }
}

TEST_F(HomeWindows, TheMailMarkNeedsTheMarkAndTheFacilitysFlag) {
  play("home");
  Switchboard board(sandbox);
  const std::tuple<int, const char*, bool> statuses[] = {
      {1, R"({"mail":{"flag":1}})", true}, {1, "{}", false}, {0, R"({"mail":{"flag":1}})", false}};
  for (const auto& [mark, list, marked] : statuses) {
    board.answer("home.php", fmt::format(R"({{"list":{},"mail":{{"flag":{}}}}})", list, mark));
    // Emptied so that nothing held from the case before counts for this one.
    app.state<HomeState>().HOMERELOAD = {};
    play("open mode_home\nwait 30");
    const Point label = tools::find(app.stage, true, "メールボックス").value().center;
    // The same picture also marks a waiting login bonus, so the mail's mark is told apart by its
    // place: on the label's row, to its right.
    const auto beside = std::ranges::count_if(tools::look(app.stage), [&](const tools::Sight& sight) {
      return sight.name.ends_with("general/notice.png") && std::abs(sight.center.y - label.y) < 2 &&
             sight.center.x > label.x;
    });
    EXPECT_EQ(beside, marked ? 1 : 0) << mark << ' ' << list;
  }
}

TEST_F(HomeWindows, TheAvatarsAreThoseOfOwnedHeroesAndOfKnownEnemies) {
  play("home");
  sandbox.server().editAccount(app.player.AID, [](dev::Account& player) {
    std::erase_if(player.heroes, [](const auto& hero) { return hero.first != 10031 && hero.first != 10032; });
  });
  play("open mode_title\nhome");
  const std::string folder = app.files.documentPath("image/document/avatar/");
  // Gives a picture file to a number that no enemy has. The list must go by the known enemies and
  // not by the files in the folder.
  std::filesystem::copy_file(folder + "avatar_20001.png", folder + "avatar_20000.png");
  play("tap 295 60\ntap \"アバター変更\"\nwait idle\nexpect avatar_10032.png\nexpect avatar_20001.png");
  EXPECT_FALSE(tools::find(app.stage, false, "avatar_20000.png")) << "no enemy of that number";
  EXPECT_FALSE(tools::find(app.stage, false, "avatar_10005.png")) << "not owned";
}

TEST_F(HomeWindows, YesterdaysVipHalfIsLeftAboveVipZeroAndWaitsAtAHundred) {
  play("home");
  Switchboard board(sandbox);
  constexpr Point kCellFour{45 + 57.5 * 3, 180};
  // The check on day four goes away as soon as the VIP level is above 0, but the mark that its
  // half can be claimed appears at 100 and is still absent at 50.
  const std::tuple<int, bool, bool> levels[] = {{0, false, false}, {50, true, false}, {100, true, true}};
  for (const auto& [vip, halfLeft, claimable] : levels) {
    std::string cells;
    for (int day = 1; day <= 7; ++day) {
      cells += fmt::format(R"({}{{"type":"gem","reward":0,"qty":25,"vipdouble":{},"day":{}}})", day > 1 ? "," : "",
                           day == 4 ? 2 : 0, day);
    }
    // Today is day 5 and already claimed, and day 4 is the one cell with a VIP half, so whatever
    // differs between the rounds comes from the level.
    board.answer("loginbonus.php t@check",
                 fmt::format(R"({{"month":3,"day":5,"flag":1,"vip":{},"list":[{}]}})", vip, cells));
    play("open mode_home\ntap home/signin.png\nwait idle");
    SCOPED_TRACE(vip);
    EXPECT_EQ(picturesAt(client, "signin/check.png", {kCellFour.x + 10, kCellFour.y + 10}), halfLeft ? 0 : 1);
    // The mark sits at the cell's upper right corner and the check at its lower right: for day
    // four 237, 160.5 against 227.5, 190.
    EXPECT_EQ(picturesAt(client, "general/notice.png", {kCellFour.x + 19.5, kCellFour.y - 19.5}), claimable ? 1 : 0);
    EXPECT_EQ(picturesAt(client, "signin/check.png", {45 + 57.5 * 2 + 10, 190}), 1) << "the day before stays done";
  }
}

TEST_F(HomeWindows, TheCalendarCountsTheDaysBeforeTodayAndDoublesForVips) {
  play("home");
  Switchboard board(sandbox);
  std::string cells;
  for (int day = 1; day <= 7; ++day) {
    cells += fmt::format(R"({}{{"type":"gem","reward":0,"qty":25,"vipdouble":{},"day":{}}})", day > 1 ? "," : "",
                         day == 6 ? 2 : 0, day);
  }
  // With "flag" at 0 today's bonus is unclaimed, so of five days four count as done.
  board.answer("loginbonus.php t@check", fmt::format(R"({{"month":3,"day":5,"flag":0,"vip":0,"list":[{}]}})", cells));
  play("open mode_home\ntap home/signin.png\nwait idle");
  EXPECT_EQ(picturesAt(client, "signin/check.png", {45 + 57.5 * 3 + 10, 190}), 1) << "yesterday is done";
  EXPECT_EQ(picturesAt(client, "signin/check.png", {45 + 57.5 * 4 + 10, 190}), 0) << "today is not";
  // This is day 6, the first cell of the second row and the one with "vipdouble" at 2: twice its
  // 25 make the 50 in the text.
  play("tap 45 237.5\nwait idle\nexpect \"2倍の50個獲得できます\"");
}

TEST_F(HomeWindows, TheMailboxGivesTheMinuteInTwoDigits) {
  play("home");
  Switchboard board(sandbox);
  // 3900 seconds are one hour and five minutes, so the minute has a single digit and needs its
  // leading zero.
  board.answer("mail.php t@check", R"([{"id":1,"title":"便り","created":3900}])");
  play("open mode_mailbox");
  const auto sent = tools::find(client.platform.stage, true, "送信時間");
  ASSERT_TRUE(sent);
  EXPECT_TRUE(sent->name.ends_with(":05")) << sent->name;
}

TEST_F(HomeWindows, TheTransferWindowShowsNoPasswordThatTheServerDoesNotHold) {
  play("home");
  const std::string before = sandbox.server().account(app.player.AID)->password;
  // Each case fails one request on the way to a password. The flag tells whether the button that
  // sets it must be tapped first; the first case already fails when the window opens. A reply with
  // an empty password is refused like "NoData".
  const std::tuple<const char*, const char*, bool> refusals[] = {
      {"findCase@load&table@ids", "NoData", false},
      {"oudid", R"({"id":"1","pass":""})", true},
      {"oudid", "NoData", true},
      {"findCase@save&table@ids", "error", true}};
  for (const auto& [part, answer, setting] : refusals) {
    SCOPED_TRACE(std::string(part) + " " + answer);
    // Held in an optional so that it can be dropped before the alert's OK, which leads back to the
    // title: the sign-in that follows needs the server's own replies.
    std::optional<Switchboard> board(sandbox);
    board->answer(part, answer);
    play("tap 295 60\ntap \"引継ぎ設定\"\nwait 30");
    if (setting) play("tap \"パスワードを設定\"\nwait 30");
    play("wait \"ネットワークエラー\"\nexpect no \"上記文字列で設定しました\"");
    board.reset();
    play("tap \"OK\"\nwait scene mode_title\nhome");
  }
  EXPECT_EQ(sandbox.server().account(app.player.AID)->password, before);
}

TEST_F(HomeWindows, CreditsStandTheirRowsApartByWhatTheyHold) {
  play("home");
  // Set straight into the client's data. The second row has an empty name, and the second section
  // has a text instead of rows.
  app.login.APPMASTERS.credit = {{.title = "制作", .rows = {{"企画", "山田"}, {"補佐", ""}, {"絵", "佐藤"}}},
                                 {.title = "協力", .text = "みなさま"}};
  play("tap 295 60\ntap \"クレジット\"\nwait 20");
  const double top = heightOf(client, "制作");
  // Distances below the first title. The row after 企画 follows 15 points on, while the one after
  // 補佐, whose name is empty, follows after 25.
  const std::pair<const char*, double> lines[] = {{"企画", 25}, {"補佐", 40}, {"絵", 65}, {"協力", 120}, {"みなさま", 145}};
  for (const auto& [text, below] : lines) EXPECT_NEAR(heightOf(client, text) - top, below, 0.5) << text;
}

TEST_F(HomeWindows, NewsIsListedNewestFirstAndHasAStandIn) {
  play("home");
  interceptQueries(sandbox, "t@check",
                   {Interception::Answer, 200, R"([{"id":"1","title":"旧"},{"id":2,"title":"新"}])"});
  play("tap home/events.png\nexpect \"TULVEX\"\ntap general/close_button.png");
  interceptQueries(sandbox, "t@check", {Interception::Answer, 200, "null"});
  play("tap home/events.png\nexpect \"現在お知らせはありません。\"");
}

TEST(Options, EachSwitchIsKeptFromItsFirstTap) {
  Sandbox sandbox({.veteran = true});
  {
    // The block ends this client before the next one starts on the same sandbox, so what the
    // second knows can come from the kept files but not from memory.
    Client client(sandbox);
    tools::play(client, "home\ntap 295 60\ntap \"オプション\"\ntap 220 160");
    EXPECT_EQ(client.app.files.dataLoadSys("seVol"), "0");
    EXPECT_EQ(client.app.sound.volume, 0);
    tools::play(client, "tap 100 160");
    EXPECT_EQ(client.app.files.dataLoadSys("bgmVol"), "0");
    tools::play(client, "tap 100 160");
    EXPECT_EQ(client.app.files.dataLoadSys("bgmVol"), "1");
  }
  Client client(sandbox);
  tools::play(client, "home");
  EXPECT_EQ(client.app.sound.volume, 0);
  EXPECT_EQ(client.app.bgm.volume, 1);
  // The silenced sounds' switch shows them off, so the next tap turns them on.
  tools::play(client, "tap 295 60\ntap \"オプション\"\ntap 220 160");
  EXPECT_EQ(client.app.sound.volume, 1);
}

TEST(Options, SurviveARestart) {
  Sandbox sandbox({.veteran = true});
  size_t remaining = 0;
  {
    Client client(sandbox);
    tools::play(client, "home\ntap 295 60\ntap \"オプション\"");
    const size_t all = client.platform.notifications.scheduled().size();
    // Music is tapped once and ends off; sound is tapped twice and ends on again. Of the
    // notifications the first is tapped twice and the second once, which gives the "1,0,1" read
    // below.
    tools::play(client, "tap 100 160\ntap 220 160\ntap 220 160\ntap 80 243\ntap 160 243\ntap 80 243");
    remaining = client.platform.notifications.scheduled().size();
    // The sizes are unsigned: had the number of notifications grown, the difference would wrap to
    // a huge value and fail the upper bound.
    EXPECT_GE(all - remaining, 6U);
    EXPECT_LE(all - remaining, 7U);
  }
  Client client(sandbox);
  tools::play(client, "home");
  EXPECT_EQ(client.app.bgm.volume, 0);
  EXPECT_EQ(client.app.sound.volume, 1);
  EXPECT_EQ(client.app.files.dataLoadSys("notification"), "1,0,1");
  // Signing in again must not schedule what was switched off.
  EXPECT_EQ(client.platform.notifications.scheduled().size(), remaining);
  // The music's switch shows it off, so the next tap turns it on.
  tools::play(client, "tap 295 60\ntap \"オプション\"\ntap 100 160");
  EXPECT_EQ(client.app.bgm.volume, 1);
}

}  // namespace
}  // namespace tulvex::tests
