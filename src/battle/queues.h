#pragma once

#include <functional>
#include <vector>

#include "battle/record.h"

namespace tulvex::battle {

struct Battle;
class Unit;

/// A strike waiting to be resolved.
struct Attack {
  Unit* chara;
  std::vector<Unit*> list;
  double damageMaster;
  DamageType type;
  int atb = kNoElement;
  std::function<void(Unit&)> hitFunc;  ///< Runs on each target that is hurt and survives.
};

/// Everything that changes hit points or energy waits here, so that it is resolved in the order of the units and not
/// in the order in which they happened to act.
class Queues {
 public:
  explicit Queues(Battle& battle) : battle_(battle) {}

  void attackFunc(Attack attack) { attackQueue_.push_back(std::move(attack)); }
  /// Whether the change would kill, leaving aside what else is queued.
  bool hpUpdateFunc(Unit& unit, double delta);
  void addEN(Unit& unit, double add) { enQueue_.push_back({&unit, add}); }

  /// Attacks, then hit points, then energy.
  void flush();
  void clear();

 private:
  struct Change {
    Unit* chara;
    double amount;
  };

  Battle& battle_;
  std::vector<Attack> attackQueue_;
  std::vector<Change> hpQueue_, enQueue_;
};

}  // namespace tulvex::battle
