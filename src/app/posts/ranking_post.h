#pragma once

#include <string>

namespace tulvex {

/// What `mode_ranking` is entered with.
struct RankingPost {
  std::string def = "arena";  ///< The category that opens first; or "garena".
};

}  // namespace tulvex
