#pragma once

// The two requests that the older routines are made of. A failure of either shows the network-error alert.

#include "app/server.h"
#include "platform/tween.h"

namespace tulvex::legacy {

/// Writes columns of the player's row of a table.
void saveOwnRow(App& app, const std::string& table, const Server::Fields& values, Action onUpdated,
                bool autoTime = false);
/// Runs a statement that changes a table; "MISS" is its failure.
void runStatement(App& app, const std::string& sql, Action onDone = {});

}  // namespace tulvex::legacy
