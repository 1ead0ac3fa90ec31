#pragma once

#include "tools/client.h"

namespace tulvex::tools {

/// Random taps, drags and back keys. It never confirms quitting, and throws at a trap: a loading overlay that stays
/// for good, or a screen on which no input changes any text.
void monkey(Client& client, uint64_t seed, int inputs);

}  // namespace tulvex::tools
