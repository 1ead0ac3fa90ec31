/*
 * Moves a content node after a finger on a separate touch area. Touches write the position and
 * leave the last step in `delta`; a repeating tick uses that step to coast once the finger is
 * gone, starts the rebound and keeps the content within 15 points of its bounds. `held_` decides
 * which of the two drives the content.
 */
#include "ui/scroll_window.h"

#include <algorithm>
#include <cmath>

namespace tulvex {
namespace {

constexpr double edge_allowance = 15;
constexpr double inertia = 0.9;
constexpr double kSlowest = 0.2;
constexpr double kReboundMs = 200;

// Moves first and slows afterwards: a step of 5 is applied whole, the next is 4.5. Below 0.2 it
// becomes zero, which ends the coasting.
void coast(double& position, double& move) {
  if (std::abs(move) < kSlowest) move = 0;
  position += move;
  move *= inertia;
}

double withinAllowance(double position, double down, double top) {
  return std::max(std::min(position, top + edge_allowance), down - edge_allowance);
}

}  // namespace

ScrollWindow::ScrollWindow(Group& parent, Ref<Node> content, Ref<Node> touchArea, const Options& options)
    : Group(parent), content_(std::move(content)), touchArea_(std::move(touchArea)), options_(options) {
  // The listener sits on the touch area, which is not made by this window, so it checks that the
  // window is still there before using it.
  touchArea_->onTouch([this, self = Ref(this)](const Touch& touch) { return self && touched(touch); });
  every(options.tickMs, [this] { tick(); });
}

// Values left out keep the present bounds. The next tick holds the content to the new ones, also
// if `y` lies outside them.
void ScrollWindow::changeParams(const Change& change) {
  if (change.y && change.effect) content_->to({.time = kReboundMs, .y = change.y, .ease = Ease::OutQuint});
  if (change.y && !change.effect) content_->y = *change.y;
  options_.bounds.xDown = change.disable_x_down.value_or(options_.bounds.xDown);
  options_.bounds.yDown = change.disable_y_down.value_or(options_.bounds.yDown);
}

void ScrollWindow::timerCancel() {
  content_->remove();
  touchArea_->remove();
  remove();
}

bool ScrollWindow::touched(const Touch& touch) {
  const Point finger{touch.x, touch.y};
  if (touch.phase == TouchPhase::Began) {
    touchArea_->takeFocus();
    held_ = true;
    vector = finger;
    // Touching the content stops its coasting.
    delta = {};
  } else if (!touchArea_->hasFocus()) {
    return false;
  } else if (touch.released() || !touchArea_->contentBounds().contains(finger)) {
    touchArea_->releaseFocus();
    held_ = false;
  } else {
    follow(finger);
  }
  return true;
}

void ScrollWindow::follow(Point finger) {
  const Bounds& ends = options_.bounds;
  const double overshoot = std::max({content_->y - ends.yTop, ends.yDown - content_->y, 0.0});
  // Fades the vertical pull past an end: 5 points out leaves 1 - 5 / 15, or two thirds, so a
  // finger move of 12 shifts the content by 6 × 2/3 = 4.
  const double damping = std::max(1 - overshoot / edge_allowance, 0.0);
  delta = {options_.movesX ? (finger.x - vector.x) / 2 : 0, options_.movesY ? (finger.y - vector.y) / 2 * damping : 0};
  content_.at(content_->x + delta.x, content_->y + delta.y);
  vector = finger;
}

void ScrollWindow::tick() {
  const Bounds& ends = options_.bounds;
  Node& content = *content_;
  if (!held_) {
    coast(content.x, delta.x);
    coast(content.y, delta.y);
    if (content.y > ends.yTop) rebound(ends.yTop, content.y);
    if (content.y < ends.yDown) rebound(ends.yDown, ends.yDown - content.y);
  }
  content_.at(withinAllowance(content.x, ends.xDown, ends.xTop), withinAllowance(content.y, ends.yDown, ends.yTop));
}

void ScrollWindow::rebound(double target, double distance) {
  // The tick asks again while the content is still outside; without this test each request would
  // start the tween anew.
  if (rebounding_.active()) return;
  // The time grows with the distance: 15 points take 200 ms, 6 would take 80 and are raised to
  // 100, and 3 would take 40 and jump at once.
  const double ms = kReboundMs * distance / edge_allowance;
  rebounding_ = content_->to({.time = ms < 50 ? 0 : std::max(ms, 100.0), .y = target, .ease = Ease::OutQuint});
}

}  // namespace tulvex
