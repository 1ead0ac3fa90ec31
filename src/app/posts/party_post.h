#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace tulvex {

/// What a party is formed for.
enum class PartyKind { campaign, trial, timeRift, crusade, arena, arenaDefense, guildDefense };

/// What a hero has left in the crusade, in percent.
struct CrusadeHeroState {
  int hp = 100;
  int energy = 0;

  bool isDown() const { return hp <= 0; }
};

/// By hero number.
using CrusadeStates = std::map<int, CrusadeHeroState>;

/// What `mode_set_party` is entered with.
struct PartyPost {
  PartyKind stage_type = PartyKind::campaign;
  /// The stage; the opponent's account in the arena and the crusade; the place in the guild's defence list.
  int64_t stage_no = 1;
  std::vector<int> heroNG;  ///< The heroes that a campaign stage bars.
  int rules = 0;            ///< A trial's rules, or a special gate's number.
  CrusadeStates crusade;    ///< A hero that it lacks is unhurt.
};

}  // namespace tulvex
