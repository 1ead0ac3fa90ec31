#include "devserver/features/mail.h"
#include "devserver/world.h"
#include "tests/support/ledger.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

struct HomeWindows : VeteranGame {
  void enter(const std::string& window, const std::string& text, const std::string& toast) {
    play("home\ntap 295 60\ntap \"" + window + "\"\ntap 160 176");
    for (int i = 0; i < 20; ++i)
      app.stage.keyboard.press(EditKey::Delete), app.stage.keyboard.press(EditKey::Backspace);
    app.stage.keyboard.type(text);
    play("tap \"OK\"\nexpect \"" + toast + "\"\nwait idle");
  }
};

TEST_F(HomeWindows, ANameMayHoldQuotesAndReplyWords) {
  enter("名前変更", "a&b", "使用出来ない文字があります");
  enter("名前変更", "ベテラン", "同じ名前に変更出来ません");
  enter("名前変更", "アカツキ", "すでに使われている名前です");
  enter("名前変更", "あいうえおかきく", "名前は全角７文字以内です");
  enter("名前変更", "long\"terror", "名前を変更しダイヤを消費しました");
  EXPECT_EQ(app.masters.heroName(kPlayerHeroNo), "long\"terror");
  expectSameAsServer(client);
  enter("名前変更", "もういちど", "短時間に何度も変更出来ません");
}

TEST_F(HomeWindows, CodesAndMailGiftsArriveOnce) {
  enter("特典コード", "X", "特典コードが見つかりません");
  enter("特典コード", "TULVEX", "メールボックスにギフトが送信されました");
  enter("特典コード", "TULVEX", "すでに使用されたコードです");
  enter("特典コード", "WELCOME", "同じタイプのコードは");
  sandbox.server().edit([&](dev::World& world) {
    dev::sendMail(
        world, world.account(app.player.AID),
        {.title = "error", .writer = "terror", .text = "an error", .gifts = {{"hero", 10003, 1}, {"item", 50000, 3}}});
  });
  play("open mode_mailbox");
  for (const std::string title : {"特典コードの贈り物", "旅立ちの贈り物", "terrorより"}) {
    play("tap \"" + title + "\"\ntap \"受け取る\"\nwait idle\nexpect no \"" + title + "\"");
    expectSameAsServer(client);
  }
  EXPECT_EQ(app.player.GEM, 50400);
}

TEST_F(HomeWindows, AWeekOfLoginBonusesAgreesWithTheServer) {
  for (int day = 0; day < 7; ++day) {
    play("home\ntap home/signin.png");
    client.tap({45 + 57.5 * (day % 5), 180 + 57.5 * (day / 5)});
    play("expect \"ゲット!!\"\nwait idle");
    expectSameAsServer(client);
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
  play(
      "tap 160 400\nexpect no signin/check.png\ntap 45 180\nexpect \"ボーナス分を獲得しました!\"\ntap 160 400\nexpect "
      "signin/check.png");
  EXPECT_EQ(app.player.GEM, 50050);
}

TEST_F(HomeWindows, NewsIsListedNewestFirstAndHasAStandIn) {
  play("home");
  interceptQueries(sandbox, "t@check",
                   {Interception::Answer, 200, R"([{"id":"1","title":"旧"},{"id":2,"title":"新"}])"});
  play("tap home/events.png\nexpect \"TULVEX\"\ntap general/close_button.png");
  interceptQueries(sandbox, "t@check", {Interception::Answer, 200, "null"});
  play("tap home/events.png\nexpect \"現在お知らせはありません。\"");
}

TEST(Options, SurviveARestart) {
  Sandbox sandbox({.veteran = true});
  size_t remaining = 0;
  {
    Client client(sandbox);
    tools::play(client, "home\ntap 295 60\ntap \"オプション\"");
    const size_t all = client.platform.notifications.scheduled().size();
    tools::play(client, "tap 100 160\ntap 220 160\ntap 220 160\ntap 80 243\ntap 160 243\ntap 80 243");
    remaining = client.platform.notifications.scheduled().size();
    EXPECT_GE(all - remaining, 6U);
    EXPECT_LE(all - remaining, 7U);
  }
  Client client(sandbox);
  tools::play(client, "home");
  EXPECT_EQ(client.app.bgm.volume, 0);
  EXPECT_EQ(client.app.sound.volume, 1);
  EXPECT_EQ(client.app.files.dataLoadSys("notification"), "1,0,1");
  EXPECT_EQ(client.platform.notifications.scheduled().size(), remaining);
}

}  // namespace
}  // namespace tulvex::tests
