#pragma once

#include "battle/step_tweens.h"
#include "battle/unit.h"

namespace tulvex::battle {

/// Hangs the state's picture on the unit, if it has one.
Ref<Node> showStateIcon(Unit& unit, const AbnormalState& state, StepTweens& tweens);
/// Centres the pictures of the buffs and intercepts in a row over the unit.
void layOutStateIcons(const Unit& unit);

}  // namespace tulvex::battle
