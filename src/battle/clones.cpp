#include "battle/clones.h"

#include "battle/battle.h"
#include "battle/death.h"

namespace tulvex::battle {

void createClon(Battle& battle, Unit& master, const ClonSpec& spec) {
  if (!master.paramSource) return;
  CharaParams record = *master.paramSource;
  record.hpAbsorption = record.hpRecover = record.energyRecover = 0;
  record.special = false;
  record.hp = record.maxhp = spec.hp;
  record.atk = spec.atk.value_or(record.atk);
  record.startCycle = record.loopCycle = {0};
  record.dataIndex += "_" + std::to_string(master.clonPointa.size() + 2);

  Unit& clone = battle.field.makeChara(master.type, record);
  clone.moveTo({std::clamp(spec.place.x, 0.0, kScreenWidth), std::clamp(spec.place.y, kFieldMinY, kFieldMaxY)});
  clone.becomeCloneOf(master, spec.type);
  battle.tweens.delay(clone, spec.time, Hold::WithField, [&battle, &clone] { deadFunc(battle, clone); });
}

}  // namespace tulvex::battle
