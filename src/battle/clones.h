#pragma once

#include "battle/unit.h"

namespace tulvex::battle {

/// What a script asks of a clone. It only ever uses its normal attack.
struct ClonSpec {
  ClonType type;
  double time;  ///< Its life in milliseconds.
  double hp;
  std::optional<double> atk;
  Point place;
};

/// Makes a copy of the master as it was loaded, without its dragon souls, wounds or states.
void createClon(Battle& battle, Unit& master, const ClonSpec& spec);

}  // namespace tulvex::battle
