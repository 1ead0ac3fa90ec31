/*
 * Builds the step tables of six heroes, ids 10021 to 10026. Nearly everything is put together from
 * ready-made acts, with small lambdas where a place or a size depends on the subject at the moment
 * of use. Pictures and acts that several steps share are built once as locals and copied into the
 * table. What happens on contact is nested inside the shot, lob or pinned effect, so the place of
 * an act in the nesting decides whether it follows the cast, the hit or a successful roll.
 */
#include "battle/battle.h"
#include "battle/scripts/vocabulary.h"

namespace tulvex::battle::script {
namespace {

Scripts priestOfRuin() {
  const Frames sigil{"counterspell", 0, 11, 3, kOnce};
  const Act darkSpell =
      shot({.frames = {"darkspell", 0, 7, 2}, .scale = times(1.5)}, {.speed = 3, .rotation = -90}, magicHit());
  // The heal goes to one ally drawn when the hit effect runs, not to the caster as such, and is
  // worked out from the same powered matk as the damage.
  const Act leech = magicHit(powered(matk), on(oneOf(allies), heal(shareOf(powered(matk)))));
  const Act daze = magicHit(powered(matk), chance(power(2), stun(2000)));
  const Act seal = {decor({.frames = sigil, .at = subjectAim(), .depth = inFrontOfSubject}),
                    afflict(StateKind::MagicIntercept, kLong)};
  return {
      .id = 10021,
      .attack = {{1, se(kSpell)}, {2, {voice(), on(target, darkSpell)}}},
      .special = {{1, {voice(), se(kSpell)}}, {2, on(target, pinned(sigil, times(2), 180, leech))}, {3, endSpecial()}},
      .skill1 = {{1, {se(kSpell), voice()}}, {2, on(target, pinned(sigil, times(1), 180, daze))}},
      .skill2 = {{1, {se(kSpell), voice()}}, {2, onEach(foes, seal)}}};
}

Scripts healer() {
  const Act light = shot({.holds = {{.frames = {"light", 0, 14, 2}, .start = &flutter}},
                          .at = muzzle(20, -20),
                          .scale = times(0.2),
                          .depth = inFrontOfSubject},
                         {.speed = 2, .rotation = bySide(-90)}, magicHit());
  // The roll uses power(2) and the strength power(1). It is run through onEach, so every foe gets
  // a roll of its own. kHastePerPower turns the skill's number into the scale of animSpeed.
  const Act slow = chance(power(2), debuff(animSpeed, power(1) * kHastePerPower, kShort));
  return {.id = 10022,
          .attack = {{1, {voice(), se(kSpell), on(target, light)}}},
          .special = callThen(on(allies, heal(&healing))),
          .skill1 = callThen(on(weakestAlly, heal(&healing))),
          .skill2 = {{1, {voice(), ownSe("skill3"), onEach(foes, slow)}}}};
}

Scripts prominenceArcher() {
  const Frames arrow{"13_arrow", 1, 8, 3};
  const Act quick = shot({.frames = arrow, .at = casterAim(0, 5), .scale = times(0.5), .depth = overAll},
                         {.speed = 7, .rotation = -90}, {strike(plain(atk).withoutElement()), se(kSlash)});
  const Act piercing = shot({.frames = arrow, .at = casterAim(20, 5), .scale = scale(1)},
                            {.speed = 10, .hits = 100, .rotation = -90}, {strike(powered(matk)), se(kExplosion)});
  // Aims 40 short of the subject, on the caster's side: a subject at x 200 with cd() 1 gives 160,
  // and one at -200 with cd() -1 gives -160. The y is the caster's own, so the lob comes down on
  // the caster's line.
  const Place shortOfTarget = [](const Cast& cast) { return Point{cast.subject().x - 40 * cast.cd(), cast.caster->y}; };
  // The arrow does no strike; its whole effect is the burn, which lasts power(1) * 1000, so a
  // power of 4 gives 4000.
  const Act burning = lob({.holds = {{.frames = arrow, .rotation = -90}}, .scale = scale(0.5)},
                          {.to = shortOfTarget, .speed = 0.7, .angle = -45},
                          {burn(StateKind::Fire, power(1) * 1000, 10), se(kExplosion)});
  return {.id = 10023,
          .attack = {{1, {voice(), se(kArrow), on(target, quick)}}},
          .special = {{1, voice()}, {2, ownSe("skill1")}, {3, on(target, piercing)}, {4, endSpecial()}},
          .skill1 = callThen({se(kArrow), on(target, burning)}),
          .skill2 = callThen(buffSelf(atk))};
}

Scripts puppetMaster() {
  const Act darkLight = shot({.frames = {"darklight", 0, 7, 2}, .at = casterAim(40, 12), .scale = scale(0.5)},
                             {.speed = 4, .rotation = facing(-90)}, magicHit(powered(matk)));
  // The puppet fades and the sound plays whatever the roll says; only the confusion hangs on it.
  const Act possess = {fadeAway(500, {by(kY, -20), to(kXScale, 0.1)}),
                       chance(power(1), state(StateKind::Confusion, kLong)), se(kBuffDown)};
  // Drops from 100 to 50 above the aim point in 700. Possession begins at 1000, so the puppet
  // hangs still for 300 first. A shorter delay than the drop would let two tweens work on y at
  // once.
  const Act puppet = decor({.frames = {"puppet", 0, 1, 10},
                            .at = subjectAim(0, -100),
                            .scale = scale(0.75),
                            .depth = inFrontOfSubject,
                            .start = {tween(700, {by(kY, 50), to(kAlpha, 1)}), after(1000, possess)}});
  // A pair gives the first and last step of a run. A foe in range throughout the special takes 6 *
  // 0.1 + 0.4 + 5 * 0.5 = 3.5 of the powered atk. The wider range applies only from step 9 on.
  return {.id = 10024,
          .attack = callThen(on(target, {strike(plain(atk)), se(kSlash)})),
          .special = {{1, voice()},
                      {{2, 7}, {se(kArrow), on(foesInRange, strike(powered(atk, 0.1)))}},
                      {8, {se(kShoot), on(foesInRange, strike(powered(atk, 0.4)))}},
                      {{9, 13}, {se(kSlash), on(foesInWideRange, strike(powered(atk, 0.5)))}},
                      {14, endSpecial()}},
          .skill1 = callThen({se(kSpell), on(target, darkLight)}),
          .skill2 = {{1, {voice(), se(kSpell)}}, {2, on(target, puppet)}}};
}

// Lands at a fixed reach from the caster's feet and never asks where the target is. The explosion,
// the damage and the sound all start at the landing. The special throws three, with reaches of 60,
// 130 and 140, so their blasts of 160 overlap and a foe caught by all takes 1.5 of the powered
// atk.
Act dynamite(double spin, double reach, double angle) {
  const Act explosion = flash({.frames = {"firing", 0, 8, 2, kOnce},
                               .at = fromSprite(0, 50),
                               .scale = times(2).bySide(),
                               .depth = sortedAt(fromSprite(0, 1))});
  return lob({.holds = {{.frames = {"dynamight", 0, 1, 3}, .rotation = spin}},
              .at = casterAim(20, -20),
              .scale = scale(0.5),
              .depth = sortedAt(casterAim(0, 31))},
             {.to = casterFeet(reach), .speed = 0.4, .angle = angle},
             {explosion, blast(160, strike(powered(atk, 0.5), stun(4000))), se(kExplosion)});
}

Look trap(double rotation) {
  return {.holds = {{.frames = {"trap"}, .rotation = rotation}}, .scale = scale(0.5).facing()};
}

Scripts trapNurse() {
  const Act clod =
      shot({.holds = {{{"soil5"}}}, .at = casterFeet(30, -5), .scale = scale(0.5), .depth = sortedAt(casterFeet(0, 1))},
           {.speed = 6}, {strike(plain(matk)), se(kBlow)});
  // Sizes the sprung trap to its victim: a figureSize of 1.4 gives a scale of 0.7 both ways. It
  // has to run at the start, when the subject is known, which is why the look gives no scale.
  const Act fitSubject = [](const Cast& cast) {
    cast.sprite->xScale = cast.sprite->yScale = 0.5 * cast.subject().figureSize();
  };
  const Act sprung = prop({.frames = {"trap1"},
                           .at = subjectAim(),
                           .depth = inFrontOfSubject,
                           .start = {fitSubject, fadeAway(1000, {by(kY, 20)})}});
  const Act snap = se("10015/skill2");
  // Here the sprung trap and the snap come with every hit and only the stun is rolled. The marked
  // trap below puts all three inside its chance, so a failed roll there shows and does nothing.
  const Act thrownTrap =
      shot(trap(-90), {.speed = 6}, {sprung, strike(powered(atk), chance(power(2), stun(1000))), snap});
  // The second skill's list holds this skill's chance too.
  const Act markedTrap = shot(trap(-60), {.speed = 8, .against = Against::Subject},
                              chance(power(Skill::Skill1, 3), {stun(3000), snap, sprung}));
  return {.id = 10025,
          .attack = callThen(on(target, clod)),
          .special = {{1, voice()},
                      {2, dynamite(150, 60, -62)},
                      {3, dynamite(225, 130, -60)},
                      {4, dynamite(300, 140, -70)},
                      {5, endSpecial()}},
          .skill1 = {{1, {voice(), on(target, thrownTrap)}}},
          .skill2 = {{1, {voice(), onEach(someOf(foes), markedTrap)}}}};
}

Scripts flameMagician() {
  // Shrinks to a hundredth of its size within 300, from 0.75 to 0.0075, and so seems to vanish
  // while the bird flies on. Both are parts of one shot and move together; the circle must not end
  // the shot.
  const Part circle{.frames = {"circle", 0, 9, 2},
                    .at = {-10, 0},
                    .scale = times(0.75),
                    .start = tween(300, {times(kXScale, 0.01), times(kYScale, 0.01)})};
  const Part bird{.frames = {"firebird", 0, 11, 2}, .scale = times(0.65)};
  const Act firebird = shot({.holds = {circle, bird}, .at = muzzle(20, -10), .scale = scale(1)},
                            {.speed = 5, .rotation = 90}, magicHit());
  // One number serves twice: a power(1) of 8 gives a duration of 8000 and a burn strength of 8, so
  // raising it strengthens the aura in both ways.
  const Act aura = burn(StateKind::AroundFire, power(1) * 1000, power(1));
  // The special and the second skill give the same atk buff. They differ in reach and length: all
  // allies for kLong against the two in front for kShort, each with its own skill's power(1).
  return {.id = 10026,
          .attack = {{1, {voice(), se(kSpell), on(target, firebird)}}},
          .special = {{1, {se(kSpell), voice(), on(allies, {buff(atk, power(1), kLong), se(kBuffUp)})}}},
          .skill1 = callThen({se(kSpell), on(twoFrontAllies, {aura, se(kBuffUp)})}),
          .skill2 = {{1, se(kSpell)}, {2, {voice(), on(twoFrontAllies, {buff(atk, power(1), kShort), se(kBuffUp)})}}}};
}

}  // namespace

// Hands out the tables by rising id, built afresh on each call.
std::vector<Scripts> heroes10021To10026() {
  return {priestOfRuin(), healer(), prominenceArcher(), puppetMaster(), trapNurse(), flameMagician()};
}

}  // namespace tulvex::battle::script
