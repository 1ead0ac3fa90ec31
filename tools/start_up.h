#pragma once

#include "tools/client.h"

namespace tulvex::tools {

/// Taps through the start-up screens to the home screen and closes the news; from a later screen, taps the home tab.
/// Throws when it does not get there, as with a player who has no name yet.
void goHome(Client& client);

}  // namespace tulvex::tools
