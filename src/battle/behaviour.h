#pragma once

namespace tulvex::battle {

struct Battle;

/// One step of everything on the field, from the front to the back: units choose, walk and act, shadows follow,
/// projectiles fly, states run down. Then the layer is sorted by depth.
void charaLoopFunc(Battle& battle);

}  // namespace tulvex::battle
