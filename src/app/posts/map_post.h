#pragma once

#include <optional>

#include "platform/geometry.h"

namespace tulvex {

/// What `mode_map` is entered with. To send the player to a stage, use `goToStage` of menus/stage_shortcut.h.
struct MapPost {
  std::optional<int> chapter;
  int targetStage = 0;  ///< The stage to point at, whose map point lies at `targetPos`.
  std::optional<Point> targetPos;
  std::optional<int> viewStage;  ///< The map point whose stage list opens at once.
};

}  // namespace tulvex
