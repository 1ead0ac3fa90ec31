#pragma once

#include "battle/battle_random.h"
#include "battle/field.h"
#include "battle/fight.h"
#include "battle/outcome.h"
#include "battle/projectiles.h"
#include "battle/queues.h"
#include "battle/specials.h"
#include "battle/states.h"
#include "battle/step_clock.h"
#include "battle/view/face_row.h"
#include "battle/view/hit_effects.h"
#include "battle/view/limelight.h"
#include "battle/view/loot.h"
#include "battle/view/popups.h"
#include "battle/view/sounds.h"
#include "battle/waves.h"

namespace tulvex::battle {

/// The parts of a running fight, through which they and the scripts reach each other. Scenes use Fight.
///
/// Whatever can change the course of the fight is counted in steps. The parts under view/ only show and sound it, and
/// may keep real time.
struct Battle {
  Battle(FightSetup setup, const Layers& layers, FightServices services, FightEvents events);
  Battle(const Battle&) = delete;
  ~Battle();

  FightSetup setup;
  Layers layers;
  FightServices services;
  FightEvents events;
  Ref<Group> overlay;  ///< The fight's own part of resultGroup. Its timers hang on it.

  Mode mode = Mode::SetUp;
  bool autoFlag = setup.autoFlag;
  Tally tally;

  BattleRandom random{setup.seed, setup.randomData};
  StepClock clock;
  StepTweens tweens;
  Field field{*this};
  Queues queues{*this};
  States states{*this};
  Projectiles projectiles{*this};
  Specials specials{*this};
  Waves waves{*this};
  Outcome outcome{*this};

  Sounds sounds{services.sound, services.characters, random};
  Popups popups{layers.frontEffectGroup};
  HitEffects hitEffects{tweens, sounds};
  Limelight limelight{*this};
  FaceRow faces{*this};
  Loot loot{*this};

  /// One sixtieth of a second: behaviour, step tweens, queues and outcome, then motions and popups.
  void step();
  /// Lets the scene tell its story, if it has one, before the fight goes on with `next`.
  void endWave(Action next);
  /// A timer in real time that is paused with the fight.
  void after(double ms, Action action);
  void setTweensPaused(bool paused) const;
};

/// Calls an event's listener, if it has one.
template <class Listener, class... Args>
void tell(const Listener& listener, Args... args) {
  if (listener) listener(args...);
}

}  // namespace tulvex::battle
