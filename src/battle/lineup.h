#pragma once

#include "battle/souls.h"

namespace tulvex::battle {

/// Who fights a battle.
struct Lineup {
  /// In party order, the guest last.
  std::vector<CharaParams> playerList;
  /// A list for each wave, in the order of its positions.
  std::vector<std::vector<CharaParams>> enemyList;
  Souls dragonSoul;
  EnemySouls dragonSoulEnemy;
  /// Whether the records already carry what the souls change, as stored ones do.
  bool soulsApplied = false;

  /// Does nothing a second time.
  void applySouls();
};

/// The units of a replay or of the demo file. Throws Unusable when a record is.
Lineup readReplayUnits(const Json& json);
/// The heroes, the first wave and the souls, as a replay stores them.
Json replayUnits(Lineup lineup);

}  // namespace tulvex::battle
