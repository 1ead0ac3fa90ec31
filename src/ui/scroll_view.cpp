/*
 * Scrolls a group by changing its y, which runs from 0 at the top of the list down to the negative
 * `limit_`. An invisible pad takes the touches; a drag writes the position directly, and its
 * release leads to a tap, a coast or a snap back. `motion_` holds the one coast or tween under way
 * and is cancelled before another takes over, so that two never write y together. Whatever moves
 * the content also moves the bar.
 */
#include "ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "ui/pictures.h"

namespace tulvex {
namespace {

constexpr double kTapRange = 20;
constexpr double kRubber = 0.4;
constexpr double kFriction = 0.8, kFrictionOutside = 0.6;
constexpr double kSnapMs = 400;

}  // namespace

ScrollView::ScrollView(Group& parent, const ScrollOptions& options) : Group(parent) {
  const Box& area = options.control;
  // Gives `limit_` its first value, as the member has no default.
  setViewHeight(options.height);
  auto viewport = addGroup();
  if (options.clip) clipTo(viewport, *options.clip);
  content = viewport->addGroup();

  if (options.scroll && options.height > 0) {
    const ScrollBar& look = *options.scroll;
    // The bar is to the area as the area is to the whole: 200 visible and 300 hidden give a length
    // of 80. Its rate is then 120 / 300 = 0.4, so it reaches the bottom just as the content
    // reaches -300.
    const double length = area.height * area.height / (area.height + options.height);
    bar_ = newRect(this, area.x + look.x, area.y + look.y, look.width, length, look.color);
    barRest_ = bar_->y;
    barRate_ = (area.height - length) / options.height;
  }

  pad_ = newRect(this, area.x, area.y, area.width, area.height, kInvisible);
  pad_->onTouch([this](const Touch& touch) {
    touched(touch);
    return true;
  });
}

// Never above zero, as the clamp in `snapBack` needs a lower end that does not exceed 0.
void ScrollView::setViewHeight(double height) { limit_ = -std::max(height, 0.0); }

void ScrollView::setYpos(double y, double ms) {
  motion_.cancel();
  if (ms > 0) {
    motion_ = content->to({.time = ms, .y = -y, .ease = Ease::OutExpo, .onUpdate = [this](double) { placeBar(); }});
  } else {
    content->y = -y;
    placeBar();
  }
}

void ScrollView::touched(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    motion_.cancel();
    pad_->takeFocus();
    dragStart_ = previousY_ = content->y;
    return;
  }
  if (!pad_->hasFocus()) return;
  if (touch.phase == TouchPhase::Moved) return drag(touch.y - touch.yStart);

  pad_->releaseFocus();
  if (std::abs(touch.x - touch.xStart) <= kTapRange && std::abs(touch.y - touch.yStart) <= kTapRange) {
    // Emptied before the call, so it runs once and may set a new one.
    if (const Action call = std::exchange(activeButton, nullptr)) call();
  } else if (content->y > limit_ && content->y < 0) {
    coast();
  } else {
    snapBack();
  }
}

// Past an end, only 0.4 of the excess shows: with a limit of -300, a target of -350 gives -320.
// The position before this move picks the branch, so the move that first crosses an end is not
// damped.
void ScrollView::drag(double travel) {
  const double target = dragStart_ + travel;
  previousY_ = content->y;
  if (previousY_ > 0) {
    content->y = target * kRubber;
  } else if (previousY_ < limit_) {
    content->y = limit_ + (target - limit_) * kRubber;
  } else {
    content->y = target;
  }
  activeButton = nullptr;
  placeBar();
}

void ScrollView::coast() {
  // Starts from the step of the last drag. Within the range, a step of 10 falls below 1 after 11
  // frames; past an end it fades faster.
  motion_ = eachFrame([this, velocity = content->y - previousY_]() mutable {
    velocity *= content->y > 0 || content->y < limit_ ? kFrictionOutside : kFriction;
    content->y += velocity;
    placeBar();
    if (std::abs(velocity) < 1) snapBack();
  });
}

void ScrollView::snapBack() {
  motion_.cancel();
  const double inRange = std::clamp(content->y, limit_, 0.0);
  // `setYpos` takes the scrolled distance, hence the sign: -320 with a limit of -300 becomes a
  // call with 300.
  if (inRange != content->y) setYpos(-inRange, kSnapMs);
}

void ScrollView::placeBar() {
  if (bar_) bar_->y = barRest_ - content->y * barRate_;
}

}  // namespace tulvex
