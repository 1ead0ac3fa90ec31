#pragma once

#include "tools/fight_rig.h"

namespace tulvex::tools {

/// The n-th fight of a seed, from 0: random teams in auto mode. Every character takes part in the first 16.
battle::FightSetup randomFight(const FightRig& rig, uint64_t seed, int n);

struct FightsReport {
  int ended = 0, replayedAlike = 0;
  std::vector<std::string> faults;  ///< A line for each fight that failed, and for each missing file.
};

/// Runs that many random fights, and replays each at 60, 30 or 20 frames a second.
FightsReport runRandomFights(int count, uint64_t seed);

}  // namespace tulvex::tools
