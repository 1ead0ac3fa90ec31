#pragma once

#include "app/masters.h"

namespace tulvex::inventory {

/// Where some experience takes a hero.
struct Growth {
  int lv = 1;
  int64_t exp = 0;     ///< Toward the next level.
  int64_t gained = 0;  ///< Without what is lost beyond the cap.
  bool capped = false;
};

/// A hero reaches the cap with no experience left over. A level that the table lacks is never left.
Growth growthOf(const Masters& masters, const HeroRow& hero, int64_t offered, int levelCap);

/// How much of a gain the gauge shows at a time.
int64_t gaugeStep(int64_t gained);

}  // namespace tulvex::inventory
