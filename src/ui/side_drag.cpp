/*
 * Turns touches on an area into sideways shifts, with a frame job that carries the last shift on
 * after release. Both closures share one `Drag`, which lives as long as either of them.
 */
#include "ui/side_drag.h"

#include <cmath>
#include <memory>

namespace tulvex {

void dragSideways(Shape& area, SideDragRules rules, std::function<void(double)> move, std::function<bool()> locked) {
  struct Drag {
    double speed = 0, lastX = 0;
  };
  const auto drag = std::make_shared<Drag>();
  area.onTouch([&area, rules, move, locked, drag](const Touch& touch) {
    if (locked && locked()) return false;
    if (touch.phase == TouchPhase::Began) {
      area.takeFocus();
      // Stops any coasting left from the drag before.
      drag->speed = 0;
    } else if (touch.released() || !area.contentBounds().contains({touch.x, touch.y})) {
      area.releaseFocus();
    } else if (area.hasFocus()) {
      move(drag->speed = rules.share * (touch.x - drag->lastX));
    }
    drag->lastX = touch.x;
    return true;
  });
  area.eachFrame([&area, rules, move, drag] {
    if (area.hasFocus() || std::abs(drag->speed) < rules.slowest) return;
    // With a share of 0.5, a last finger move of 8 shifts by 4, and the coasting goes on with 4,
    // 3.6 and 3.24.
    move(drag->speed);
    drag->speed *= rules.friction;
  });
}

}  // namespace tulvex
