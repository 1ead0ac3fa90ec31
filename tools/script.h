#pragma once

#include <stdexcept>
#include <string>

#include "places.h"
#include "tools/client.h"

namespace tulvex::tools {

/// A step that could not be done. Its text names the line and dumps the screen.
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays a script, one step a line; `include` is relative to `folder`. The README lists the steps.
void play(Client& client, const std::string& script, const std::string& folder = places::plays());

/// The scene's name, then each visible text and picture with its centre.
std::string dump(const Client& client);

}  // namespace tulvex::tools
