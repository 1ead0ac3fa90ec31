/*
 * Plays through the purchase, exchange and recovery windows and checks that the client's diamonds
 * and gold agree with the server's after each course of events. Ordinary courses run against the
 * local server. Rare ones are made by an interceptor that sees each query and lets it pass,
 * answers it with prepared text or loses the reply. An interceptor stays in place until another is
 * set or it is cleared, so tests that compare accounts or open further windows depend on which one
 * is in force. Windows are checked by the texts visible on the stage, either in part or as a
 * whole.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "app/store.h"
#include "core/text.h"
#include "menus/currency_windows.h"
#include "menus/purchase.h"
#include "menus/vip_pages.h"
#include "places.h"
#include "tests/support/ledger.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

constexpr int64_t kVeteranGems = 50000, kFirstSmallPack = 126;
// Leads from the home scene to the small pack's confirmation and leaves that window open for the
// test to answer.
constexpr auto kConfirmSmallPack = "home\ntap top_menu/frame_gem.png\ntap \"¥120\"\nwait idle\n";

// Reads the server's own account, not the client's copy, so a purchase counted on one side alone
// is noticed.
int64_t gemsOnServer(Client& client) { return client.sandbox.server().account(client.app.player.AID)->gems; }

class EachStore : public testing::TestWithParam<const char*> {};

TEST_P(EachStore, APurchaseCountsOnceThoughItsReportIsResentAndARefusedOneNotAtAll) {
  Sandbox sandbox({.veteran = true});
  const std::string settings = sandbox.home() + "/settings.json";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the client reads it. For "Google" the replacement changes nothing.
  std::ofstream(settings) << replaceAll(*readFile(places::data() + "/settings.json"), "Google", GetParam());
  Client client(sandbox, {.settings = settings});
  tools::play(client, kConfirmSmallPack + std::string(R"(
    tap "購入"
    tap "購入をやめる"
    expect "購入の中止"
    tap "OK"
    tap "購入"
    tap "失敗させる"
    expect "購入エラー"
    tap "OK"
    wait idle)"));
  EXPECT_EQ(gemsOnServer(client), kVeteranGems);

  // Shared with the interceptor, which stays installed after this function's own variables have
  // been destroyed.
  const auto reports = std::make_shared<std::vector<std::string>>();
  sandbox.server().intercept([reports](const dev::Exchange& exchange) {
    if (!contains(exchange.query, "table@products")) return Interception{};
    reports->push_back(exchange.query);
    // The reply to the first report is lost after the server has handled it, so the client must
    // send the report again. The balance has to become 50,000 + 126, not 50,000 + 252.
    return Interception{reports->size() == 1 ? Interception::DropAfter : Interception::Pass};
  });
  tools::play(client, "tap \"購入\"\ntap \"購入する\"\nwait idle");
  EXPECT_EQ(client.app.player.GEM, kVeteranGems + kFirstSmallPack);
  expectSameAsServer(client);
  EXPECT_TRUE(storedTransactions(client.app).empty());
  EXPECT_FALSE(client.app.ALERT());

  ASSERT_EQ(reports->size(), 2U);
  const std::string store = GetParam();
  // The stores report in different forms. Two of them send a product id, its * encoded as %2A,
  // with an order id; amazon sends a signature that begins with an encoded brace; iOS matches
  // neither check.
  EXPECT_EQ(contains(reports->at(0), "gem%2A60") && contains(reports->at(0), "pid=GPA."),
            store == "Google" || store == "ausp");
  EXPECT_EQ(contains(reports->at(0), "sig=%7B"), store == "amazon");
}

INSTANTIATE_TEST_SUITE_P(Purchase, EachStore, testing::Values("iOS", "Google", "amazon", "ausp"));

using Currency = VeteranGame;

TEST_F(Currency, AnUnknownProductIsStillReportedAndLeadsToTheTitle) {
  play("home");
  const Transaction unknown{.productIdentifier = "other", .identifier = "7", .receipt = "a_b"};
  const auto sent = std::make_shared<std::string>();
  // The comma keeps this to one expression: it notes the query and then returns an empty
  // interception, which lets the query pass.
  sandbox.server().intercept([sent](const dev::Exchange& exchange) { return *sent += exchange.query, Interception{}; });
  iapDataFunc(app, IapDataAction::Save, unknown);
  app.purchaseRunning = true;  // as the store's start of a purchase leaves it
  // The transaction is saved beforehand, as one waiting to be reported, so the test can see it
  // cleared afterwards. The callback must not run, since nothing was credited.
  iapSuccessFunc(app, unknown, [](int) { FAIL(); });
  play("wait idle\ntap \"OK\"\nwait scene mode_title");
  // An unknown product goes out as id 0 with case -1, and the underscore of the receipt is encoded
  // as %5F.
  EXPECT_THAT(*sent, testing::HasSubstr("inappid=0;case=-1;data=a%5Fb"));
  EXPECT_TRUE(storedTransactions(app).empty());
  EXPECT_FALSE(app.ALERT()) << "the purchase no longer holds the back key";
}

TEST_F(Currency, TheStoreRunsOnePurchaseAtATime) {
  play("home");
  int starts = 0;
  auto button = newRect(app.stage.native, 0, 0, 20, 20);
  // The start action merely counts and never finishes a purchase, so the first one is still under
  // way at the second tap.
  app.state<Store>().extendPurchaseButtonMethod(button, 2, {.start = [&] { ++starts; }});
  client.tap({10, 10});
  // Puts the button above whatever the first tap has opened. Otherwise the second tap might not
  // reach it, and the count would prove nothing.
  button->toFront();
  client.tap({10, 10});
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(shows(client, "処理中"));
}

TEST_F(Currency, ExchangesAndRecoveriesAgreeWithTheServerAndEndInTheVipPrompt) {
  play("home");
  // At VIP level 0 the daily limits are soon reached, so the second recovery and the last exchange
  // run into the VIP prompt.
  sandbox.server().editAccount(app.player.AID, [](dev::Account& account) { account.vip = 0; });
  play(R"(
    tap 242 17
    tap "OK"
    tap 242 17
    tap "OK"
    expect "VIP1待遇を見る"
    tap "閉じる"
    tap top_menu/frame_gold.png
    tap "連続交換"
    tap "OK"
    tap "１回交換"
    tap "VIP1待遇を見る"
    wait "-- VIP 1 待遇 --"
    expect "VIP1まで あと60"
    expect no "VIP0へ")");
  // One recovery at 50 and two exchanges at 10 are paid for; the refused attempts cost nothing.
  EXPECT_EQ(app.player.GEM, kVeteranGems - 50 - 2 * 10);
  expectSameAsServer(client);
}

TEST_F(Currency, GoldIsStoredWhenItsWindowIsGoneBeforeTheReply) {
  play("home\ntap top_menu/frame_gold.png");
  // Holds the server's answer back until the window has been cleared away. The reply must then
  // update the player's gold and diamonds without relying on the nodes of that window.
  client.holdReplies = true;
  play("tap \"１回交換\"");
  app.gm.front_message->clear();
  client.holdReplies = false;
  play("wait idle\nwait 60");
  EXPECT_EQ(app.player.GEM, kVeteranGems - 10);
  expectSameAsServer(client);
}

double heightOf(const Client& client, const std::string& text) {
  // A smaller y is higher on the screen. A text that is not found makes value() throw, which fails
  // the test.
  return tools::find(client.platform.stage, true, text).value().center.y;
}

// The search is content with part of a text, so the whole is compared here: "12" must not be
// satisfied by "120".
bool showsExactly(const Client& client, const std::string& text) {
  const auto sight = tools::find(client.platform.stage, true, text);
  return sight && sight->name == text;
}

TEST_F(Currency, TheGoldWindowSaysNoMoreOnlyAtThreeHundredOfThreeHundred) {
  play("home");
  struct Case {
    const char* terms;
    const char* left;  ///< "" where the window says no more
    bool priceRow;
  };
  // The number left is chanceMax less chance, not useLast: 299 of 300 leaves 1 even where useLast
  // is 0. That case loses the price row, while 10 of 10 keeps it. At 300 of 300 the window says no
  // more, even if useLast still claims one.
  const Case cases[] = {
      {R"({"chance":3,"chanceMax":10,"useGem":12,"getGold":3400,"useLast":7})", "(残り 7回)", true},
      {R"({"chance":10,"chanceMax":10,"useGem":12,"getGold":3400,"useLast":0})", "(残り 0回)", true},
      {R"({"chance":299,"chanceMax":300,"useGem":12,"getGold":3400,"useLast":1})", "(残り 1回)", true},
      {R"({"chance":299,"chanceMax":300,"useGem":12,"getGold":3400,"useLast":0})", "(残り 1回)", false},
      {R"({"chance":300,"chanceMax":300,"useLast":0})", "", false},
      {R"({"chance":300,"chanceMax":300,"useGem":12,"getGold":3400,"useLast":1})", "", false},
  };
  for (const Case& terms : cases) {
    SCOPED_TRACE(terms.terms);
    interceptQueries(sandbox, "p@check", {Interception::Answer, 200, terms.terms});
    makeGoldChargeView(app);
    play("wait idle");
    const bool noMore = std::string(terms.left).empty();
    EXPECT_EQ(shows(client, "これ以上交換できません"), noMore);
    EXPECT_TRUE(noMore || showsExactly(client, terms.left));
    // The two numbers stay visible where the price row's label is gone, so they are checked apart
    // from it.
    EXPECT_EQ(showsExactly(client, "12") && showsExactly(client, "3400"), !noMore) << "the cost and the gain";
    EXPECT_EQ(shows(client, "消費ダイヤ"), terms.priceRow);
  }
  sandbox.server().intercept({});
}

TEST_F(Currency, TheGoldRowsComeEveryFourHundredMillisecondsAndTellTheLuckyOne) {
  play("home");
  interceptQueries(sandbox, "p@check",
                   {Interception::Answer, 200,
                    R"({"chance":0,"chanceMax":10,"useGem":12,"getGold":3400,"useLast":5,"multiGold":17000})"});
  makeGoldChargeView(app);
  play("tap \"連続交換\"");
  EXPECT_TRUE(shows(client, "連続で5回交換"));
  EXPECT_TRUE(showsExactly(client, "60")) << "five times the cost of one";
  EXPECT_TRUE(showsExactly(client, "17000"));
  // The three results differ from the forecast in cost and gain, so the rows must be filled from
  // this reply. Together they cost 12 + 13 + 14 = 39, which takes 50,000 to the 49,961 of
  // afterGem. The last "per" is text on purpose: "1" must count as no luck, just like the number
  // 1.
  interceptQueries(sandbox, "p@all",
                   {Interception::Answer, 200,
                    R"({"result":[{"onceGem":12,"gold":3400,"per":1},{"onceGem":13,"gold":6800,"per":2},)"
                    R"({"onceGem":14,"gold":3500,"per":"1"}],"afterGem":49961,"chance":3,"chanceMax":10,"useGem":15,)"
                    R"("getGold":3600,"useLast":2,"multiGold":7300})"});
  // Counts the rows now in sight, so a row that has been scrolled away no longer counts.
  const auto rows = [&] {
    int count = 0;
    for (const tools::Sight& sight : tools::look(app.stage)) count += sight.isText && sight.name == "獲得";
    return count;
  };
  play("tap \"OK\"");
  EXPECT_EQ(rows(), 0);
  // Gives up after 100 steps, so a row that never comes fails the test instead of hanging it.
  const auto framesUntil = [&](int count) {
    int frames = 0;
    while (rows() < count && frames < 100) client.step(), ++frames;
    return frames;
  };
  framesUntil(1);
  constexpr double kListMiddle = 270;
  EXPECT_LT(tools::find(app.stage, true, "獲得").value().center.y, kListMiddle) << "the first takes the top line";
  // At sixty steps a second, 400 ms are 24 steps; one step either way is allowed.
  EXPECT_NEAR(framesUntil(2), 24, 1) << "400 ms apart";
  client.step(60);
  EXPECT_EQ(rows(), 2) << "the list has moved on to the last two";
  EXPECT_TRUE(showsExactly(client, "3500"));
  EXPECT_TRUE(showsExactly(client, "Lucky!! x2"));
  EXPECT_FALSE(shows(client, "Lucky!! x1"));
  // Taken from the second reply: 10 - 3 = 7, although its useLast is 2.
  EXPECT_TRUE(showsExactly(client, "(残り 7回)"));
  sandbox.server().intercept({});
}

TEST_F(Currency, TheStaminaRecoveryIsBoughtWithExactlyEnoughDiamondsAndWhileOneIsLeft) {
  play("home");
  struct Case {
    int64_t useGem;
    int left;
    const char* offer;
    const char* told;  ///< "" where the recovery is bought
  };
  const int64_t gems = app.player.GEM;
  // The first two cases stand on either side of the price: exactly enough buys, one diamond short
  // leads to the purchase window. With none left, an offer in the reply names the VIP level, and
  // without one the day's limit is told. A count of -1 is treated like 0.
  const Case cases[] = {
      {gems, 1, "", ""},
      {gems + 1, 1, "", "ダイヤの購入"},
      {10, 0, R"(,"vip":3,"viptxt":"あと少し")", "VIP3待遇を見る"},
      {10, 0, "", "本日の回数を使いきりました"},
      {10, -1, "", "本日の回数を使いきりました"},
  };
  for (const Case& terms : cases) {
    SCOPED_TRACE(terms.useGem - gems);
    SCOPED_TRACE(terms.left);
    const auto bought = std::make_shared<int>(0);
    const std::string check =
        fmt::format(R"({{"useGem":{},"staminaChance":2,"lastStChance":{}{}}})", terms.useGem, terms.left, terms.offer);
    sandbox.server().intercept([=](const dev::Exchange& exchange) {
      if (contains(exchange.query, "p@check")) return Interception{Interception::Answer, 200, check};
      if (!contains(exchange.query, "p@buy")) return Interception{};
      ++*bought;
      // The reply returns the same number of diamonds, so the next case starts from the balance
      // its prices were made for.
      return Interception{Interception::Answer, 200, fmt::format(R"({{"nowStamina":150,"gem":{}}})", gems)};
    });
    makeStaminaChargeView(app);
    play("wait idle");
    EXPECT_TRUE(shows(client, fmt::format("{}ダイヤを使ってスタミナを\n120回復しますか？\n(今日は 2回 回復しています)",
                                          terms.useGem)));
    play("tap \"OK\"\nwait idle");
    const bool buys = std::string(terms.told).empty();
    EXPECT_EQ(*bought, buys ? 1 : 0);
    EXPECT_TRUE(!buys || shows(client, "150/")) << "the header";
    EXPECT_TRUE(buys || shows(client, terms.told));
    // The next case's texts are searched for on the whole stage, so this window must be gone
    // first.
    app.gm.front_message->clear();
  }
  sandbox.server().intercept({});
}

TEST_F(Currency, AStaminaPurchaseRefusedWithErrorLeavesTheQuestionWithoutAWord) {
  play("home");
  const auto checks = std::make_shared<int>(0);
  // Counting the checks shows whether the window asks for its terms again after the refusal.
  // Expected is one check, with the question still on screen and no network error.
  sandbox.server().intercept([checks](const dev::Exchange& exchange) {
    if (contains(exchange.query, "p@buy")) return Interception{Interception::Answer, 200, "error"};
    if (!contains(exchange.query, "p@check")) return Interception{};
    ++*checks;
    return Interception{Interception::Answer, 200, R"({"useGem":10,"staminaChance":2,"lastStChance":1})"};
  });
  makeStaminaChargeView(app);
  play("wait idle\ntap \"OK\"\nwait idle\nexpect \"回復しますか\"");
  EXPECT_FALSE(shows(client, "ネットワークエラー"));
  EXPECT_EQ(*checks, 1) << "nothing to ask again";
  sandbox.server().intercept({});
  expectSameAsServer(client);
}

TEST_F(Currency, TheVipStatusNamesTheNextLevelUpToTheTopAndThePagesTurnWithinOneToFifteen) {
  // A status is the level, the points gained and the points still wanted; the bar's total is the
  // sum of the last two, as in 300 + 700 = 1000. At level 15 with points wanting, the text still
  // names 15, never 16.
  const struct {
    api::VipStatus status;
    const char *points, *next;
  } statuses[] = {{{3, 300, 700}, "300/1000", "VIP4まで あと700"},
                  {{14, 9000, 50}, "9000/9050", "VIP15まで あと50"},
                  {{15, 9000, 5}, "9000/9005", "VIP15まで あと5"},
                  {{15, 9999, 0}, "9999/9999", "これ以上は上がりません"}};
  play("home");
  const Ref<Group> layer = app.gm.front_message->addGroup();
  for (const auto& [status, points, next] : statuses) {
    layer->clear();
    drawVipStatus(layer, status, Outline::None);
    EXPECT_TRUE(showsExactly(client, points)) << points;
    EXPECT_TRUE(showsExactly(client, next)) << next;
  }
  layer->clear();
  const struct {
    int level;
    bool back, on;
  } pages[] = {{1, false, true}, {2, true, true}, {14, true, true}, {15, true, false}};
  // The first page has no way back and the last none onward. Levels 2 and 14 show that both links
  // return one page further in.
  for (const auto& [level, back, on] : pages) {
    SCOPED_TRACE(level);
    layer->clear();
    layer->add<VipPages>(app, level);
    play("wait idle");
    EXPECT_TRUE(shows(client, fmt::format("-- VIP {} 待遇 --", level)));
    EXPECT_EQ(shows(client, fmt::format("VIP{}へ", level - 1)), back);
    EXPECT_EQ(shows(client, fmt::format("VIP{}へ", level + 1)), on);
  }
}

TEST_F(Currency, TheDiamondPacksStandInTheirOrderAndTellWhatMakesTheirTotal) {
  play("home");
  const std::string shop =
      R"({"vipLevel":2,"vipPoint":300,"vipNext":700,"shop":[)"
      R"({"id":11,"pid":"p3","no":3,"total":300,"defGem":250,"bonus":20,"vipBonus":30},)"
      R"({"id":12,"pid":"p1","no":1,"viewtype":10,"name":"お得パック","total":1210,"defGem":800,)"
      R"("vipBonus":10,"firstBonus":100,"dailyBonus":10,"dailyDay":30,"beforeVipLv":2,"afterVipLv":3},)"
      R"({"id":13,"pid":"p2","no":2,"total":500,"defGem":450,"vipBonus":50}]})";
  sandbox.server().intercept([shop](const dev::Exchange& exchange) {
    // Answers the shop's check and nothing else, so the other requests still reach the server.
    const bool check = exchange.endpoint == "gemstore.php" && contains(exchange.query, "t@check");
    return check ? Interception{Interception::Answer, 200, shop} : Interception{};
  });
  makeGemChargeView(app);
  play("wait idle");
  // The packs are sorted by "no", not by id or by their place in the reply, which lists them as 3,
  // 1, 2.
  EXPECT_LT(heightOf(client, "お得パック"), heightOf(client, "ダイヤ 500 個"));
  EXPECT_LT(heightOf(client, "ダイヤ 500 個"), heightOf(client, "ダイヤ 300 個"));
  EXPECT_TRUE(showsExactly(client, "VIP3まで あと700"));

  play("tap \"ダイヤ 300 個\"\nwait idle");
  // The total of 300 is told in two parts: 250 + 20 = 270, and 30 for the VIP level. VIP points
  // come from the 250 alone. This pack has no first-purchase bonus and no change of level, so
  // those lines must be absent.
  for (const char* line : {"ダイヤ 270 個", "ダイヤ 30 個", "VIPポイントが 250 加算されます"}) {
    EXPECT_TRUE(showsExactly(client, line)) << line;
  }
  EXPECT_FALSE(shows(client, "初回購入特典"));
  EXPECT_FALSE(shows(client, "VIPランクが"));
  play("tap \"キャンセル\"\ntap \"お得パック\"\nwait idle");
  // Here the daily share counts for its whole run: 800 + 10 + 100 + 10 * 30 = 1210.
  for (const char* line : {"30日間配布", "ダイヤ 10 個", "初回購入特典", "ダイヤ 100 個", "ダイヤ 1210 個",
                           "VIP 2 → VIP 3", "VIPポイントが 800 加算されます"}) {
    EXPECT_TRUE(showsExactly(client, line)) << line;
  }
  sandbox.server().intercept({});
}

TEST_F(Currency, RefusedExchangesAreToldAndChangeNothing) {
  play("home");
  interceptQueries(sandbox, "p@check", {Interception::Answer, 200, "lv error 10"});
  // The level in the message is read from the end of the reply, and no exchange is offered.
  play("tap top_menu/frame_gold.png\nexpect \"レベル10で開放されます\"\nexpect no \"１回交換\"");
  // The third reply is well formed but lacks the new balance and terms. It must be refused as a
  // whole, without adding the 5 gold it mentions.
  const std::pair<std::string, std::string> cases[] = {
      {"chanceOver", "本日の交換回数を使いきりました"},
      {"error", "通信エラーが発生しました"},
      {R"({"result":[{"onceGem":1,"gold":5}]})", "通信エラーが発生しました"},
      {"gem short", "ダイヤの購入"}};
  for (const auto& [reply, told] : cases) {
    // Replaces the interceptor before it, so the window's own check is answered by the server
    // again and the exchange button is there to tap.
    interceptQueries(sandbox, "p@once", {Interception::Answer, 200, reply});
    makeGoldChargeView(app);
    play("tap \"１回交換\"\nexpect \"" + told + "\"");
    expectSameAsServer(client);
  }
}

}  // namespace
}  // namespace tulvex::tests
