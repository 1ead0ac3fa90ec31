/*
 * Plays scripts on a client against a sandbox server and checks the way from the title screen to
 * home and, for a new player, through the opening story, the demo battle and the name form to the
 * first battle. The tests change fields of the app record in the sandbox, or use the Switchboard
 * to drop or replace answers, and then play on with the same client. The outcome is read from the
 * app's state, the visible texts and the Switchboard's request counts, which run on over a whole
 * test.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/posts/battle_post.h"
#include "tests/support/start_up.h"
#include "tools/sight.h"

namespace tulvex::tests {
namespace {

struct Title : VeteranGame {
  Switchboard server{sandbox};
};

TEST_F(Title, FillsThePlayerAndTheTablesFromTheServer) {
  play(kToTitle);
  EXPECT_THAT(app.player.UDID, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}-[0-9]{10}"));
  const dev::Account account = sandbox.server().accountOfDevice(app.player.UDID).value();
  EXPECT_EQ(app.player.AID, account.id);
  EXPECT_EQ(app.player.NAME, account.name);
  EXPECT_EQ(app.player.MONEY, account.gold);
  EXPECT_EQ(app.local.items().size(), account.items.size());
  EXPECT_EQ(app.local.heroes().size(), account.heroes.size());
  EXPECT_EQ(app.local.souls().size(), account.souls.size());
  EXPECT_FALSE(app.platform.notifications.scheduled().empty());
}

TEST_F(Title, ASecondStartKeepsTheAccountAndDownloadsNothing) {
  play("home");
  const int files = server.count("file /file");
  // Without a first count above 0, the equality below would also hold if nothing had ever been
  // downloaded.
  EXPECT_GT(files, 0);
  Client again(sandbox);
  tools::play(again, "home");
  EXPECT_EQ(again.app.player.AID, app.player.AID);
  EXPECT_EQ(server.count("file /file"), files);
  EXPECT_EQ(server.count("findCase@save"), 1);
}

TEST_F(Title, RedownloadFetchesEverythingAgain) {
  play("home\nopen mode_title\nwait \"TOUCH TO START\"");
  const int files = server.count("file /file");
  app.files.dataSaveSys("lastChap", "3");
  // The old label has to go before the last wait looks for it, or that wait would be met at once
  // by the title still on screen.
  play(R"(tap "更新再DL"
          tap ui/button_yes.png
          wait "音楽ファイル"
          tap "はい"
          wait no "TOUCH TO START"
          wait no "更新再DL"
          wait "更新再DL")");
  // The count was not reset: if the first start fetched 7 files, 14 are expected here.
  EXPECT_EQ(server.count("file /file"), 2 * files);
  EXPECT_EQ(app.files.dataLoadSys("lastChap"), "");
  EXPECT_EQ(app.gm.currentName(), "mode_title");
}

TEST_F(Title, MaintenanceKeepsThePlayerOutUntilItEnds) {
  sandbox.server().setAppField("openGoogle", "0");
  play(kToTitle);
  play("tap 160 300\nexpect \"サーバーメンテナンス中です\"");
  EXPECT_EQ(server.count("loadfiles"), 0);
  sandbox.server().setAppField("openGoogle", "1");
  play("tap \"OK\"\nhome");
}

TEST_F(Title, AnUpdateAlertRepeatsOrLeadsToTheStore) {
  sandbox.server().setAppField("verGoogle", "1.1");
  play(kToTitle);
  for (int i = 0; i < 2; ++i) play("tap 160 300\nexpect \"新しいバージョン\"\ntap \"OK\"");

  sandbox.server().setAppField("urlGoogle", "https://store.example/tulvex");
  sandbox.server().setAppField("updateMessageGoogle", "更新してね");
  play(R"(open mode_title
          wait "TOUCH TO START"
          tap 160 300
          expect "更新してね"
          tap "OK"
          tap 160 300
          expect no "更新してね")");
  // The list covers the whole test, so the two earlier rounds must have opened no address.
  EXPECT_THAT(client.openedAddresses, testing::ElementsAre("https://store.example/tulvex"));
  EXPECT_EQ(server.count("loadfiles"), 0);
}

TEST_F(Title, OnlyANewerVersionOrAnOpenOfZeroStopsTheTap) {
  // The expected outcomes are those of a comparison as numbers: 1.01 and 2 lie above 1.0, and 0.0
  // counts as 0, while abc stops nothing.
  const struct {
    const char *field, *value, *told;  ///< "" where the game goes on
  } cases[] = {{"verGoogle", "1.0", ""},          {"verGoogle", "0.9", ""},
               {"verGoogle", "abc", ""},          {"verGoogle", "1.01", "新しいバージョン"},
               {"verGoogle", "2", "新しいバージョン"}, {"openGoogle", "1", ""},
               {"openGoogle", "", ""},            {"openGoogle", "0", "メンテナンス中"},
               {"openGoogle", "0.0", "メンテナンス中"}};
  play("home");
  for (const auto& [field, value, told] : cases) {
    SCOPED_TRACE(std::string(field) + "=" + value);
    // Both fields go back to values that let the game go on, so that a case differs from them in
    // one field at most and nothing is left from the case before.
    sandbox.server().setAppField("verGoogle", "1.0");
    sandbox.server().setAppField("openGoogle", "1");
    sandbox.server().setAppField(field, value);
    play("open mode_title\nwait \"TOUCH TO START\"\ntap 160 300\nwait 10");
    const bool stopped = !std::string(told).empty();
    EXPECT_TRUE(!stopped || shows(client, told));
    EXPECT_EQ(app.ALERT(), stopped);
    if (stopped) play("tap \"OK\"");
    play("wait idle");
    EXPECT_EQ(app.gm.currentName() == "mode_home", !stopped);
  }
}

TEST_F(Title, AServerThatWasDownIsFoundAgainThroughTheWatchdog) {
  server.drop("");
  play("wait scene mode_title_message\ntap 160 400\nwait \"ネットワークエラー\"\ntap \"OK\"\nwait \"通信の遅延\"");
  // The server answers again while the delay message is still up, so the way back starts from that
  // message and not from a new start of the app.
  server.pass("");
  play("tap \"サーバー選択へ\"\nhome");
}

TEST_F(Title, TheServerChoiceLeavesNoMenuToEscapeBy) {
  play("home\nopen mode_mailbox\nopen mode_title_server\nwait \"サーバー選択\"");
  EXPECT_TRUE(app.gm.front_ui->empty());
  EXPECT_FALSE(app.gm.BACKMODEDATA);
  // Under the last server used, the list runs from the highest number down to 1.
  std::vector<tools::Sight> rows;
  // The space in the searched text leaves out the heading サーバー選択, and the limit on y leaves out
  // the entry above the list.
  std::ranges::copy_if(tools::look(app.stage), std::back_inserter(rows), [](const tools::Sight& sight) {
    return sight.isText && sight.center.y > 150 && sight.name.find("サーバー ") != std::string::npos;
  });
  std::ranges::sort(rows, {}, [](const tools::Sight& sight) { return sight.center.y; });
  std::vector<std::string> listed;
  for (const tools::Sight& row : rows) listed.push_back(row.name);
  EXPECT_THAT(listed, testing::ElementsAre("第2サーバー 星詠みの丘", "第1サーバー 暁の大地"));
}

TEST_F(Title, AnUnusableAppRecordGivesTheAlertAndANewTry) {
  server.answer("appMasters", "<html>proxy</html>");
  play("wait scene mode_title_message\ntap 160 400\ntap \"第1サーバー\"\nwait \"ネットワークエラー\"");
  server.pass("appMasters");
  play("tap \"OK\"\nhome");
}

TEST_F(Title, ADeviceIdThatCannotBeSavedIsNeverRegistered) {
  // A directory with something in it takes the name uuid, so no file of that name can be written
  // there.
  std::filesystem::create_directories(app.files.documentPath("uuid/in the way"));
  play("wait scene mode_title_message\ntap 160 400\ntap \"第1サーバー\"\nwait \"保存できませんでした\"\nwait 120");
  EXPECT_EQ(server.count("table@ids"), 0);
}

struct NewPlayer : testing::Test {
  Sandbox sandbox;
  Switchboard server{sandbox};
  Client client{sandbox};
  App& app = client.app;
  // Holds the data of the latest mode_battle opened; SetUp waits for the first, so the tests may
  // dereference it.
  std::optional<BattlePost> battle;

  void play(const std::string& script) { tools::play(client, script); }

  void SetUp() override {
    // Has to come before the first script, or the real battle scene would open.
    replaceScene(app, "mode_battle", [this](const Post& post) { battle = post.get<BattlePost>(); });
    play(kToTitle);
    play("tap 160 300\nwait \"音楽ファイル\"\ntap \"はい\"\ntap adv/skip.png\nwait scene mode_battle");
  }

  void openForm() { play("open mode_title_name\ntap adv/skip.png\nwait \"あなたの名前\""); }
};

TEST_F(NewPlayer, SeesTheOpeningStoryOnceBeforeTheDemoBattle) {
  EXPECT_EQ(battle->mode, BattleKind::demo);
  EXPECT_EQ(battle->endScene, "mode_title_name");
  EXPECT_EQ(server.count("type=6"), 0);
  // There is no tap on the skip button this time: a story shown again would keep the scene from
  // being the battle.
  play("open mode_title\nwait \"TOUCH TO START\"\ntap 160 300\nwait 20");
  EXPECT_EQ(app.gm.currentName(), "mode_battle");
}

TEST_F(NewPlayer, AnAcceptedNameReachesTheHeroAndLeadsToTheFirstBattle) {
  openForm();
  server.drop("party.php");
  play("tap 160 176\ntype \" terror \"\ntap \"OK\"\nwait scene mode_battle");
  EXPECT_EQ(app.player.NAME, "terror");
  EXPECT_EQ(app.masters.heroName(kPlayerHeroNo), "terror");
  EXPECT_EQ(server.count("t@advend"), 1);
  // The first party is the player's own hero, then its first companion, on the device and in what is sent.
  EXPECT_EQ(app.local.party("campaign").heroes, (std::vector{10031, 10032}));
  // A dropped request still counts, and as it may be sent again the count need not be exactly 1.
  EXPECT_GE(server.count("party.php proc@save&mid@" + std::to_string(app.player.AID) + "&type@campaign&data@10031,10032"),
            1);
  EXPECT_TRUE(battle->opening);
  EXPECT_EQ(battle->mode, BattleKind::campaign);
  EXPECT_EQ(battle->endScene, "mode_map");
  play("open mode_title\nhome");
  // Asks the server directly, as this device, for a second free change: the first has been used
  // up.
  EXPECT_THAT(sandbox.server().ask("init.php", fmt::format("proc@changeName&mid@{}&name@free", app.player.AID),
                                   app.player.UDID),
              "error");
}

TEST_F(NewPlayer, ANameTakenWhoseEveryAnswerIsLostLeadsOnAsIfAnswered) {
  openForm();
  play("tap 160 176\ntype \" terror \"\nlose init.php 20\ntap \"OK\"\nwait scene mode_battle");
  EXPECT_EQ(app.player.NAME, "terror");
  EXPECT_EQ(app.masters.heroName(kPlayerHeroNo), "terror");
  EXPECT_TRUE(battle->opening);
}

TEST_F(NewPlayer, ARefusedNameKeepsTheForm) {
  openForm();
  const std::pair<const char*, const char*> cases[] = {{"none", "名前を入力してください"},
                                                       {"name", "同じ名前に変更出来ません"},
                                                       {"too long", "名前は全角７文字以内です"},
                                                       {"error", "問題が発生し中止されました"},
                                                       // Without a usable reply the name may have been taken, and
                                                       // nothing is said to have been called off.
                                                       {R"({"afterNa)", "通信エラーが発生しました"}};
  for (const auto& [reply, toast] : cases) {
    server.answer("changeName", reply);
    play("wait 130\ntap \"OK\"");
    // The search is content with a text that contains the toast, so the comparison demands the
    // whole of it; value() throws if there is none.
    EXPECT_EQ(tools::find(app.stage, true, toast).value().name, toast) << reply;
  }
  play("tap 160 176\ntype \"a@b\"\ntap \"OK\"\nexpect \"使用出来ない文字があります\"");
  // One request for each of the 5 replies, so the name with @ was turned down without asking the
  // server.
  EXPECT_EQ(server.count("changeName"), std::ssize(cases));
  EXPECT_EQ(app.player.NAME, "");
}

}  // namespace
}  // namespace tulvex::tests
