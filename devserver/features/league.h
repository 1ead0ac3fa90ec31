// What the two arenas and the rankings share: who stands where, and with which defenders.
#pragma once

#include <vector>

#include "devserver/registry.h"

namespace tulvex::dev {

/// One of the two arenas, and what its replies call things.
struct League {
  const char* kind;
  const char* endpoint;
  const char *rankKey, *winsKey, *powerKey;
  int teams;

  bool isGrand() const { return teams > 1; }
};

inline constexpr League kArena{"arena", "arena.php", "myrank", "arenaWin", "power", 1};
inline constexpr League kGrandArena{"grandArena", "grandArena.php", "gmyrank", "garenaWin", "gpower", 3};

/// Best first. The computer players are on it from the start. The first look on a new game day closes the day before
/// and mails the arena's coins.
std::vector<AccountId> ladderOf(World& world, const League& league);
/// As it stood when this game day began.
std::vector<AccountId> morningLadderOf(World& world, const League& league);
/// From 1. A player who is not on the ladder yet joins it at the bottom.
int rankOf(World& world, const League& league, const Account& player);
void swapRanks(World& world, const League& league, const Account& one, const Account& other);

/// The player's own state in the league: `wins`, `best`, `coolUntil`, `replays`, `unread`, and the grand arena's
/// `match` and coins.
Json& recordOf(World& world, const League& league, const Account& player);
/// The team counts from 1. Empty while the player has set none.
Party defendersOf(const League& league, const Account& player, int team);

/// `name`, `avatar`, `lv` and `vip`, each behind the prefix.
Json faceOf(const Account& player, const std::string& prefix = "");
/// The face with `mid`, the standing, and the defenders under `teamsKey`.
Json profileOf(World& world, const League& league, const Account& player, const char* teamsKey);

int grandCoinsPerHour(int rank);
/// The coins that wait to be collected, with those of each full hour added.
Json& waitingGrandCoins(World& world, const Account& player);

}  // namespace tulvex::dev
