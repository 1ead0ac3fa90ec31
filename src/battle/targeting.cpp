/*
 * Measures how units stand to each other, picks those that can be reached, and makes the chance
 * roll of a skill. Reach is taken along x to the target's near edge, while nearestOf compares the
 * distance between positions.
 */
#include "battle/targeting.h"

namespace tulvex::battle {
namespace {

constexpr double kNearEdge = 0.3;
constexpr double kSight = 10000;

template <class Test>
Units living(const Units& candidates, Test test) {
  Units found;
  for (Unit* unit : candidates) {
    if (unit->aliveFlag && test(*unit)) found.push_back(unit);
  }
  return found;
}

}  // namespace

// The sign tells the side. With cd() at 1, a looker at 100 and a target at 160 of width 50 give
// 160 - 15 - 100 = 45.
double gapTo(const Unit& looker, const Unit& target) {
  return target.x - kNearEdge * target.sizeWidth * looker.cd() - looker.x;
}

bool isWithinReach(const Unit& looker, const Unit& target, double range) {
  return std::abs(gapTo(looker, target)) <= range && std::abs(target.y - looker.y) <= range * 0.5;
}

Units unitsInRange(const Unit& looker, const Units& candidates, double range) {
  return living(candidates, [&](const Unit& unit) {
    // The product with cd() is positive for what lies ahead, whichever way the looker faces.
    return isWithinReach(looker, unit, range) && gapTo(looker, unit) * looker.cd() >= 0;
  });
}

void specialRange(Unit& unit, Widening mode) {
  // Kept only the first time, so a second Set cannot replace the original reach with a widened
  // one.
  if (!unit.defRange) unit.defRange = unit.range;
  unit.range = mode == Widening::Set ? unit.range + kSpecialRange : *unit.defRange;
}

Units unitsAround(Point centre, double width, const Units& candidates) {
  return living(candidates, [&](const Unit& unit) {
    return std::abs(unit.x - centre.x) <= width * 0.5 && std::abs(unit.y - centre.y) <= width * 0.5;
  });
}

Unit* nearestOf(const Unit& looker, const Units& candidates, const std::function<bool(const Unit&)>& accept) {
  Unit* nearest = nullptr;
  double least = kSight;
  for (Unit* unit : candidates) {
    if (!unit->aliveFlag || unit == &looker || (accept && !accept(*unit))) continue;
    // The start value of least also bounds the search: a unit farther off than kSight is not
    // found.
    if (const double away = distance(looker.position(), unit->position()); away <= least) {
      least = away;
      nearest = unit;
    }
  }
  return nearest;
}

Unit* getNearTarget(Field& field, Unit& unit) {
  // With no living foe in sight, the old target is replaced by null.
  return unit.attackTarget = nearestOf(unit, field.team(unit.foeSide()));
}

bool checkLvPar(BattleRandom& random, double percent, double level, const Unit& target) {
  // Drawn before the test, whose short circuit would otherwise skip it and shift the later rolls.
  // A percent of 30 passes a roll of 30 and fails one of 31.
  const int roll = random.battleRandom(1, 100);
  return target.live() && (roll <= percent || (target.lv && *target.lv <= level));
}

}  // namespace tulvex::battle
