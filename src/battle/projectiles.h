#pragma once

#include "battle/sprite.h"

namespace tulvex::battle {

struct Battle;

/// Launches sprites as projectiles and flies them. Outside the fighting a launch removes its sprite.
class Projectiles {
 public:
  explicit Projectiles(Battle& battle) : battle_(battle) {}

  /// Stays where it is.
  void stop(Sprite& sprite, Launch launch);
  /// Flies through the point and on, `speed` points a step.
  void liner(Sprite& sprite, Launch launch, Point aim, double speed, double rotation);
  /// Thrown at `angle` degrees (negative is upward). It touches nothing before the last fifth of its flight, and comes
  /// down somewhat beyond the point.
  void parabola(Sprite& sprite, Launch launch, Point aim, double speed, double angle);

  void step(Sprite& sprite);

 private:
  void moveFunc(Sprite& sprite, Launch launch);
  /// Whether it can touch anything yet.
  bool comeDown(Sprite& sprite);
  void hitTest(Sprite& sprite);
  void retire(Sprite& sprite);

  Battle& battle_;
  int nextIndex_ = 0;
};

}  // namespace tulvex::battle
