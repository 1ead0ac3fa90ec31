#pragma once

#include "api/arena.h"
#include "platform/node.h"

namespace tulvex::arena {

/// Asks for the player's recent battles and lists them in place of what `popupGroup` holds. A row plays its battle
/// again and then leads back to the league's screen.
void openReplayList(Parent popupGroup, App& app, api::League league);

}  // namespace tulvex::arena
