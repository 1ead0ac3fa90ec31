#pragma once

#include "battle/battle_random.h"
#include "battle/field.h"

// Who can be reached from where. Results keep the order of their candidates and hold only living units.
namespace tulvex::battle {

/// From the looker to the target's near edge, along x.
double gapTo(const Unit& looker, const Unit& target);
bool isWithinReach(const Unit& looker, const Unit& target, double range);
/// Those within reach that the looker has not passed.
Units unitsInRange(const Unit& looker, const Units& candidates, double range);
enum class Widening { Set, End };
/// Set adds kSpecialRange to the unit's reach; End puts back the reach that it had before it was first widened.
void specialRange(Unit& unit, Widening mode);
/// Those whose feet lie in the square of that width around the point.
Units unitsAround(Point centre, double width, const Units& candidates);

/// The nearest candidate but the looker itself; the later one of two that are equally near.
Unit* nearestOf(const Unit& looker, const Units& candidates, const std::function<bool(const Unit&)>& accept = {});
/// Makes the nearest foe the unit's target, and gives it.
Unit* getNearTarget(Field& field, Unit& unit);

/// A skill's chance roll. It draws whatever the outcome, and always passes on a unit no higher than `level`.
bool checkLvPar(BattleRandom& random, double percent, double level, const Unit& target);

}  // namespace tulvex::battle
