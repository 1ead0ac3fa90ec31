#pragma once

#include "api/stage_card.h"
#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::prepare {

/// What the card's own buttons do.
struct CardActions {
  Action start;
  Action buyPlays;
};

/// Draws the stage's name, stars, description, enemies and drops, and the start button. The label of a pressed
/// thumbnail shows in `labelGroup`.
void drawStageCard(Parent cardGroup, Parent labelGroup, App& app, const api::StageCard& card, bool withStars,
                   const CardActions& actions);

}  // namespace tulvex::prepare
