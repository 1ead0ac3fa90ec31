#pragma once

#include "app/posts/battle_post.h"
#include "battle/fight.h"

namespace tulvex::battle_scene {

/// All that is known of a battle before its first step.
struct Briefing {
  battle::FightSetup setup;
  int64_t arenaReplayID = 0;
  std::vector<std::string> backgrounds;  ///< By wave; an "@" mirrors the picture.
  std::string battleBgm = "M2";
  bool replayOK = false;
  bool autoOK = false;
  bool pauseOK = true;
  bool starView = true;
};

enum class LoadFailure { NoStamina, Network, BrokenReplay };

/// Sends the start request and gathers the fighters' records. Exactly one of the callbacks runs, unless the scene has
/// been left by then.
void loadBattle(Scene& scene, const BattlePost& post, std::function<void(const Briefing&)> onReady,
                std::function<void(LoadFailure)> onFailure);

/// The opening battle, which ships with the app. Absent when its file is damaged.
std::optional<Briefing> demoBriefing(const App& app);

}  // namespace tulvex::battle_scene
