#include <fmt/core.h>

#include <atomic>
#include <fstream>

#include "core/text.h"
#include "menus/purchase.h"
#include "places.h"
#include "tests/support/ledger.h"
#include "tests/support/signed_in.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

constexpr int64_t kVeteranGems = 50000, kFirstSmallPack = 126;
constexpr auto kBuySmallPack = R"(
  home
  tap top_menu/frame_gem.png
  tap "¥120"
  wait idle
  tap "購入"
  tap "購入する")";
/// The title's hand-over, which reports what is stored and tells what came of it.
constexpr auto kPastTheTitle = R"(
  wait "TOUCH TO START"
  tap 160 300)";
const std::string kThroughTheTitle = R"(
  wait scene mode_title_message
  tap 160 400
  wait scene mode_title_server
  tap general/base_1.png)" + std::string(kPastTheTitle);
constexpr auto kLateReceiptTaken = "前回完了しなかったダイヤの購入を";
constexpr auto kReceiptKept = "ダイヤの購入を確認できませんでした。";
/// Told when a report went unanswered, though the server may have credited the purchase.
constexpr auto kReceiptConfirming = "ダイヤの購入を確認しています。";

int64_t gemsOnServer(Sandbox& sandbox, const App& app) { return sandbox.server().account(app.player.AID)->gems; }

/// The device's settings with the file of receipts switched on or off.
std::string settingsWithFile(Sandbox& sandbox, bool on) {
  const std::string settings = sandbox.home() + "/settings.json";
  std::ofstream(settings) << replaceAll(*readFile(places::data() + "/settings.json"), "\"iapDataCheckFlag\": true",
                                        on ? "\"iapDataCheckFlag\": true" : "\"iapDataCheckFlag\": false");
  return settings;
}

struct LostReport {
  Interception::Action loss;
  bool file;  ///< Without the file, only the store itself still holds the purchase at the next start.

  std::string name() const {
    return std::string(loss == Interception::DropAfter ? "AfterActing" : "Unacted") +
           (file ? "WithTheFile" : "WithoutTheFile");
  }
  friend void PrintTo(const LostReport& report, std::ostream* out) { *out << report.name(); }
};

class LostReports : public testing::TestWithParam<LostReport> {};

// The player is told that the purchase is being confirmed, never of a bare failure: the server may have credited it.
TEST_P(LostReports, APurchaseWhoseReportIsLostIsCreditedOnceAtTheNextStart) {
  Sandbox sandbox({.veteran = true});
  const std::string settings = settingsWithFile(sandbox, GetParam().file);
  {
    Client client(sandbox, {.settings = settings});
    interceptQueries(sandbox, "table@products", {GetParam().loss});
    tools::play(client,
                kBuySmallPack + fmt::format("\nwait \"{}\"\ntap \"OK\"\nwait scene mode_title", kReceiptConfirming));
    EXPECT_EQ(storedTransactions(client.app).size(), 1U);
    EXPECT_EQ(client.app.files.dataLoadSys("idata").has_value(), GetParam().file);
    EXPECT_EQ(gemsOnServer(sandbox, client.app) - kVeteranGems,
              GetParam().loss == Interception::DropAfter ? kFirstSmallPack : 0);
  }

  const auto reports = std::make_shared<int>(0);
  sandbox.server().intercept([reports](const dev::Exchange& exchange) {
    *reports += contains(exchange.query, "table@products");
    return Interception{};
  });
  Client client(sandbox, {.settings = settings});
  tools::play(client, kThroughTheTitle +
                          fmt::format("\nwait \"{}\"\ntap \"OK\"\nwait scene mode_home\nwait idle", kLateReceiptTaken));
  EXPECT_EQ(*reports, 1);
  EXPECT_EQ(gemsOnServer(sandbox, client.app), kVeteranGems + kFirstSmallPack);
  EXPECT_TRUE(agreesWithServer(client));
  EXPECT_TRUE(storedTransactions(client.app).empty());
  EXPECT_EQ(readFile(sandbox.home() + "/client.store"), "") << "the store's transaction is finished";
}

