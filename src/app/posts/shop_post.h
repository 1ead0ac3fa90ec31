#pragma once

#include <string>

namespace tulvex {

/// What `mode_shop` is entered with.
struct ShopPost {
  std::string shop_type = "normal";  ///< Or "rare", "arena", "guild", "crusade", "grandArena".
};

}  // namespace tulvex
