#pragma once

#include <string_view>

#include "devserver/account.h"

namespace tulvex::dev {

/// What opens a building of the home town: a team level, or else a number of cleared stages.
struct FacilityGate {
  std::string_view name;
  int level = 0;
  size_t stages = 0;

  bool admits(const Account& account) const {
    return account.kind == AccountKind::Veteran || (account.level >= level && account.stars.size() >= stages);
  }
};

inline constexpr FacilityGate kFacilityGates[]{{.name = "gacha", .stages = 2},     {.name = "shop", .stages = 3},
                                               {.name = "arena", .level = 5},      {.name = "ranking", .level = 5},
                                               {.name = "eqImprove", .stages = 6}, {.name = "trial", .stages = 8},
                                               {.name = "timeRift", .stages = 8},  {.name = "guild", .level = 10},
                                               {.name = "crusade", .level = 12},   {.name = "grandArena", .level = 15}};

}  // namespace tulvex::dev
