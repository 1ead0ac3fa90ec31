#pragma once

#include <cstdlib>

namespace tulvex::tests {

/// The endurance tests run a share of their cases, and all of them under `TULVEX_THOROUGH=1 ./test -R Endurance`.
inline bool thorough() { return std::getenv("TULVEX_THOROUGH") != nullptr; }

}  // namespace tulvex::tests
