#pragma once

#include <array>

#include "battle/sprite.h"
#include "battle/unit.h"

namespace tulvex::battle {

using Units = std::vector<Unit*>;

/// The battle layer and the lists of who stands on it. Pointers to its units and sprites stay usable until `clear`,
/// also after they have been removed from the display.
class Field {
 public:
  explicit Field(Battle& battle);

  /// The unit gets the next index of its side.
  Unit& makeChara(Side side, const CharaParams& record);
  Sprite& addSprite();
  void clear();

  /// What is on the layer now, from the front to the back.
  [[nodiscard]] std::vector<FieldObject*> objects() const;
  /// A side's living units and its projectiles, from the front to the back as they stood at the last rebuild.
  Units& team(Side side) { return teamList_[static_cast<size_t>(side)]; }
  [[nodiscard]] const std::vector<Sprite*>& bullets(Side side) const { return bullets_[static_cast<size_t>(side)]; }
  /// The heroes' list followed by the enemies'.
  [[nodiscard]] Units everyone() const;
  /// Rebuilds the lists, and removes the dead that have faded out.
  void refreshTeamList();

  /// At equal depth heroes cover enemies and lower indexes higher ones; other ties keep their order.
  void sortByDepth();
  /// Stops, or starts again, the figures, skill effects, projectiles and battle tweens.
  void setHeld(bool held);
  /// Fades out everything but the units and chests.
  void clearAway();

 private:
  Battle& battle_;
  Ref<Group> layer_;
  std::vector<Ref<FieldObject>> kept_;
  std::array<int, 2> lastIndex_{};
  std::array<Units, 2> teamList_;
  std::array<std::vector<Sprite*>, 2> bullets_;
};

/// Null for an object of another type.
inline Unit* asUnit(FieldObject* object) {
  return object->objtype == FieldObject::ObjType::Chara ? static_cast<Unit*>(object) : nullptr;
}
inline Sprite* asProjectile(FieldObject* object) {
  return object->objtype == FieldObject::ObjType::Sprite && object->master ? static_cast<Sprite*>(object) : nullptr;
}

}  // namespace tulvex::battle
