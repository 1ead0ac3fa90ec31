#pragma once

#include "battle/sprite.h"
#include "battle/view/sounds.h"

namespace tulvex::battle {

/// The small shows that hang on a unit. A new one replaces the last of its kind.
class HitEffects {
 public:
  HitEffects(StepTweens& tweens, Sounds& sounds) : tweens_(tweens), sounds_(sounds) {}

  void healEffect(Unit& unit);
  /// The aura behind a unit that starts a skill.
  void skillEffect(Unit& unit);
  void spark(Unit& unit);
  void shield(Unit& unit);
  /// Slides the label "miss" or "dodge" past the unit.
  void stringEffect(Unit& unit, const std::string& kind);
  /// The sparks of a death.
  void burst(Unit& unit);

 private:
  Ref<Clip> play(Unit& unit, Ref<Node>& slot, const std::string& name, int last, int fps);

  StepTweens& tweens_;
  Sounds& sounds_;
};

}  // namespace tulvex::battle
