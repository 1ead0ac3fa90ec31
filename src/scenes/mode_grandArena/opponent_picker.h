#pragma once

#include "app/app.h"

namespace tulvex::grand_arena {

/// Asks for opponents and offers them in place of what `opponentGroup` holds. Their details open in `popupGroup`.
void makeOpponentSelectView(Parent opponentGroup, Parent popupGroup, App& app);

}  // namespace tulvex::grand_arena
