#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/client.h"

namespace tulvex::tools {

/// Named numbers; one that is not there is 0.
using Figures = std::map<std::string, int64_t>;
/// All that the client believes the player to own: the header's values, the team level, and its items, heroes and
/// dragon souls.
Figures figuresOf(const App& app);

/// A line for each figure in which the client differs from the sandbox's server; empty when they agree.
std::string differencesFromServer(Client& client);

}  // namespace tulvex::tools
