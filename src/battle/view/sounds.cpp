/*
 * Turns names and occasions into sound files for the player, and drops an effect whose name is
 * still in seFrameSet_, which endFrame empties.
 */
#include "battle/view/sounds.h"

namespace tulvex::battle {

void Sounds::se(std::string_view name) {
  if (std::ranges::count(seFrameSet_, name) > 0) return;
  player_.play("sound/" + seFrameSet_.emplace_back(name) + ".wav");
}

void Sounds::voice(const Unit& unit, Skill skill) {
  using enum chara::Voice;
  // Indexed by the value of Skill, so the order here must follow that enum.
  constexpr std::array kBySkill{Attack, ASkill, Skill2, Skill3};
  say(unit, kBySkill[static_cast<size_t>(skill)]);
}

void Sounds::deathCry(const Unit& unit) { say(unit, chara::Voice::Die); }

void Sounds::say(const Unit& unit, chara::Voice occasion) {
  const std::vector<std::string>& lines = characters_.voices(unit.voiceFile)[occasion];
  // Tested before the draw, so that a silent unit or a clone uses up no battle random number.
  if (lines.empty() || unit.isClone()) return;
  player_.play(lines[static_cast<size_t>(random_.battleRandom(1, static_cast<int>(lines.size())) - 1)]);
}

}  // namespace tulvex::battle
