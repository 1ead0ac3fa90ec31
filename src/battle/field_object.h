#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/constants.h"
#include "platform/node.h"

namespace tulvex::battle {

class Unit;

/// Anything on the battle layer.
class FieldObject : public Group {
 public:
  enum class ObjType { Chara, Sprite, Effect, Chest };

  FieldObject(Group& layer, ObjType type) : Group(layer), objtype(type) {}

  const ObjType objtype;
  Unit* master = nullptr;      ///< Who launched, cast or cloned it.
  bool motionPlayFlag = true;  ///< Cleared while a special holds the field.
  bool clearing = false;       ///< It is fading out with the end of the wave.
  double adjY = 0;

  [[nodiscard]] Point position() const { return {x, y}; }
  void moveTo(Point point) {
    x = point.x;
    y = point.y;
  }
  /// Objects of greater depth are drawn in front.
  [[nodiscard]] virtual double depth() const { return y + adjY; }
  /// One step of its motion.
  virtual void animate() {}
};

inline double distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }
inline double degrees(double radians) { return radians * 180 / std::numbers::pi; }
inline Point withinField(Point p) {
  return {std::clamp(p.x, kFieldMinX, kFieldMaxX), std::clamp(p.y, kFieldMinY, kFieldMaxY)};
}

}  // namespace tulvex::battle
