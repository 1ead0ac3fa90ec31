/*
 * Changes hit points and energy within their limits and triggers what follows from it: death at
 * zero, or the announcement of a full gauge.
 */
#include "battle/vitals.h"

#include "battle/battle.h"
#include "battle/death.h"

namespace tulvex::battle {

void hpUpdateResultFunc(Battle& battle, Unit& unit, double delta) {
  if (!unit.aliveFlag) return;
  // A story boss keeps at least 1 hit point, so the death below is not reached for it.
  unit.hp = std::max(std::min(unit.hp + delta, unit.maxhp), unit.storyBoss ? 1.0 : 0.0);
  unit.startXpos = 0;
  unit.HPgauge->alpha = unit.hp > 0 ? 1 : 0;
  if (unit.hp <= 0) charaDeadFunc(battle, unit);
}

void addENResultFunc(Battle& battle, Unit& unit, double add) {
  // Read before the sum, so that a gain on a full gauge starts no new check.
  const bool wasFull = unit.energy >= unit.maxenergy;
  unit.energy = std::min(unit.energy + add, unit.maxenergy);
  if (!wasFull) iconFlashCheck(battle, unit);
}

void iconFlashCheck(Battle& battle, Unit& unit) {
  // specialFlag is set with the announcement and blocks a second one for as long as it stays set.
  if (unit.specialFlag || unit.energy < unit.maxenergy || !unit.special || unit.isBarredFrom(Skill::Special)) return;
  unit.specialFlag = true;
  battle.faces.announce(unit);
}

}  // namespace tulvex::battle
