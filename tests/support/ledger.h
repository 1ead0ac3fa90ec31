#pragma once

#include "devserver/dev_server.h"
#include "tests/support/game.h"

namespace tulvex::tests {

/// Checks that the client's header values, name and item counts are what the server holds.
inline void expectSameAsServer(Client& client) {
  const Player& player = client.app.player;
  const dev::Account account = client.sandbox.server().account(player.AID).value();
  EXPECT_EQ(player.MONEY, account.gold);
  EXPECT_EQ(player.GEM, account.gems);
  EXPECT_EQ(player.STAMINA, account.stamina);
  EXPECT_EQ(player.NAME, account.name);
  EXPECT_TRUE(shows(client, std::to_string(account.gold)) && shows(client, std::to_string(account.gems)));
  for (const auto& [no, qty] : account.items) EXPECT_EQ(client.app.local.itemCount(no), qty) << no;
}

/// Treats every request whose query holds `part` that way, and lets the others pass.
inline void interceptQueries(Sandbox& sandbox, const std::string& part, const dev::Interception& how) {
  sandbox.server().intercept([=](const dev::Exchange& exchange) {
    return exchange.query.find(part) == std::string::npos ? dev::Interception{} : how;
  });
}

}  // namespace tulvex::tests