INSTANTIATE_TEST_SUITE_P(Purchase, LostReports,
                         testing::Values(LostReport{Interception::DropAfter, true},
                                         LostReport{Interception::DropBefore, true},
                                         LostReport{Interception::DropAfter, false}),
                         [](const testing::TestParamInfo<LostReport>& info) { return info.param.name(); });

// A client killed between the purchase and its report starts again with a notice open; the driver's way home passes it.
TEST(Purchase, TheWayHomePassesTheNoticeOfAnEarlierPurchase) {
  struct Case {
    Interception atTheStart;
    const char* told;
    size_t keptAfter;
    int64_t credited;
  };
  const Case cases[] = {{{}, kLateReceiptTaken, 0, kFirstSmallPack},
                        {{Interception::Answer, 200, "NoData"}, kReceiptKept, 1, 0}};
  for (const Case& start : cases) {
    SCOPED_TRACE(start.told);
    Sandbox sandbox({.veteran = true});
    {
      Client client(sandbox);
      interceptQueries(sandbox, "table@products", {Interception::DropBefore});
      tools::play(client,
                  kBuySmallPack + fmt::format("\nwait \"{}\"\ntap \"OK\"\nwait scene mode_title", kReceiptConfirming));
    }
    interceptQueries(sandbox, "table@products", start.atTheStart);
    Client client(sandbox);
    tools::play(client, kThroughTheTitle + fmt::format("\nwait \"{}\"\nhome", start.told));
    EXPECT_EQ(client.app.gm.currentName(), "mode_home");
    EXPECT_FALSE(client.app.ALERT());
    EXPECT_EQ(storedTransactions(client.app).size(), start.keptAfter);
    EXPECT_EQ(gemsOnServer(sandbox, client.app), kVeteranGems + start.credited);
  }
}

using Receipts = VeteranGame;

TEST_F(Receipts, AReportThatIsNotTakenKeepsItsReceiptUntilTheNextTry) {
  struct Case {
    Interception answer;
    const char* told;
    std::string retry;  ///< Where the receipt is reported again.
  };
  const std::string inTheShop = "tap \"キャンセル\"\ntap general/close_button.png\ntap top_menu/frame_gem.png";
  // A refusal, "error" too, is the server's answer; only a reply that is not the server's leaves the outcome open.
  const Case cases[] = {
      {{Interception::Answer, 200, "NoData"}, kReceiptKept, inTheShop},
      {{Interception::Answer, 200, "error"}, kReceiptKept, inTheShop},
      {{Interception::Answer, 500, "INSERT"}, kReceiptConfirming, kPastTheTitle},
  };
  play("home");
  for (const Case& refusal : cases) {
    SCOPED_TRACE(refusal.answer.body);
    // The server holds diamonds that the device has not read, as when it credited a purchase and its answer was lost
    // on the way: an answer that is not the gateway's word says nothing of them, so the header is read again.
    sandbox.server().editAccount(app.player.AID, [](dev::Account& account) { account.gems += kFirstSmallPack; });
    const int64_t before = gemsOnServer(sandbox, app);
    interceptQueries(sandbox, "table@products", refusal.answer);
    play(kBuySmallPack + fmt::format("\nwait \"{}\"\ntap \"OK\"\nwait idle", refusal.told));
    EXPECT_EQ(storedTransactions(app).size(), 1U);
    EXPECT_EQ(gemsOnServer(sandbox, app), before);
    EXPECT_FALSE(app.ALERT());
    EXPECT_TRUE(agreesWithServer(client));
    // Without an answer the title follows, which shows no header.
    if (refusal.told == kReceiptKept) {
      EXPECT_TRUE(shows(client, std::to_string(before))) << "the header's diamonds";
    }

    sandbox.server().intercept({});
    play(refusal.retry + fmt::format("\nwait \"{}\"\ntap \"OK\"\nwait idle", kLateReceiptTaken));
    EXPECT_TRUE(storedTransactions(app).empty());
    EXPECT_GT(gemsOnServer(sandbox, app), before);
    EXPECT_TRUE(agreesWithServer(client));
  }
}

