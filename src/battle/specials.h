#pragma once

#include <vector>

#include "battle/record.h"

namespace tulvex::battle {

struct Battle;
class Unit;

/// Fires and ends the specials. A hero's special, and with pvpFlag an enemy's, holds the field until it ends.
class Specials {
 public:
  explicit Specials(Battle& battle) : battle_(battle) {}

  /// False when the unit cannot fire now. Other ready units follow it at once, in auto mode and among the enemies.
  bool activeSkillFunc(Unit& unit);
  /// Frees the unit, and the field unless another special holds it. May be called more than once.
  void specialEndFunc(Unit& unit);
  /// Ends the skill effects of a busy unit, and its special if that is running.
  void breakOff(Unit& unit);
  /// Whether a special holds the field.
  [[nodiscard]] bool isSpecialRunning() const;
  /// Whether units other than the casters may act.
  [[nodiscard]] bool checkSpecialMoving() const { return !isSpecialRunning(); }
  void clear() { runningSpecials_.clear(); }

 private:
  [[nodiscard]] bool canFire(const Unit& unit) const;
  [[nodiscard]] bool holdsField(const Unit& unit) const;
  [[nodiscard]] bool isRunning(const Unit& unit) const;
  void chain(Side side);

  Battle& battle_;
  std::vector<const Unit*> runningSpecials_;
};

}  // namespace tulvex::battle
