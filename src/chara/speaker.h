#pragma once

#include "chara/chara_data.h"
#include "core/sound.h"
#include "platform/random.h"

namespace tulvex::chara {

/// A hero's voice in the menus: one line at a time, each cutting off the one before. A battle draws its lines from
/// `VoiceLists` itself, with its own random numbers.
class Speaker {
 public:
  Speaker(const VoiceLists& voices, SoundEffects& sound, Random& random)
      : voices_(voices), sound_(sound), random_(random) {}

  /// Silent where the hero has no line for it.
  void say(Voice occasion);
  void sayAnything();

 private:
  const VoiceLists& voices_;
  SoundEffects& sound_;
  Random& random_;
  Channel channel_ = 0;
};

}  // namespace tulvex::chara
