/*
 * Keeps one ladder per arena as a world document, with the current order, the order of the morning
 * and the day. Ranks are read through standings, which seeds the ladder with the computer players
 * and closes the old day first. A player's wins and coins live in a separate record, and profileOf
 * joins ladder, record and defending teams for the client.
 */
#include "devserver/features/league.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/features/mail.h"
#include "devserver/hero_stats.h"

namespace tulvex::dev {
namespace {

constexpr int kSecondsPerHour = 3600;

// Rank 1 earns 800, and from rank 31 down the floor of 200 holds.
int arenaCoinsPerDay(int rank) { return std::max(820 - 20 * rank, 200); }

void mailArenaCoins(World& world, const Json& order) {
  for (int rank = 0; const Json& id : order) {
    // Counted before the skip below, so computer players take up a rank although they get no mail.
    ++rank;
    const Account& player = world.account(id);
    if (player.kind == AccountKind::Computer) continue;
    sendMail(world, player,
             {.title = "闘技場ランク報酬",
              .text = fmt::format("闘技場で{}位になった報酬です。", rank),
              .gifts = {{"arenaCoin", 0, arenaCoinsPerDay(rank)}}});
  }
}

Json& standings(World& world, const League& league) {
  Json& ladder = world.document(fmt::format("{}Ladder", league.kind));
  if (ladder.empty()) ladder["order"] = world.computerIds();
  // A fresh ladder has no day and so passes through here too, which gives it its morning order.
  if (ladder.value("day", int64_t{-1}) != world.today()) {
    ladder["day"] = world.today();
    ladder["morning"] = ladder["order"];
    if (!league.isGrand()) mailArenaCoins(world, ladder["order"]);
  }
  return ladder;
}

}  // namespace

std::vector<AccountId> ladderOf(World& world, const League& league) { return standings(world, league)["order"]; }

std::vector<AccountId> morningLadderOf(World& world, const League& league) {
  return standings(world, league)["morning"];
}

int rankOf(World& world, const League& league, const Account& player) {
  Json& order = standings(world, league)["order"];
  // An index outlives the push_back below, which may invalidate iterators. A newcomer's place
  // equals the old size, so behind 50 others the rank is 51.
  const auto place = std::find(order.begin(), order.end(), player.id) - order.begin();
  if (place == std::ssize(order)) order.push_back(player.id);
  return static_cast<int>(place) + 1;
}

void swapRanks(World& world, const League& league, const Account& one, const Account& other) {
  if (league.isGrand()) {
    // The hours so far were earned at the old ranks.
    for (const Account* player : {&one, &other}) waitingGrandCoins(world, *player);
  }
  // rankOf adds a missing player to the ladder, so both places exist before the swap.
  const int first = rankOf(world, league, one), second = rankOf(world, league, other);
  Json& order = standings(world, league)["order"];
  std::swap(order[first - 1], order[second - 1]);
}

Json& recordOf(World& world, const League& league, const Account& player) {
  return world.document(player, fmt::format("{}Record", league.kind));
}

Party defendersOf(const League& league, const Account& player, int team) {
  // Computer players keep their grand arena teams under other names, garena1 against
  // garenaDefense1. In the arena both use arenaDefense, and the team number is ignored.
  const char* teams = player.kind == AccountKind::Computer ? "garena" : "garenaDefense";
  const auto found = player.parties.find(league.isGrand() ? fmt::format("{}{}", teams, team) : "arenaDefense");
  return found == player.parties.end() ? Party{} : found->second;
}

Json faceOf(const Account& player, const std::string& prefix) {
  return {{prefix + "name", player.name},
          {prefix + "avatar", player.avatar},
          {prefix + "lv", player.level},
          {prefix + "vip", player.vip > 0 ? 1 : 0}};
}

Json profileOf(World& world, const League& league, const Account& player, const char* teamsKey) {
  Json profile = faceOf(player);
  int power = 0;
  for (int team = 1; team <= league.teams; ++team) {
    const Party party = defendersOf(league, player, team);
    power += partyPower(world.masters(), player, party);
    Json& badges = league.isGrand() ? profile[teamsKey][fmt::format("team{}", team)] : profile[teamsKey];
    badges = Json::array();
    for (const int no : party.heroes) {
      const Hero& hero = player.heroes.at(no);
      badges.push_back({{"no", no}, {"lv", hero.lv}, {"rank", hero.rank}, {"color", hero.color}});
    }
  }
  // Through rankOf, building a profile also enters an unlisted player on the ladder.
  profile.update({{"mid", player.id},
                  {league.rankKey, rankOf(world, league, player)},
                  {league.winsKey, recordOf(world, league, player).value("wins", 0)},
                  {league.powerKey, power}});
  return profile;
}

// Gives 40 at rank 1 and the floor of 10 from rank 31 down.
int grandCoinsPerHour(int rank) { return std::max(41 - rank, 10); }

Json& waitingGrandCoins(World& world, const Account& player) {
  const int rate = grandCoinsPerHour(rankOf(world, kGrandArena, player));
  Json& record = recordOf(world, kGrandArena, player);
  // A missing time, or one ahead of the clock, counts as now and earns nothing.
  const int64_t since = std::min(record.value("coinTime", world.now()), world.now());
  const int64_t hours = (world.now() - since) / kSecondsPerHour;
  // Moves on by full hours, so the remainder counts later: 2.5 hours at rank 1 add 80 coins and
  // leave half an hour.
  record["coinTime"] = since + hours * kSecondsPerHour;
  return record["coin"] = record.value("coin", int64_t{0}) + hours * rate;
}

}  // namespace tulvex::dev
