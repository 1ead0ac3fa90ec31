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

/// A framed portrait around its origin. Number 0 is the player's own hero.
Ref<Group> makeAvatar(Parent parent, int avatarNo, const AvatarLook& look);

}  // namespace tulvex
