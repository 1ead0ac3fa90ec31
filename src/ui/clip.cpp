/*
 * Plays a list of pictures through one image by swapping the picture it shows. The constructor
 * resolves the frames once; after that a stepper counts ticks, moves `frame` on and removes the
 * clip when its cycles are used up. The steps come from the caller or from a chain of tweens, each
 * of which starts the next.
 */
#include "ui/clip.h"

#include <fmt/core.h>

#include "platform/stage.h"
#include "ui/pictures.h"

namespace tulvex {

Clip::Clip(Group& parent, const std::vector<std::string>& paths)
    : Group(parent), image(add<Image>(nullptr)), maxFrame(static_cast<int>(paths.size())) {
  // All frames come from the folder that the first one's path names.
  for (const std::string& path : paths) {
    auto picture = frames_.empty() ? loadPicture(stage(), path) : stage().pictures.find(path, paths.front());
    // With the second of three pictures missing, the frames are first, first, third.
    frames_.push_back(picture || frames_.empty() ? picture : frames_.back());
  }
  stopAtFrame(1);
}

void Clip::stopAtFrame(int number) {
  if (number >= 1 && number <= totalFrames()) image->picture = frames_[number - 1];
}

void Clip::simpleAnimationFunc(double step) {
  if (!live()) return;
  animTimer += step;
  if (animTimer < fps) return;
  if (++frame > maxFrame) {
    // The last picture has had its full time by now. A `loop` of 2 drops to 1 at the first wrap
    // and removes the clip at the second; a negative one ends after a single cycle.
    if (loop == 1 || loop < 0) return remove();
    if (loop > 1) --loop;
    ++loopcnt;
    frame = 1;
  }
  stopAtFrame(frame);
  animTimer = 0;
}

void Clip::transSimpleAnimationFunc(Action onEnd) {
  if (!live()) return;
  simpleAnimationFunc(speed);
  if (live()) {
    to({.time = kFrameMs, .onComplete = [this, onEnd = std::move(onEnd)] { transSimpleAnimationFunc(onEnd); }});
  } else if (onEnd) {
    // Reached only when this very step removed the clip; one removed from elsewhere ends without
    // the call.
    onEnd();
  }
}

Ref<Clip> newAnim(Parent parent, const std::vector<std::string>& paths) { return parent->add<Clip>(paths); }

std::vector<std::string> numberedPictures(std::string_view prefix, int first, int last, int digits) {
  std::vector<std::string> paths;
  // `digits` is a minimum width: 9 to 10 with two digits gives "09" and "10". A `last` below
  // `first` gives an empty list.
  for (int n = first; n <= last; ++n) paths.push_back(fmt::format("{}{:0{}}.png", prefix, n, digits));
  return paths;
}

}  // namespace tulvex
