#pragma once

#include <optional>

#include "platform/node.h"

namespace tulvex {

/// How to show a player's portrait.
struct AvatarLook {
  double size = 50;  ///< The width in points.
  bool mirrored = false;
  std::optional<int> lv;  ///< Shown in a badge at the top left.
  bool vip = false;
};

/// The path of a portrait. Number 0 is the player's own hero.
std::string avatarPicture(int avatarNo);

/// A framed portrait around its origin.
Ref<Group> makeAvatar(Parent parent, int avatarNo, const AvatarLook& look);

}  // namespace tulvex
