#include <gmock/gmock.h>

#include "api/currency.h"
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

/// A slow link, scaled to a quick test: the list's base total is a second, where the game's is a minute, and the link
/// brings it at twice the average that a reply must keep past that, as 4 KB/s is to the game's 2 KB/s.
TEST(SlowLink, ANewPlayersFirstStartReachesTheOpeningStoryThoughItsListTakesLongerThanTheBaseTotal) {
  constexpr int kRate = 160'000;
  Sandbox sandbox;
  Client client{sandbox, {.rateFloor = {.wholeReplySeconds = 1, .wholeReplyBytesPerSecond = kRate / 2}}};
  size_t listed = 0;
  client.tamper = [&](const HttpRequest& request, const HttpResponse& response) {
    if (contains(request.body.value_or(""), "loadfiles")) listed = std::max(listed, response.body.size());
  };
  sandbox.server().intercept([](const dev::Exchange& exchange) {
    const bool isList = contains(exchange.query, "`loadfiles`");
    return isList ? Interception{.action = Interception::Trickle, .bytesPerSecond = kRate} : Interception{};
  });
  tools::play(client, std::string(kToTitle) + "tap 160 300\ntap \"はい\"\nwait adv/skip.png");
  sandbox.server().intercept({});
  EXPECT_GT(listed, 2u * kRate) << "it could not have come within the base total";
}

}  // namespace
}  // namespace tulvex::tests
