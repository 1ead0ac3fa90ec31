#pragma once

#include <string>

#include "app/posts/battle_post.h"

namespace tulvex::battle_scene {

/// What sets one kind of battle apart.
struct KindRules {
  std::string name;     ///< Also its column among the saved parties.
  std::string phpFile;  ///< Starts it and takes its reports.
  bool autoFlag = false;
  bool autoLock = false;
  bool pvpFlag = false;
  bool tintEnemyHeroes = false;
  bool singleWave = false;
  bool recorded = false;  ///< Stored as a replay, and so never paused.
};

KindRules rulesOf(BattleKind kind);

}  // namespace tulvex::battle_scene
