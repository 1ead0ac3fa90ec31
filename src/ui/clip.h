#pragma once

#include <string>
#include <vector>

#include "platform/drawables.h"

namespace tulvex {

/// A frame animation: a row of pictures, of which one shows. A missing picture repeats the one before it.
class Clip : public Group {
 public:
  Clip(Group& parent, const std::vector<std::string>& paths);

  Ref<Image> image;      ///< Shows the frames; tint or blend it here.
  double fps = 1;        ///< Ticks for each picture, despite its name.
  double speed = 1;      ///< Ticks for each step of `transSimpleAnimationFunc`.
  int loop = 0;          ///< Cycles to play before the clip removes itself; 0 is without end.
  int loopcnt = 0;       ///< Cycles completed.
  int frame = 1;         ///< Where the steppers are, from 1.
  int maxFrame;          ///< Where they wrap.
  double animTimer = 0;  ///< Ticks since the last change of picture.

  void stopAtFrame(int number);
  int totalFrames() const { return static_cast<int>(frames_.size()); }

  /// One tick, for a caller that keeps the time itself.
  void simpleAnimationFunc(double step = 1);
  /// Steps every frame from now on, by tweens of the clip. `onEnd` runs when it has played out and is gone.
  void transSimpleAnimationFunc(Action onEnd = {});

 private:
  std::vector<std::shared_ptr<const Picture>> frames_;
};

Ref<Clip> newAnim(Parent parent, const std::vector<std::string>& paths);
/// The paths prefix + n + ".png" for n from `first` to `last`, padded with zeros to that many digits.
std::vector<std::string> numberedPictures(std::string_view prefix, int first, int last, int digits = 1);

}  // namespace tulvex
