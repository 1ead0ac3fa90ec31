/*
 * Plays the frames of a clip by a job that calls advance on each frame, and moves the clip under a
 * finger. run sets the range and direction, advance steps from current_ towards the range's end,
 * and show is where current_ changes. Jumping to a frame with stopAtFrame cancels the job first.
 */
#include "legacy/movie_clip.h"

#include <algorithm>

namespace tulvex::legacy {

MovieClip::MovieClip(Group& parent, const std::vector<std::string>& paths)
    : Clip(parent, paths), range_{1, totalFrames()} {
  onTouch([this](const Touch& touch) { return dragged(touch); });
}

int MovieClip::wrapped(int number) const { return number > totalFrames() ? 1 : number < 1 ? totalFrames() : number; }

void MovieClip::show(int number) { Clip::stopAtFrame(current_ = number); }

void MovieClip::stopAtFrame(int number) {
  stop();
  show(number);
}

void MovieClip::playAtFrame(int number) {
  show(number);
  play();
}

void MovieClip::stopAtFrame(const std::string& label) {
  if (labels_.contains(label)) stopAtFrame(labels_[label]);
}

void MovieClip::playAtFrame(const std::string& label) {
  if (labels_.contains(label)) playAtFrame(labels_[label]);
}

// With ten frames, reverse over a range of 0 to 0 runs from 10 down to 1, as both ends are out of
// range. Without a range the current frame stays, and a change of direction swaps the ends, so 3
// to 7 becomes 7 to 3.
void MovieClip::run(int direction, std::optional<Range> range) {
  if (range) {
    const int first = direction > 0 ? 1 : totalFrames(), last = direction > 0 ? totalFrames() : 1;
    range_ = *range;
    if (wrapped(range_.startFrame) != range_.startFrame) range_.startFrame = first;
    if (wrapped(range_.endFrame) != range_.endFrame) range_.endFrame = last;
    passes_ = 0;
    show(range_.startFrame);
  } else if (direction != direction_) {
    std::swap(range_.startFrame, range_.endFrame);
  }
  direction_ = direction;
  stop();
  playback_ = eachFrame([this] { advance(); });
}

void MovieClip::advance() {
  // Steps wrap around, so a forward range from 8 to 2 of ten frames shows 8, 9, 10, 1, 2.
  if (current_ != range_.endFrame) return show(wrapped(current_ + direction_));
  // Passes are counted at the end frame: with loop 2 the first arrival starts over and the second
  // stops. A loop of 0 is never counted.
  if (range_.loop <= 0 || ++passes_ < range_.loop) return show(range_.startFrame);
  stop();
  if (range_.remove) remove();
}

bool MovieClip::dragged(const Touch& touch) {
  if (!drag_.drag) return false;
  Action report;
  if (touch.phase == TouchPhase::Began) {
    takeFocus();
    grabbedAt_ = {x, y};
    report = drag_.onPress;
  } else if (!hasFocus()) {
    // A touch that did not begin on this clip is left to others.
    return false;
  } else if (touch.released()) {
    releaseFocus();
    report = drag_.onRelease;
  } else {
    Point travel{touch.x - touch.xStart, touch.y - touch.yStart};
    if (drag_.transpose) std::swap(travel.x, travel.y);
    if (!drag_.limitX) x = grabbedAt_.x + travel.x;
    if (!drag_.limitY) y = grabbedAt_.y + travel.y;
    // Bounds are applied after the axis locks, so they can move a locked axis as well.
    if (const auto& box = drag_.bounds) {
      x = std::clamp(x, box->x, box->right());
      y = std::clamp(y, box->y, box->bottom());
    }
    report = drag_.onDrag;
  }
  // Runs last and from a copy, so the callback sees the new position and may replace the drag
  // settings.
  if (report) report();
  return true;
}

}  // namespace tulvex::legacy
