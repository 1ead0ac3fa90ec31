#pragma once

#include "app/scene.h"

namespace tulvex {

/// What `mode_battle` is entered with.
struct BattlePost {
  enum class Mode { Campaign, Crusade, Trial, TimeRift, Arena, GrandArena, ArenaReplay, GuildDefense, Demo };

  std::string endScene = "mode_title";  ///< Opened when the battle is left.
  Post endScenePost;
  Mode mode = Mode::Campaign;
  int64_t cid = 1;       ///< The stage, or the opponent's account.
  bool opening = false;  ///< The first campaign battle, right after the name entry.
};

}  // namespace tulvex
