#pragma once

#include "battle/state.h"

namespace tulvex::battle {

struct Battle;
class Unit;

/// Gives, counts down and ends the units' abnormal states. Times are in milliseconds. A dead or untouchable unit
/// refuses all of them, and a state that is held is not renewed unless said.
class States {
 public:
  explicit States(Battle& battle) : battle_(battle) {}

  /// Confusion, the two intercepts and the immunities.
  void give(Unit& unit, StateKind kind, double time);
  /// The same by the name that a record's `resist` holds.
  void give(Unit& unit, std::string_view name, double time);
  /// Replaces one of the same stat and sign unless that has a greater power.
  void buff(Unit& unit, Stat stat, double power, double time);
  void stop(Unit& unit, StopType type, double time);
  void knockBack(Unit& unit, double power, double time);
  void launch(Unit& unit, double power, double time);
  /// Burns `par` percent of maxhp in all, but never the last hit point.
  void continuedDamage(Unit& unit, StateKind kind, double par, double time);
  /// Renews a barrier that has been broken.
  void magicAbsorption(Unit& unit, double points, DamageType type, Absorption absorption, double time);

  void tick(Unit& unit);
  void endAll(Unit& unit);

 private:
  [[nodiscard]] bool accepts(const Unit& unit) const;
  void store(Unit& unit, AbnormalState state);
  void finish(Unit& unit, AbnormalState state);
  void throwOff(Unit& unit);
  void burn(Unit& unit, AbnormalState& state);

  Battle& battle_;
};

}  // namespace tulvex::battle
