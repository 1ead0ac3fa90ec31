#pragma once

#include "scenes/mode_battle/session.h"

namespace tulvex::battle_scene {

/// Reports the win, shows what it brought, and leaves through the stories and presentations that are due.
void resultViewFunc(Session& session);
/// Reports the defeat where the kind does, and shows two hints on growing stronger.
void loseResultViewFunc(Session& session);
/// The ending of a battle that the story wants lost.
void loseEventResult(Session& session);

}  // namespace tulvex::battle_scene
