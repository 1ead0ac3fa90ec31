#pragma once

#include "legacy/model.h"

namespace tulvex::legacy {

enum class SheetMode { summary, simple, battle, evolution, result };

/// Draws a unit's status sheet into the group. `onClose` is to take it away again.
void makeStatusWindow(Game& game, const UnitParams& unit, Parent group, SheetMode mode, Action onClose);

}  // namespace tulvex::legacy
