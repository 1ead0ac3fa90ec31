#pragma once

namespace tulvex::battle {

struct Battle;
class Unit;

/// Takes the unit out of play, books the kill or the loss, and plays its death. A silent one has no burst or cry.
void charaDeadFunc(Battle& battle, Unit& unit, bool silent = false);
/// A clone's silent end, unless it is dead already.
void deadFunc(Battle& battle, Unit& clone);
/// Fades a dead unit out; the next rebuild of the team lists then removes it.
void fadeOut(Battle& battle, Unit& unit);

}  // namespace tulvex::battle
