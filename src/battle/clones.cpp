/*
 * Builds a clone from an altered copy of its master's parameter record, puts it on the master's
 * side and schedules its death after the given time.
 */
#include "battle/clones.h"

#include "battle/battle.h"
#include "battle/death.h"

namespace tulvex::battle {
namespace {

constexpr Point kFieldMiddle{160, 240};

/// An offset counts forward for a master that looks right, and backward for one that looks left.
Point placeOf(const Unit& master, const ClonPlace& place) {
  // An absolute place wins over an offset, and the middle is used without either. A master at x
  // 100 with cd() -1 and px 30 gives 70.
  const auto coordinate = [&](std::optional<double> at, std::optional<double> offset, double from, double otherwise) {
    return at ? *at : offset ? from + *offset * master.cd() : otherwise;
  };
  const double x = coordinate(place.x, place.px, master.x, kFieldMiddle.x);
  const double y = coordinate(place.y, place.py, master.y, kFieldMiddle.y);
  return {std::clamp(x, 0.0, kScreenWidth), std::clamp(y, kFieldMinY, kFieldMaxY)};
}

}  // namespace

void createClon(Battle& battle, Unit& master, const ClonSpec& spec) {
  if (!master.paramSource) return;
  CharaParams record = *master.paramSource;
  record.hpAbsorption = record.hpRecover = record.energyRecover = 0;
  record.special = false;
  record.hp = record.maxhp = spec.hp;
  // Written after the resets above, so a stat named in the spec wins over the copied value.
  for (const auto& [stat, value] : spec.stats) record[stat] = value;
  if (spec.startCycle) record.startCycle = *spec.startCycle;
  if (spec.loopCycle) record.loopCycle = *spec.loopCycle;
  // The suffix is _2 while clonPointa is empty and _3 with one entry.
  record.dataIndex += "_" + std::to_string(master.clonPointa.size() + 2);

  const Point at = placeOf(master, spec.place);
  Unit& clone = battle.field.makeChara(master.type, record);
  clone.moveTo(at);
  clone.becomeCloneOf(master, spec.type);
  battle.tweens.delay(clone, spec.time, Hold::WithField, [&battle, &clone] { deadFunc(battle, clone); });
}

}  // namespace tulvex::battle
