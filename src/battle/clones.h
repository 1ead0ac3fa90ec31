#pragma once

#include <map>

#include "battle/unit.h"

namespace tulvex::battle {

/// Where a clone stands. Each coordinate is a point of the field, or else an offset from its master that counts the
/// way the master looks; without either it is the middle of the field.
struct ClonPlace {
  std::optional<double> x, y, px, py;
};

/// What a script asks of a clone.
struct ClonSpec {
  ClonType type;
  double time;  ///< Its life in milliseconds.
  double hp;    ///< Its hit points and its maxhp.
  /// Replace those of the record, after hp.
  std::map<Stat, double> stats;
  std::optional<Cycle> startCycle, loopCycle;
  ClonPlace place;
};

/// Makes a copy of the master as it was loaded, without its dragon souls, wounds or states.
void createClon(Battle& battle, Unit& master, const ClonSpec& spec);

}  // namespace tulvex::battle
