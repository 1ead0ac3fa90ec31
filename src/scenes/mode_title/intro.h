#pragma once

#include "platform/drawables.h"
#include "platform/random.h"

namespace tulvex::title {

/// The title picture's entrance: it comes down through sparks, and the logo appears in a flash.
class Intro : public Group {
 public:
  /// `onArrived` is called once, when the logo is in place.
  Intro(Group& parent, Random& random, Action onArrived);

  Ref<Image> title_1;  ///< The big picture.

  /// Jumps to the end.
  void skip();

 private:
  void launchParticle(Random& random);
  void bob();
  void flash();
  void placeLogo();

  Action onArrived_;
  Ref<Image> title_3, logo;
  Ref<Group> particles_;
  Ref<Shape> white;
};

}  // namespace tulvex::title
