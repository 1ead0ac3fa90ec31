#pragma once

#include <string_view>

#include "devserver/account.h"

namespace tulvex::dev {

/// What opens a building of the home town: a team level, or else a cleared stage.
struct FacilityGate {
  std::string_view name;
  int level = 0;
  int stage = 0;

  bool admits(const Account& account) const { return account.level >= level && (stage == 0 || account.cleared(stage)); }
};

inline constexpr FacilityGate kFacilityGates[]{{.name = "gacha", .stage = 5},       {.name = "arena", .stage = 17},
                                               {.name = "ranking", .stage = 17},    {.name = "timeRift", .stage = 21},
                                               {.name = "trial", .stage = 28},      {.name = "eqImprove", .stage = 33},
                                               {.name = "shop", .stage = 42},       {.name = "crusade", .stage = 48},
                                               {.name = "grandArena", .stage = 63}, {.name = "guild", .level = 10}};

}  // namespace tulvex::dev
