#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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
  /// Moves it in depth from its bottom edge.
  std::optional<double> adjY;

  [[nodiscard]] Point position() const { return {x, y}; }
  void moveTo(Point point) {
    x = point.x;
    y = point.y;
  }
  /// Objects of greater depth are drawn in front. An object stands by its bottom edge, and one that is moved in depth
  /// just in front of that.
  [[nodiscard]] virtual double depth() const { return y + height() / 2 + (adjY ? *adjY + 1 : 0); }
  /// One step of its motion.
  virtual void animate() {}
};

inline double distance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }
inline double degrees(double radians) { return radians * 180 / std::numbers::pi; }
inline Point withinField(Point p) {
  return {std::clamp(p.x, kFieldMinX, kFieldMaxX), std::clamp(p.y, kFieldMinY, kFieldMaxY)};
}

}  // namespace tulvex::battle
