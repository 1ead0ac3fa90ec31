#pragma once

#include "scenes/mode_battle/controls.h"
#include "ui/spotlight.h"

namespace tulvex::battle_scene {

/// What interrupts a fight: the stories at the beginning and end of a wave, the hints, and the demo's script.
class WaveEvents {
 public:
  WaveEvents(Session& session, Controls& controls, Ref<Shape> openingCover);

  void waveFormed(int wave);
  void waveEnded(int wave, Action proceed);
  void faceTapped();

 private:
  void scheduleStory(int wave);
  void scheduleHint(int wave);
  void scheduleDemo();
  void hintAtHero(int heroNo, std::string text);
  void hintAtSpecial();
  void hintAtAuto();
  void showHint(Hint hint);
  /// Pauses the fight after that much of it, as soon as no special holds the field; not at all if the wave is over.
  void interrupt(double ms, Action paused);

  Session& session_;
  Controls& controls_;
  Ref<Shape> openingCover;
  Ref<Spotlight> tuto;
  Ref<Group> delays_;  ///< Those of the present wave.
  bool awaitsSpecial_ = false;
};

}  // namespace tulvex::battle_scene
