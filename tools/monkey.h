#pragma once

#include "tools/client.h"

namespace tulvex::tools {

/// Random taps, drags and back keys. It never confirms quitting, and throws when the loading overlay stays for good.
void monkey(Client& client, uint64_t seed, int inputs);

}  // namespace tulvex::tools
