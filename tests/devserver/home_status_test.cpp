/*
 * Puts one account through five pairs of level and last cleared stage, and after each asks
 * home.php for its list of buildings. The rows change in small steps: 63 and 62 cleared stages
 * differ in a single stage, and grandArena turns from 1 to 0 with it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "devserver/dev_server.h"
#include "devserver/world.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

/// A building opens at its team level, or once its stage is cleared, and not a step before.
TEST(DevServerHome, EachBuildingOpensExactlyAtItsLevelOrStage) {
  Sandbox sandbox;
  dev::DevServer& server = sandbox.server();
  const dev::AccountId id = server.addPlayer("ANN");
  struct Case {
    int level, lastCleared;
    std::map<std::string, int> flags;
  };
  const Case cases[] = {
      {9, 4, {{"guild", 0}, {"gacha", 0}, {"campaign", 1}, {"mail", 1}}},
      {10, 5, {{"guild", 1}, {"gacha", 1}, {"arena", 0}}},
      {10, 17, {{"arena", 1}, {"ranking", 1}, {"timeRift", 0}}},
      {10, 63, {{"grandArena", 1}, {"shop", 1}, {"crusade", 1}}},
      {10, 62, {{"grandArena", 0}, {"crusade", 1}}},
  };
  for (const Case& player : cases) {
    SCOPED_TRACE(fmt::format("level {}, stages to {}", player.level, player.lastCleared));
    server.editAccount(id, [&](dev::Account& account) {
      account.level = player.level;
      // Stars left by the row before must go first: the last row clears 62 stages after one that
      // cleared 63, and a remaining stage 63 would still open grandArena.
      account.stars.clear();
      for (int stage = 1; stage <= player.lastCleared; ++stage) account.stars[stage] = 3;
    });
    const auto list = nlohmann::json::parse(server.ask("home.php", fmt::format("t@check&mid@{}", id), "ANN"))["list"];
    for (const auto& [name, flag] : player.flags) EXPECT_EQ(list[name]["flag"], flag) << name;
  }
}

}  // namespace
}  // namespace tulvex::tests