// The server credits each pack and answers with other than the gateway's word: the receipt stays for another try, and
// the diamond screen behind the notice comes to what the server holds with no tap, its list (scrolled as the player
// left it) and the open confirmation with it. Each pack is a first purchase, whose bonus is then spent.
TEST_F(Receipts, AReportAnsweredOtherwiseAfterTheServerActedLeavesTheListAsTheServerHoldsIt) {
  struct Case {
    const char* answer;
    const char* price;
    int vipPoints;  ///< What the pack adds.
  };
  const Case cases[] = {{"error", "¥120", 60}, {"", "¥600", 300}, {R"({"ok":true})", "¥1,800", 980}};
  const auto answer = std::make_shared<std::string>();
  const auto listReads = std::make_shared<std::atomic<int>>(0);
  sandbox.server().intercept([this, answer, listReads](const dev::Exchange& exchange) {
    *listReads += exchange.endpoint == "gemstore.php" && contains(exchange.query, "t@check");
    if (!contains(exchange.query, "table@products")) return Interception{};
    sandbox.server().ask(exchange.endpoint, exchange.query, app.player.UDID);
    return Interception{Interception::Answer, 200, *answer};
  });
  play("home\ntap top_menu/frame_gem.png\nwait idle\nexpect \"VIP11まで あと5000\"\ndrag 160 400 160 370\nwait 60");
  const auto placeOf = [&](const std::string& text) { return tools::find(app.stage, true, text).value().center; };
  // The first row, whose height no purchase changes, shows how far the list is scrolled.
  const Point firstRow = placeOf("¥480");
  ASSERT_LT(firstRow.y, 165) << "the list is scrolled";
  int toGo = 5000;
  for (const auto& [reply, price, vipPoints] : cases) {
    SCOPED_TRACE(reply);
    const std::string firstBonus = fmt::format("初回限定でダイヤ{}個おまけ", vipPoints);
    *answer = reply;
    play(fmt::format("expect \"{}\"\ntap \"{}\"\nwait idle\nexpect \"初回購入特典\"", firstBonus, price));
    const size_t kept = storedTransactions(app).size();
    const int reads = *listReads;
    play(fmt::format("tap \"購入\"\ntap \"購入する\"\nwait \"{}\"\ntap \"OK\"\nwait idle", kReceiptKept));
    // The list is read once; the confirmation drawn again keeps the products that a report under way is made against.
    EXPECT_EQ(*listReads, reads + 1);
    toGo -= vipPoints;
    EXPECT_TRUE(shows(client, fmt::format("VIP11まで あと{}", toGo)));
    EXPECT_FALSE(shows(client, firstBonus));
    EXPECT_FALSE(shows(client, "初回購入特典")) << "the confirmation still open";
    EXPECT_EQ(storedTransactions(app).size(), kept + 1);
    EXPECT_TRUE(agreesWithServer(client));
    play("tap \"キャンセル\"");
    EXPECT_EQ(placeOf("¥480"), firstRow);
  }
}

TEST_F(Receipts, AFailedRecheckStillTellsThatThePurchaseWasReceived) {
  interceptQueries(sandbox, "t@recheck", {Interception::Answer, 200, "error"});
  play(kBuySmallPack +
       std::string(
           "\nwait \"ダイヤの購入を受け付けました。\"\nexpect no \"購入は完了していません\"\ntap \"OK\"\nwait idle"));
  EXPECT_EQ(app.player.GEM, kVeteranGems + kFirstSmallPack);
  expectSameAsServer(client);
}

}  // namespace
}  // namespace tulvex::tests
