#pragma once

#include <string>

#include "core/json.h"

namespace tulvex::api {

/// The most characters that a name from the server keeps. The forms take seven full-width letters for a player and
/// twenty places for a guild; the rest is room for what an honest server may add, such as marks on a letter or an
/// emoji of several characters joined.
inline constexpr int kLongestName = 64;

/// A player's or a guild's name as the reply gives it, cut after `kLongestName` characters: a name never needs more,
/// and each screen that lists players lays every name out.
std::string readName(const Json& field);
std::string readName(const Json& field, std::string fallback);

}  // namespace tulvex::api
