/*
 * Carries a hero through the level table and sets the pace of the gauge.
 */
#include "scenes/mode_inventory/experience.h"

namespace tulvex::inventory {

Growth growthOf(const Masters& masters, const HeroRow& hero, int64_t offered, int levelCap) {
  if (hero.lv >= levelCap) return {.lv = hero.lv, .exp = hero.exp, .capped = true};
  int lv = hero.lv;
  int64_t exp = hero.exp + offered;
  for (auto need = masters.heroExp(lv); need && exp >= *need; need = masters.heroExp(lv)) {
    exp -= *need;
    // With 50 of 100 needed, 200 offered and the cap next, 150 are left over and 50 count as
    // gained.
    if (++lv >= levelCap) return {.lv = lv, .gained = offered - exp, .capped = true};
  }
  return {.lv = lv, .exp = exp, .gained = offered};
}

int64_t gaugeStep(int64_t gained) {
  const int perMille = gained >= 15000 ? 3 : gained >= 7500 ? 6 : gained >= 1500 ? 30 : 50;
  // Never below 1, even for no gain, so callers can divide by it.
  return (gained * perMille + 999) / 1000 + 1;
}

}  // namespace tulvex::inventory
