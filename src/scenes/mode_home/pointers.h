#pragma once

#include "api/home.h"
#include "scenes/mode_home/town.h"

namespace tulvex::home {

/// Scrolls the town to the facility of the last armed tutorial step and spotlights it. False when no step is armed.
bool pointAtFacility(App& app, const Ref<Town>& town, const api::HomeStatus& status);

}  // namespace tulvex::home
