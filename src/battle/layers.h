#pragma once

#include <string>

#include "platform/drawables.h"

namespace tulvex::battle {

inline constexpr double kFaceRowOffset = 60;
/// Tweens with this tag stand still while the fight is paused or a special holds the field.
inline const std::string kBattleTag = "battle";

/// The display layers of a battle, from the bottom up.
struct Layers {
  /// Makes gameGroup in the parent, and the layers in it.
  explicit Layers(Parent parent);

  Ref<Group> gameGroup;
  Ref<Group> bgGroup, catinGroup, mainGroup, gaugeGroup, frontEffectGroup, soulGroup, faceGroup, uiGroup, soulEffGroup;
  Ref<Group> pauseGroup, pauseButtonGroup, resultGroup, hukiGroup, statisticsGroup, popupGroup, tutoGroup;

  /// Fades out the gauges, rows and controls, and leaves the units in view.
  void resultLoseEvFunc() const;
  /// Fades out the units too.
  void resultFunc() const;
};

}  // namespace tulvex::battle
