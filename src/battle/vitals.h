#pragma once

// Changes of hit points and energy that take effect at once.
namespace tulvex::battle {

struct Battle;
class Unit;

/// Kills the unit when it takes its last hit point.
void hpUpdateResultFunc(Battle& battle, Unit& unit, double delta);
void addENResultFunc(Battle& battle, Unit& unit, double add);
/// Announces a full gauge, once, unless the special is barred.
void iconFlashCheck(Battle& battle, Unit& unit);

}  // namespace tulvex::battle
