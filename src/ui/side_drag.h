#pragma once

#include <functional>

#include "platform/drawables.h"

namespace tulvex {

/// How a sideways drag follows the finger, and coasts on after it.
struct SideDragRules {
  double share = 1;       ///< Of the finger's travel, for each move.
  double friction = 0.9;  ///< What is left of the speed after each frame of coasting.
  double slowest = 0.2;   ///< Points a frame under which the coasting stops.
};

/// Lets the area drag something sideways. While the finger stays inside the area, each move of it calls `move` with
/// the points to shift by; once the finger lets go or leaves the area, `move` goes on being called, slower each
/// frame. While `locked` answers true, touches pass through to what lies beneath.
void dragSideways(Shape& area, SideDragRules rules, std::function<void(double)> move,
                  std::function<bool()> locked = nullptr);

}  // namespace tulvex
