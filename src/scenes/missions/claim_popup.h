#pragma once

#include "api/missions.h"
#include "platform/drawables.h"

namespace tulvex::missions {

/// The picture of a reward that is no item.
std::string currencyIcon(const api::MissionReward& reward);

/// Shows what a claim has brought, with its announcements. `joined` are the heroes that were new to the roster.
void makeReceiveView(App& app, Parent layer, api::MissionKind kind, const api::MissionClaim& claim,
                     const std::vector<int>& joined, Action onClose);

}  // namespace tulvex::missions
