#pragma once

#include "scenes/mode_map/strip.h"

namespace tulvex::campaign {

/// Plays a production on the strip, with the header hidden and all input blocked from `layer`. `onEnd` runs when it has
/// ended on the map, and not when it leads to another scene. The scene shows the header again when it is left.
void playProduction(App& app, Parent layer, const Ref<Strip>& strip, api::Production production, Action onEnd = {});

}  // namespace tulvex::campaign
