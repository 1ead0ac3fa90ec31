#pragma once

#include "battle/scripts/acts.h"
#include "battle/scripts/choices.h"
#include "battle/scripts/moves.h"
#include "battle/scripts/sprites.h"

// All the words of the scripts, and the phrases that many characters share.
namespace tulvex::battle::script {

using enum Stat;

/// A voice line on the first cue and the act on the second.
inline Script callThen(Act act) { return {{1, voice()}, {2, std::move(act)}}; }
/// The same for a special, which the third cue ends.
inline Script callThenEnd(Act act) { return {{1, voice()}, {2, std::move(act)}, {3, endSpecial()}}; }

inline Act swing(std::string_view sound, Blow blow = plain(atk)) { return on(foesInRange, {se(sound), strike(blow)}); }
inline Act buffSelf(Stat stat) { return {se(kBuffUp), on(self, buff(stat, power(1), kLong))}; }
/// What a magic missile does to the unit it touches.
inline Act magicHit(Blow blow = plain(matk), Act hit = {}) { return {strike(blow, std::move(hit)), se(kMagicHit)}; }
/// Lowers a stat by the first power, with the second power as its chance.
inline Act weaken(Stat stat, double time = kShort) {
  return chance(power(2), {debuff(stat, power(1), time), se(kBuffDown)});
}
/// Gives a state, with the first power as its chance.
inline Act afflict(StateKind kind, double time) { return chance(power(1), {state(kind, time), se(kBuffDown)}); }

// Each of these lists a group of characters for the registry.
std::vector<Scripts> heroes10001To10007();
std::vector<Scripts> heroes10008To10013();
std::vector<Scripts> heroes10014To10020();
std::vector<Scripts> heroes10021To10026();
std::vector<Scripts> heroes10027To10032();
std::vector<Scripts> enemies();
std::vector<Scripts> bigEnemies();

}  // namespace tulvex::battle::script
