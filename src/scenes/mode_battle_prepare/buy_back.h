#pragma once

#include "api/stage_card.h"
#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::prepare {

/// Offers a hard stage's plays of the day for diamonds, or tells why not. `onBought` runs while `popupGroup` is live.
void offerPlays(Parent popupGroup, App& app, const api::StageCard& card, const Action& onBought);

}  // namespace tulvex::prepare
