/*
 * Scrolls the town sideways and moves its layers at different speeds. The x of bgGroup is the one
 * scroll position: drag changes it and records a velocity, and coast, run each frame, carries that
 * velocity on, pushes back near the ends and calls placeLayers to derive the other layers from it.
 */
#include "scenes/mode_home/town.h"

#include <algorithm>

#include "scenes/mode_home/ambience.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

constexpr double kLeftmost = 200, kRightmost = -280;  // the scroll positions that show the town's ends
constexpr double kSoftEdge = 25;
constexpr double kDragFactor = 0.7;
constexpr double kInertia = 0.9;
constexpr double kEdgePush = 0.4, kEdgeDamping = 0.85;

// Speeds below 0.2 count as rest, so that the decay in coast comes to an end.
bool isMoving(double velocity) { return velocity < -0.2 || velocity >= 0.2; }

}  // namespace

Town::Town(Group& parent, double scroll) : Group(parent) {
  setImage(farGroup, "image/ui/home/homebg0a.png", 0, 240);
  setImage(farGroup, "image/ui/home/homebg0b.png", 400, 240);
  setImage(bgGroup, "image/ui/home/home_back_1.png", 0, 240);
  setImage(bgGroup, "image/ui/home/home_back_2.png", 400, 240);
  setImage(starGroup, "image/ui/home/homebg1.png", 160, 90, 0.38);
  playLoop(lakeGroup, "homebg2a_", 15, 4).at(25, 290).scaled(0.7);
  playLoop(lakeGroup, "homebg2b_", 15, 4).at(305, 290).scaled(0.7);
  bgGroup->onTouch([this](const Touch& touch) {
    if (!tutoSclFlag) drag(touch);
    return false;
  });
  bgGroup->x = scroll;
  placeLayers();
}

void Town::drag(const Touch& touch) {
  // A finger that slides in from a button or the header has no earlier point here.
  if (touch.phase == TouchPhase::Began) {
    velocity_ = 0;
  } else if (touch.phase == TouchPhase::Moved && touchStart_ == Point{touch.xStart, touch.yStart}) {
    // A finger that travels 10 points scrolls the town by 7. The same 7 stays as the velocity from
    // which coast goes on.
    velocity_ = (touch.x - lastTouchX_) * kDragFactor;
    bgGroup->x = std::clamp(bgGroup->x + velocity_, kRightmost, kLeftmost);
  }
  touchStart_ = {touch.xStart, touch.yStart};
  lastTouchX_ = touch.x;
}

void Town::coast() {
  double& x = bgGroup->x;
  if (isMoving(velocity_)) {
    // A velocity of 7 shrinks by a tenth each frame and is set to zero after 34 frames, away from
    // the ends.
    x += velocity_;
    velocity_ *= kInertia;
    if (!isMoving(velocity_)) velocity_ = 0;
  }
  // Within 25 points of an end the town drifts back inward: at rest beyond 175, the velocity
  // becomes 0.85 * (0 - 0.4) = -0.34, enough to count as moving in the next frame.
  if (x > kLeftmost - kSoftEdge) velocity_ = kEdgeDamping * (velocity_ - kEdgePush);
  if (x < kRightmost + kSoftEdge) velocity_ = kEdgeDamping * (velocity_ + kEdgePush);
  x = std::clamp(x, kRightmost, kLeftmost);
  placeLayers();
}

void Town::placeLayers() {
  // At the right end, x -280, the far layer stands at -84 and the lake and stars at -28, while the
  // icons keep to the ground.
  farGroup->x = bgGroup->x * 0.3;
  lakeGroup->x = starGroup->x = bgGroup->x * 0.1;
  iconGroup->x = bgGroup->x;
}

}  // namespace tulvex::home
