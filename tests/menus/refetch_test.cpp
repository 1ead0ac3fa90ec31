#include "api/gacha.h"
#include "devserver/dev_server.h"
#include "tests/support/signed_in.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

/// A ten-roll of diamonds, whose first `lost` replies the server sends after it has acted.
struct LostRoll : SignedInClient {
  static constexpr int64_t kGems = 100'000;
  std::optional<Answer<api::Roll>> answer;
  testing::AssertionResult agreedWhenTold = testing::AssertionFailure();

  int64_t roll(int lost) {
    sandbox.server().editAccount(app.player.AID, [](dev::Account& account) { account.gems = kGems; });
    app.player.GEM = kGems;
    app.player.LEVEL = sandbox.server().account(app.player.AID)->level;  // as the title would have read it
    auto left = std::make_shared<std::atomic<int>>(lost);
    sandbox.server().intercept([left](const dev::Exchange& exchange) {
      const bool lose = exchange.query.starts_with("t@roll") && left->fetch_sub(1) > 0;
      return Interception{lose ? Interception::DropAfter : Interception::Pass};
    });
    api::gachaRoll(app.server, api::GachaKind::gold, 10, [this](const Answer<api::Roll>& rolled) {
      answer = rolled;
      agreedWhenTold = agreesWithServer(client);
    });
    client.stepUntil([&] { return answer.has_value(); });
    sandbox.server().intercept({});
    return kGems - sandbox.server().account(app.player.AID)->gems;
  }
};

TEST_F(LostRoll, AResendBringsTheFirstRoll) {
  for (const int lost : {1, 10}) {
    answer.reset();
    agreedWhenTold = testing::AssertionFailure();
    const int64_t spent = roll(lost);
    ASSERT_TRUE(answer && *answer) << lost;
    EXPECT_EQ(spent, (*answer)->price) << lost << ": rolled once";
  }
  // After the whole round was lost, the header had been fetched again before the resend; what the roll's reply adds
  // is then fetched once more.
  EXPECT_TRUE(agreedWhenTold);
  client.stepUntil([&] { return client.idle(); });
  EXPECT_TRUE(agreesWithServer(client)) << "what the first roll added is not held twice";
}

TEST_F(LostRoll, WhenTheResendIsLostTooWhatTheRollChangedIsFetchedBeforeTheFailureIsTold) {
  const int64_t spent = roll(20);
  ASSERT_TRUE(answer && answer->failed());
  EXPECT_GT(spent, 0);
  EXPECT_TRUE(agreedWhenTold);
  EXPECT_EQ(app.player.GEM, kGems - spent);

  // Tapped again, it goes with the same id: the server answers with the roll it made, and charges nothing more.
  answer.reset();
  const int64_t spentInAll = kGems - sandbox.server().account(app.player.AID)->gems;
  EXPECT_EQ(spentInAll, spent);
  sandbox.server().intercept({});
  api::gachaRoll(app.server, api::GachaKind::gold, 10, [this](const Answer<api::Roll>& rolled) { answer = rolled; });
  client.stepUntil([&] { return answer.has_value(); });
  ASSERT_TRUE(answer && *answer);
  EXPECT_EQ(kGems - sandbox.server().account(app.player.AID)->gems, spent);
  for (const auto& [id, count] : sandbox.server().actions()) EXPECT_EQ(count, 1) << id;
}

using Refetch = SignedInClient;

TEST_F(Refetch, AnItemTheServerNoLongerListsIsUsedUpOnTheDevice) {
  constexpr int kKept = 40001, kUsedUp = 20001;
  app.local.setItemCount(kKept, 1);
  app.local.setItemCount(kUsedUp, 3);
  sandbox.server().editAccount(app.player.AID, [&](dev::Account& account) { account.items = {{kKept, 2}}; });
  std::optional<Changes> missed;
  app.server.refetch(Change::Items, [&](Changes left) { missed = left; });
  client.stepUntil([&] { return missed.has_value(); });
  EXPECT_EQ(std::pair(app.local.itemCount(kKept), app.local.itemCount(kUsedUp)), std::pair(2, 0));
}

}  // namespace
}  // namespace tulvex::tests
