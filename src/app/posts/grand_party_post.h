#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tulvex {

/// What `mode_set_grandparty` is entered with.
struct GrandPartyPost {
  enum class Type { defense, attack };

  Type type = Type::defense;
  int64_t mid = 0;  ///< The opponent of an attack.
  /// The heroes and the dragon souls of the three teams, such as "1,2/3/4". Each is by default that of the last attack.
  std::optional<std::string> party, ds;
};

}  // namespace tulvex
