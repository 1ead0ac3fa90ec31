#pragma once

namespace tulvex::battle {

struct Battle;

/// Draws the party's dragon souls in the lower corners, and sends a spark from each to the faces that it helps.
void showSoulRow(Battle& battle);

}  // namespace tulvex::battle
