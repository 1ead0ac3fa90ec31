/*
 * Builds the scripts of two enemies as rows that tie cue numbers to acts. Longer acts are made
 * first as local constants and then copied into the rows, so they run only when a motion reaches
 * the cue.
 */
#include <cmath>

#include "battle/scripts/vocabulary.h"

namespace tulvex::battle::script {
namespace {

Act drinkBlood() {
  const Place mouth = casterAim(75, -55);
  // The heal follows the caster's stats and not the damage done: matk 305 and hpRecover 12 give
  // 15.25 + 12 = 27.25, so 28.
  const Value drained = [](const Cast& cast) { return std::ceil(cast.stat(matk) * 0.5 * 0.1 + cast.stat(hpRecover)); };
  return {
      decor(
          {.frames = {"suckbloodC", 0, 7, 3, kOnce}, .at = subjectAim(), .scale = scale(1), .depth = inFrontOfSubject}),
      decor({.frames = {"suckbloodA", 0, 7, 3, kOnce}, .at = mouth, .scale = scale(0.5), .depth = inFrontOfSubject}),
      beam({"suckbloodB", 0, 7, 3, kOnce}, mouth, true), on(self, heal(drained))};
}

Scripts vampireLord() {
  const Act shear = shot({.holds = {{.frames = {"windshearB"}, .rotation = -90}}, .scale = scale(1)},
                         {.to = casterAim(500), .speed = 10, .hits = 10}, {strike(plain(matk)), se(kSlash)});
  const Act groundBlow = on(foesAround, strike(plain(atk), chance(33, {knockBack(50), stun(2000)})));
  // In skill1 the first cue makes the caster untouchable and the second lifts it after the blow,
  // so both cues are needed.
  return {
      .id = 20500,
      .attack = {{1, swing(kSlash, plain(atk, 0.5))}},
      .special = {{1, {se(kSpell), on(target, shear)}}},
      .skill1 = {{1, {se("10006/skill2"), untouchable(true)}}, {2, {se(kExplosion), groundBlow, untouchable(false)}}},
      .skill2 = {{1, on(oneOf(foes), strike(plain(matk, 0.5), drinkBlood()))}}};
}

Scripts colossus() {
  // The special strikes again on each cue, so three cues add up to 1.2 times atk.
  return {.id = 20501,
          .attack = {{1, swing(kSlash)}},
          .special = {{{1, kLastCue}, on(foesInWideRange, {strike(plain(atk, 0.4)), se(kSlash)})}},
          .skill1 = {{1, on(foesInWideRange, {strike(plain(atk, 1.2)), se(kSlash)})}},
          .skill2 = {{1, on(self, barrier(skillLevel() * 100, 3000))}}};
}

}  // namespace

std::vector<Scripts> bigEnemies() { return {vampireLord(), colossus()}; }

}  // namespace tulvex::battle::script
