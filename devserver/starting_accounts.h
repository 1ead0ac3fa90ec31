#pragma once

#include "devserver/account.h"

namespace tulvex::dev {

class World;

inline constexpr int kComputerPlayers = 20;

/// No name yet, two heroes and pocket money.
void startAsNewcomer(World& world, Account& account);
/// Rich, with every hero and soul and every stage cleared, and with room left to grow in each direction.
void startAsVeteran(World& world, Account& account);
/// The computer player of that index; the first is the strongest. It owns fifteen heroes, which make up the parties
/// "campaign", "arena", "arenaDefense", "guildDefense" and "garena1" to "garena3".
void startAsComputer(World& world, Account& account, int index);

}  // namespace tulvex::dev
