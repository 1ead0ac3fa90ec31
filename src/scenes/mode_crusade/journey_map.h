#pragma once

#include "api/crusade.h"
#include "platform/drawables.h"
#include "ui/ui.h"

namespace tulvex::crusade {

/// The wide map with the journey's steps and the fog ahead. It follows the finger and glides on.
class JourneyMap : public Group {
 public:
  using OnStep = std::function<void(const api::CrusadePoint&)>;

  /// `onStep` hears of taps on the current step and on beaten enemies.
  JourneyMap(Group& parent, Ui& ui, OnStep onStep);

  void drawCrusadeMap(const api::CrusadeCheck& journey);

 private:
  void drawStep(const api::CrusadePoint& point, int step, int current);
  void drawCrusadeFog(double currentX);
  void moveTo(double offset);

  Ui& ui_;
  OnStep onStep_;
  Ref<Group> mapGroup;
  Ref<Shape> touchArea_;
  double rightLimit_ = 0;
};

}  // namespace tulvex::crusade
