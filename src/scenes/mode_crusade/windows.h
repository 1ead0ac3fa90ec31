#pragma once

#include "api/crusade.h"
#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::crusade {

// Each takes the place of what `popupGroup` holds.

/// The party at a step, with what it has left. `onStart` is for one that can still be fought.
void makeCrusadeEnemyView(Parent popupGroup, App& app, const api::CrusadePoint& point, const api::CrusadeEnemy& enemy,
                          Action onStart);
void makeCrusadeTreasureView(Parent popupGroup, App& app, const api::CrusadeTreasure& treasure, const Action& onClose);

}  // namespace tulvex::crusade
