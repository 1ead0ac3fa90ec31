/*
 * Makes up fights from a seed, plays each one, plays it again from its log and collects what went
 * wrong. The values of a fight come from one generator, so another order of draws would change the
 * fights that a seed gives. One rig serves the whole series and is asked for missing files at the
 * end.
 */
#include "tools/random_fights.h"

#include <fmt/core.h>

#include "battle/scripts/registry.h"

namespace tulvex::tools {
namespace {

using namespace battle;

constexpr int kTakenInTurn = 2;  // of each side; the others are drawn
constexpr int kLargestTeam = 5;
constexpr std::array kReplayRates{20.0, 30.0, 60.0};

std::vector<int> fighters() {
  std::vector<int> ids;
  for (const script::Scripts& scripts : script::allScripts()) {
    if (scripts.id != kDragonId) ids.push_back(scripts.id);
  }
  return ids;
}

}  // namespace

FightSetup randomFight(const FightRig& rig, uint64_t seed, int n) {
  // Adding n gives each fight of a seed its own generator, so fight 7 can be made again without
  // the ones before it.
  Random random(Random(seed).next() + static_cast<uint64_t>(n));
  const std::vector<int> ids = fighters();
  const int count = static_cast<int>(ids.size());
  const int level = random.between(41, 80);
  // Fight 3 starts at place 12: the players take 12 and 13, the enemies 14 and 15, and fight 4
  // goes on at 16.
  int inTurn = n * 2 * kTakenInTurn;
  const auto team = [&](const std::string& prefix) {
    std::vector<CharaParams> records;
    // A team is never smaller than the number taken in turn, so no place in the list is skipped.
    for (int i = 0, size = random.between(kTakenInTurn, kLargestTeam); i < size; ++i) {
      const int pick = i < kTakenInTurn ? inTurn++ % count : random.between(0, count - 1);
      CharaParams& record =
          records.emplace_back(rig.record(ids[static_cast<size_t>(pick)], level, prefix + std::to_string(i)));
      // So that even a short fight sees every skill.
      record.startCycle = {2, 3, 0};
      record.energy = random.between(0, 1000);
    }
    return records;
  };

  FightSetup setup{.seed = random.next(), .autoFlag = true, .pvpFlag = random.between(0, 1) == 0};
  setup.lineup.playerList = team("p");
  setup.lineup.enemyList = {team("1_")};
  if (random.between(0, 1) == 0) {
    setup.lineup.dragonSoul[1] = {.no = 30001, .lv = 3, .modifiers = {{Stat::atk, 1.1}, {Stat::def, 25}}};
  }
  return setup;
}

FightsReport runRandomFights(int count, uint64_t seed) {
  FightRig rig;
  FightsReport report;
  for (int n = 0; n < count; ++n) {
    const FightSetup setup = randomFight(rig, seed, n);
    const FightTrace fought = rig.run(setup);
    // Fight 0 is replayed at 20 frames a second, 1 at 30, 2 at 60 and 3 at 20 again, so that steps
    // which depend on the frame rate show up.
    const FightTrace replayed =
        rig.run(replayOf(setup, fought), kReplayRates[static_cast<size_t>(n) % kReplayRates.size()]);
    const auto difference = firstDifference(fought, replayed);
    report.ended += fought.ended;
    report.replayedAlike += !difference;
    if (!fought.ended) report.faults.push_back(fmt::format("Fight {} did not end.", n));
    if (difference)
      report.faults.push_back(fmt::format("Fight {} differs from its replay at step {}.", n, *difference));
  }
  for (const std::string& file : rig.missingFiles()) report.faults.push_back("Missing: " + file);
  return report;
}

}  // namespace tulvex::tools
