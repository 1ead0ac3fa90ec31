#pragma once

#include "chara/figure.h"

namespace tulvex::chara {

/// A hero on show in a menu. It plays by itself for as long as it is on the display, and each tap on it shows the
/// next of its motions with their effects.
class Preview : public Group {
 public:
  /// The hero's feet stand at that point of the parent.
  Preview(Group& parent, const CharaData& hero, Point feet = {115, 340}, double scale = 1.25);

  /// Starts the motion with its effects in place of the running ones. Taps go on from where they were.
  void play(Motion name);
  const Ref<Figure>& figure() const { return avatar_; }

 private:
  Ref<Group> mainGroup_;
  Ref<Figure> avatar_;
  size_t motionIndex_ = 0;
};

}  // namespace tulvex::chara
