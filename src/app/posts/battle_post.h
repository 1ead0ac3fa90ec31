#pragma once

#include <optional>

#include "app/scene.h"

namespace tulvex {

enum class BattleKind { campaign, crusade, trial, timeRift, arena, grandArena, arena_replay, guildDefense, demo };

/// Another player's hero, hired for one battle.
struct Mercenary {
  int64_t mid = 0;
  int no = 0;
};

/// What `mode_battle` is entered with.
struct BattlePost {
  BattleKind mode = BattleKind::campaign;
  /// The stage; the opponent's account in the arenas and the crusade; the place in the guild's defence list.
  int64_t cid = 1;
  std::string endScene = "mode_title";
  Post endScenePost;
  std::optional<View> retry;  ///< Where the retry button leads in place of `endScene`.
  std::string referencePt;    ///< The column of `parties` that fights; by default the kind's own.
  std::optional<Mercenary> mercenary;
  int wave = 1;  ///< Which of the grand arena's three teams fights.
  int64_t replayID = 0;
  bool opening = false;  ///< The first battle of a new player, which begins in the dark.
};

}  // namespace tulvex
