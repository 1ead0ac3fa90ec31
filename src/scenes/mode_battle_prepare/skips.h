#pragma once

#include "api/stage_card.h"
#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::prepare {

/// Skips the stage that many times.
using Skip = std::function<void(int times)>;

/// The ticket count and the three buttons beside the start button. The count dialog opens in `countGroup`.
void drawSkipPanel(Parent cardGroup, Parent countGroup, App& app, const api::StageCard& card, const Skip& skip);

/// Lets the player choose how often to skip.
void makeSkipCountView(Parent countGroup, App& app, const api::StageCard& card, const Skip& skip);

/// Shows the skips one after another; until the last, nothing else takes input.
void makeSkipResultView(Parent resultGroup, App& app, const api::SkipReply& reply);

}  // namespace tulvex::prepare
