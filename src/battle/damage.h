#pragma once

#include "battle/queues.h"

namespace tulvex::battle {

/// 1.5 where the attack's element beats the target's, 0.5 where it is beaten, else 1.
double elementFactor(int attack, int target);

/// Turns an attack into damage, target by target. For each it draws, in this order: the critical roll; a damage of 1
/// to 20 if the defence left none; the evasion roll unless the target is immune, and a coin if that passes; whatever
/// the hit function draws; a coin if a heavy hit staggers.
void attackResultFunc(Battle& battle, const Attack& attack);

/// Breaks off what the unit does, and keeps it busy with its "damage" motion.
void flinch(Battle& battle, Unit& unit);

}  // namespace tulvex::battle
