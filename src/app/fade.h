#pragma once

#include "platform/drawables.h"

namespace tulvex {

/// The white sheet that hides a scene change, ramped frame by frame.
class Fade {
 public:
  /// `Complete` lasts only for the rest of the frame on which a ramp ends.
  enum class State { Stop, Fade, Complete };

  explicit Fade(Parent layer);

  State cased = State::Stop;

  /// Ignored while a ramp runs.
  void setFade(double from, double to, int count);
  void fadePlay();
  void fadeStop();
  double alpha() const { return sheet_->alpha; }

 private:
  Ref<Shape> sheet_;
  double end_alpha = 0, add_alpha = 0;
  int alpha_cnt = 0;
};

}  // namespace tulvex
