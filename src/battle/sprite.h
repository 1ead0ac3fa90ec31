#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/field_object.h"
#include "battle/record.h"
#include "battle/step_tweens.h"

namespace tulvex::battle {

class Sprite;

/// The pictures prefix + n + ".png" for n from first to last, where 0 is left out of the name.
struct ClipSpec {
  std::string prefix;
  int first = 0, last = 0;
  int fps = 1;   ///< Ticks for each picture.
  int loop = 0;  ///< 0 is without end.
};

/// A clip that has not been started.
Ref<Clip> setFrameAnime(Parent parent, const ClipSpec& spec);

/// Whom a projectile can touch, and what it then does.
struct Launch {
  Unit* master = nullptr;
  int hp = 1;  ///< Touches left.
  std::vector<Unit*> targets;
  std::optional<Side> intercepts;  ///< In place of units it touches that side's projectiles.
  std::function<void(Unit&)> onHit;
  std::function<void(Sprite&)> onIntercept;
};

/// A projectile on its way.
struct Course : Launch {
  /// The fall of a thrown projectile.
  struct Arc {
    double gravity;  ///< Added to the vertical speed each step.
    Point end;
    int endXd;
    int Dtime;
  };

  int index = 0;
  int time = 0;  ///< Steps left.
  bool moving = false;
  Point velocity;
  std::optional<Arc> arc;
  std::vector<int> hitIndex;
};

/// Something that a script has put on the field. Once launched it is a projectile.
class Sprite : public FieldObject {
 public:
  explicit Sprite(Group& layer) : FieldObject(layer, ObjType::Sprite) {}

  Course flight;

  [[nodiscard]] bool isProjectile() const { return master != nullptr; }
  Clip& addClip(const ClipSpec& spec);
  /// Ticks its clips once. It goes when the last of them has played out.
  void tick();
  /// Ticks its clips in battle time from now on, for a sprite that is no projectile.
  void play(StepTweens& tweens);

 private:
  std::vector<Ref<Clip>> clips_;
};

}  // namespace tulvex::battle
