#include <gmock/gmock.h>

#include <atomic>
#include <chrono>

#include "api/currency.h"
#include "app/download.h"
#include "devserver/dev_server.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

/// A client whose transfers give up on a slow reply within a second, so that the test is quick.
struct SlowReply : testing::Test {
  Sandbox sandbox;
  Client client{sandbox, {.start = false, .rateFloor = {.seconds = 1}}};
  App& app = client.app;

  SlowReply() { signIn(client, sandbox.server()); }
  ~SlowReply() override { sandbox.server().intercept({}); }
};

TEST_F(SlowReply, AReplyTrickledAByteASecondIsLostAndTheCommandSentAgain) {
  sandbox.server().editAccount(app.player.AID, [](dev::Account& account) {
    account.level = 30;  // where the exchange opens
    account.gems = 100;
  });
  std::vector<dev::Exchange> sent;
  sandbox.server().intercept([&](const dev::Exchange& exchange) {
    if (exchange.endpoint != "vipchance.php") return Interception{};
    sent.push_back(exchange);
    return Interception{sent.size() == 1 ? Interception::Trickle : Interception::Pass};
  });
  std::optional<Answer<api::GoldExchange>> answer;
  api::goldExchange(app.server, false, [&](const Answer<api::GoldExchange>& arrived) { answer = arrived; });
  ASSERT_TRUE(client.stepUntil([&] { return answer.has_value(); }));

  ASSERT_TRUE(*answer) << answer->word << " after " << sent.size();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].headers["Idempotency-Key"], sent[0].headers["Idempotency-Key"]);
  const auto account = sandbox.server().account(app.player.AID);
  EXPECT_EQ(account->gems, (*answer)->afterGem) << "charged once, and told so";
  EXPECT_EQ(account->gems, 100 - (*answer)->result.at(0).onceGem);
}

TEST_F(SlowReply, AReplyCutOffForItsPaceIsNotSentAgainAtOnce) {
  sandbox.server().editAccount(app.player.AID, [](dev::Account& account) {
    account.level = 30;  // where the exchange opens
    account.gems = 100;
  });
  std::atomic<int> sent = 0;
  sandbox.server().intercept([&](const dev::Exchange& exchange) {
    if (exchange.endpoint != "vipchance.php") return Interception{};
    ++sent;
    return Interception{Interception::Trickle};
  });
  // A read under the overlay: its tries end with the first.
  bool read = false;
  api::staminaCheck(app.server, [&](const api::StaminaTerms&) { read = true; });
  ASSERT_TRUE(client.stepUntil([&] { return !app.gm.loading.shown(); }));
  EXPECT_FALSE(read);
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(shows(client, "ネットワークエラー"));

  // A command: what it changes is read again, and it is sent once more with its id, as after any lost reply.
  sent = 0;
  std::optional<Answer<api::GoldExchange>> answer;
  api::goldExchange(app.server, false, [&](const Answer<api::GoldExchange>& arrived) { answer = arrived; });
  ASSERT_TRUE(client.stepUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(answer->failed());
  EXPECT_EQ(sent, 2);
}

/// A slow link, scaled to a quick test: the list's base total is a second, where the game's is a minute, and any
/// reply's longest four. Unpacked, the list would take far longer than that over the link, as the list of four
/// thousand files does at 2 KB/s; packed, it still takes longer than the base total, and keeps the average past it.
TEST(SlowLink, ANewPlayersFirstStartReachesTheOpeningStoryThoughItsListTakesLongerThanTheBaseTotal) {
  using Clock = std::chrono::steady_clock;
  constexpr int kRate = 16'000;
  Sandbox sandbox;
  Client client{sandbox,
                {.rateFloor = {.wholeReplySeconds = 1, .wholeReplyBytesPerSecond = kRate / 2, .longestReplySeconds = 4}}};
  std::atomic<Clock::rep> asked = 0;
  std::atomic<bool> packed = false;
  sandbox.server().intercept([&](const dev::Exchange& exchange) {
    if (!contains(exchange.query, "`loadfiles`")) return Interception{};
    const auto accepted = exchange.headers.find("Accept-Encoding");
    packed = accepted != exchange.headers.end() && contains(accepted->second, "gzip");
    asked = Clock::now().time_since_epoch().count();
    return Interception{.action = Interception::Trickle, .bytesPerSecond = kRate};
  });
  size_t listed = 0;
  std::chrono::duration<double> taken{};
  client.tamper = [&](const HttpRequest& request, const HttpResponse& response) {
    if (!contains(request.body.value_or(""), "loadfiles") || response.body.size() < listed) return;
    listed = response.body.size();
    taken = Clock::now() - Clock::time_point(Clock::duration(asked));
  };
  tools::play(client, std::string(kToTitle) + "tap 160 300\ntap \"はい\"\nwait adv/skip.png");
  sandbox.server().intercept({});
  EXPECT_TRUE(packed);
  EXPECT_GT(listed, 10u * kRate) << "unpacked, it could not have come within any reply's longest";
  EXPECT_GT(taken.count(), 1) << "it came within the base total";
}

/// A returning player's update of the masters, over a link that all its transfers share, scaled by twenty: the floor's
/// 256 bytes a second over 20 s is 5 KiB a second over one, and the link's 2 KiB a second 40 KiB. Ten transfers at
/// once each get less than the floor, and none is cut off for that.
TEST(SlowLink, AReturningPlayersUpdateOverASlowLinkThatItsTransfersShareReachesTheHome) {
  constexpr int kScale = 20;
  Sandbox sandbox{{.veteran = true}};
  {
    Client first{sandbox};
    tools::play(first, "home\n");
    resetMasterBookkeeping(first.app.files);
  }
  Client client{sandbox, {.rateFloor = {.bytesPerSecond = 256 * kScale, .seconds = 1}}};
  const auto link = std::make_shared<dev::Link>(2048 * kScale);
  std::map<std::string, int> fetched;
  sandbox.server().intercept([&](const dev::Exchange& exchange) {
    if (exchange.endpoint != "file") return Interception{};
    ++fetched[exchange.query];
    return Interception{.action = Interception::Trickle, .link = link};
  });
  // Else the script would tap its way back to the title, and to the same download again.
  client.afterFrame = [&] {
    if (shows(client, "ネットワークエラー")) throw std::runtime_error("the update failed");
  };
  tools::play(client, "home\n");
  sandbox.server().intercept({});
  EXPECT_GE(fetched.size(), 10u) << "the masters";
  for (const auto& [file, count] : fetched) EXPECT_EQ(count, 1) << file;
}

}  // namespace
}  // namespace tulvex::tests
