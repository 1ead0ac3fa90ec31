#pragma once

#include "legacy/model.h"

namespace tulvex::legacy {

/// Fills `strip` with the shown party on the line y, with paging; a tap on a unit opens its sheet in `statusGroup`.
/// The result saves the choice when it is no longer the party of the opening.
Action partyView(Game& game, double y, Parent strip, Parent statusGroup, std::optional<int> openingParty = {});

}  // namespace tulvex::legacy
