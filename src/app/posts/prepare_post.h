#pragma once

#include "app/posts/battle_post.h"

namespace tulvex {

/// What `mode_battle_prepare` is entered with.
struct PreparePost {
  BattleKind kind = BattleKind::campaign;  ///< Or trial, timeRift or guildDefense.
  int stage = 1;  ///< For a mini stage its map point; in the guild's defence the target's index.
  bool mini = false;
  int rules = 0;                  ///< The trial's rules, or the gate's number.
  std::optional<int> mapstageno;  ///< The map point whose stage list the player came from.
};

}  // namespace tulvex
