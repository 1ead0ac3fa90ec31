/*
 * Tests the two requests that set a player's name: init.php for the first one, getPlayerData.php
 * for a later change at a price. The accounts are put in the needed state directly, then the
 * replies are compared, most of them a single word that tells why the name was refused.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "devserver/dev_server.h"
#include "devserver/world.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

using testing::HasSubstr;

/// A name is at most seven full-width or fourteen half-width places, without blanks at its ends.
TEST(DevServerNames, TheFirstNameIsFreeAndMeasuredInHalfWidthPlaces) {
  Sandbox sandbox;
  dev::DevServer& server = sandbox.server();
  const struct {
    std::string typed, reply;
  } cases[] = {
      {"", "none"},
      {"   ", "none"},
      {"七文字の名前だ", "{\"afterName\":\"七文字の名前だ\"}"},
      {"八文字の名前です", "long"},
      {"abcdefghijklmn", "{\"afterName\":\"abcdefghijklmn\"}"},
      {"abcdefghijklmno", "long"},
      {" abcdefghijklmn ", "{\"afterName\":\"abcdefghijklmn\"}"},
      {"a\tb", "error"},
  };
  // Seven full-width characters take 2 places each, 14 in all, and still fit; eight take 16.
  // Blanks at the ends go before measuring: the last long name is typed with 16 places and keeps
  // 14.
  for (const auto& [typed, reply] : cases) {
    const std::string device = fmt::format("DEVICE-{}", typed.size());
    const dev::AccountId id = server.addPlayer(device);
    // Without a name the request counts as the first choice; an account that has one gets "error"
    // for a different name, as Bob shows below.
    server.editAccount(id, [](dev::Account& account) { account.name.clear(); });
    EXPECT_EQ(server.ask("init.php", fmt::format("proc@changeName&mid@{}&name@{}", id, typed), device), reply)
        << typed;
  }
  // Once named, the player may only send the same name again, as when its reply was lost.
  const dev::AccountId named = server.addPlayer("NAMED");
  server.editAccount(named, [](dev::Account& account) { account.name = "Ann"; });
  const auto choose = [&](const std::string& name) {
    return server.ask("init.php", fmt::format("proc@changeName&mid@{}&name@{}", named, name), "NAMED");
  };
  EXPECT_EQ(choose("Ann"), "{\"afterName\":\"Ann\"}");
  EXPECT_EQ(choose("Bob"), "error");
}

TEST(DevServerNames, ARenameCostsAHundredDiamondsAndRestsTenMinutes) {
  Sandbox sandbox;
  dev::DevServer& server = sandbox.server();
  const dev::AccountId ann = server.addPlayer("ANN"), bob = server.addPlayer("BOB");
  server.editAccount(bob, [](dev::Account& account) { account.name = "Bob"; });
  // One payment of 100 leaves 99, so the same purse serves for the rename that succeeds and for
  // the one that is a diamond short.
  server.editAccount(ann, [](dev::Account& account) { account.name = "Ann", account.gems = 199; });
  const auto rename = [&](const std::string& name) {
    return server.ask("getPlayerData.php", fmt::format("proc@changeName&mid@{}&name@{}", ann, name), "ANN");
  };
  EXPECT_EQ(rename("Ann"), "name");
  EXPECT_EQ(rename("Bob"), "same");
  EXPECT_EQ(rename("abcdefghijklmno"), "long");
  EXPECT_THAT(rename("Anna"), HasSubstr("\"afterGem\":99"));
  // At 599 of 600 seconds the answer is "limit" although 99 diamonds are too few as well, so the
  // rest is checked before the price.
  sandbox.advance(599'000);
  EXPECT_EQ(rename("Annie"), "limit");
  sandbox.advance(1'000);
  EXPECT_EQ(rename("Annie"), "gem") << "99 diamonds are one short";
  server.editAccount(ann, [](dev::Account& account) { account.gems = 100; });
  EXPECT_THAT(rename("Annie"), HasSubstr("\"afterGem\":0"));
}

}  // namespace
}  // namespace tulvex::tests
