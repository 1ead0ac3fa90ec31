#pragma once

#include "legacy/model.h"

namespace tulvex::legacy {

/// Reports the purchases that were paid for but never reported, one at a time, and then calls back.
void iapDataCheck(Game& game, Action then);
/// Asks, until it has been answered for good, whether the player means to pay.
void iapFirstCheck(Game& game, int n, Action onDecline);
/// The older, full-screen list of diamond packs.
void inappMenu(Game& game, Parent parent, Action onClose);

}  // namespace tulvex::legacy
