// The arenas' standings, and the profile of whoever is in them.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/features/league.h"

namespace tulvex::dev {
namespace {

// Lists an arena's ladder and shows the profile of one account on it. Both handlers take the
// league as a parameter, so the two arenas share the code, and a place in the ladder's order is
// the rank.
constexpr int kDaily = 2, kListed = 50;

Reply list(Call& call, const League& league) {
  const auto ladder =
      call.query.number("mode") == kDaily ? morningLadderOf(call.world, league) : ladderOf(call.world, league);
  Json reply{{"list", Json::array()}};
  // Runs through the whole ladder although only 50 rows are sent, because the player may stand
  // lower: in place 73 they are not listed but still get "mydata" with rank 73.
  for (int rank = 1; const AccountId id : ladder) {
    Json entry = faceOf(call.world.account(id));
    entry.update({{"mid", id}, {"myrank", rank}});
    if (id == call.player().id) reply["mydata"] = entry;
    // Compares before counting up, so rank 50 is still listed and 51 is not.
    if (rank++ <= kListed) reply["list"].push_back(entry);
  }
  return reply;
}

Reply profile(Call& call, const League& league) {
  const Account& player = call.world.account(call.query.id("eid"));
  // Profiles are given only for accounts on the current ladder, even if the client came from the
  // morning's list.
  require(std::ranges::count(ladderOf(call.world, league), player.id) > 0);
  return profileOf(call.world, league, player, league.isGrand() ? "list" : "heros");
}

}  // namespace

void addRankings(Registry& registry) {
  registry.on("ranking.php", "t@arena", [](Call& call) { return list(call, kArena); });
  registry.on("ranking.php", "t@garena", [](Call& call) { return list(call, kGrandArena); });
  for (const char* command : {"t@arena", "t@ranking"}) {
    registry.on("getEnemyData.php", command, [](Call& call) { return profile(call, kArena); });
  }
  registry.on("getEnemyData.php", "t@grandrank", [](Call& call) { return profile(call, kGrandArena); });
}

}  // namespace tulvex::dev
