#pragma once

#include "api/home.h"
#include "platform/node.h"

namespace tulvex::home {

/// Draws the town's buildings as the status has them. `onTapped` follows the tap on any, open or closed.
void drawFacilities(App& app, Parent layer, const api::HomeStatus& status, const Action& onTapped);

/// Where a facility stands in the town.
Point facilityPosition(std::string_view name);

}  // namespace tulvex::home
