#pragma once

#include "api/battle_report.h"
#include "scenes/mode_battle/session.h"

namespace tulvex::battle_scene {

/// A win that the server has accepted and the device has stored.
struct Win {
  api::ClearReply reply;  ///< Empty for a replay. It has a rank-up only if that was stored.
  int clearGrade = 0;
  RewardNews news;
  bool arenaOpened = false;
};

// Each report gets five tries, the player being told of each failure; after the last the title scene opens. The
// callback runs on success, if the scene is still there.

void clearCheck(Session& session, std::function<void(const Win&)> onDone);
/// Calls back at once for the kinds that report no defeat.
void reportDefeat(Session& session, Action onDone);
void loseEventCheck(Session& session, Action onDone);

/// Files the fighters of a recorded battle with its replay.
void uploadReplay(Session& session);

}  // namespace tulvex::battle_scene
