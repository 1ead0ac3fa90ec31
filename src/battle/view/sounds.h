#pragma once

#include <string>
#include <vector>

#include "battle/battle_random.h"
#include "battle/unit.h"
#include "chara/library.h"
#include "core/sound.h"

namespace tulvex::battle {

/// The sound effects and voices of a fight.
class Sounds {
 public:
  Sounds(SoundEffects& player, chara::Library& characters, BattleRandom& random)
      : player_(player), characters_(characters), random_(random) {}

  /// Plays "sound/" + name + ".wav", unless it has been played in this frame.
  void se(std::string_view name);
  /// The line is a draw of the battle random, made only when the unit has lines of that kind. Clones have none.
  void voice(const Unit& unit, Skill skill);
  void deathCry(const Unit& unit);
  void endFrame() { seFrameSet_.clear(); }

 private:
  void say(const Unit& unit, chara::Voice occasion);

  SoundEffects& player_;
  chara::Library& characters_;
  BattleRandom& random_;
  std::vector<std::string> seFrameSet_;
};

}  // namespace tulvex::battle
