#pragma once

#include "devserver/account.h"
#include "devserver/json.h"
#include "devserver/masters.h"

namespace tulvex::dev {

/// A fighter's stats, and the part of them that equipment gives.
struct HeroStats {
  Stats total;
  Stats bonus;
  Stats growth;  // of STR, AGI and INT, per level
};

/// The stats of a hero or an enemy from its level, rank, grade and equipment.
HeroStats heroStats(const Masters& masters, const Hero& hero);

/// What one improvement level adds to each stat of a piece of equipment of that colour.
int improvementBonus(int itemColor);

/// The one figure that sums up stats and skills.
int heroPower(const Masters& masters, const Hero& hero);
int partyPower(const Masters& masters, const Account& owner, const Party& party);

/// An enemy or a guest, which has no equipment and the skills that its grade and level allow.
Hero unownedFighter(int no, int lv, int color, int rank);

/// The parameter reply: `basic`, `sum` (all that a battle needs) and `add`.
Json heroParams(const Masters& masters, const Hero& hero);

/// A hero with every column of the client's `heroes` table after `id`.
Json heroRecord(const Masters& masters, AccountId owner, const Hero& hero);

}  // namespace tulvex::dev
