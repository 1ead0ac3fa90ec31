/*
 * Builds the cue tables of six characters, ids 10027 to 10032, by combining small acts from the
 * shared vocabulary. A builder only describes what will happen: stats, positions and draws inside
 * an act are read from the Cast when its cue runs. On a cue, runCue runs the rows whose steps
 * cover it, so one row can span several cues and one cue can run several rows. dashToRear and
 * dashBack share the caster's returnPoint, so a special that uses them must dash out before it
 * dashes back.
 */
#include <cmath>

#include "battle/battle.h"
#include "battle/clones.h"
#include "battle/scripts/vocabulary.h"

namespace tulvex::battle::script {
namespace {

// The stat is drawn on every call, so units cursed by separate calls can lose different stats.
void misfortune(const Cast& cast) {
  constexpr Stat kStats[] = {atk, matk, def, mr, eva, hit, animSpeed};
  // The draw counts from 1 and the array from 0, so a draw of 3 picks def.
  const Stat stat = kStats[cast.random(1, std::size(kStats)) - 1];
  // A change of animSpeed is measured in kHastePerPower per point of power, as in the polish of
  // sweeper; the other stats take the power as it is.
  debuff(stat, power(1) * (stat == animSpeed ? kHastePerPower : 1), kShort)(cast);
}

Scripts fortuneTeller() {
  // Pinned to the subject with speed 0, so the strike comes from the contact of the effect and not
  // from a flight.
  const Act omen = pinned({"firing", 0, 8, 5, kOnce}, times(0.75), 0, magicHit());
  const Act blessing = byElement(kDark, buff(matk, power(2), kShort), buff(matk, power(1), kShort));
  return {.id = 10027,
          .attack = {{1, se(kSpell)}, {2, {voice(), on(oneOf(foes), omen)}}},
          .special = callThenEnd(onEach(foes, chance(power(2), {&misfortune, se(kBuffDown)}))),
          .skill1 = {{1, {se(kSpell), voice()}}, {2, on(target, weaken(eva))}},
          .skill2 = callThen({se(kBuffUp), onEach(allies, blessing)})};
}

// Chooses the foe and stores it on the unit, not only in this cast. runCue builds a new Cast from
// attackTarget on each cue, so later cues of the special start with the foe chosen here. Without a
// foe the target becomes null.
void dashToRear(const Cast& cast) {
  Unit& caster = *cast.caster;
  const Units rear = frontFoe(cast);
  Unit* foe = rear.empty() ? nullptr : rear.front();
  caster.attackTarget = foe;
  // Must come before jumpTo, which overwrites the position that dashBack needs.
  caster.returnPoint = caster.position();
  // Lands 20 short of the foe on the side the caster comes from: with the foe at x 400 that is 380
  // when cd is 1 and 420 when it is -1. jumpTo then holds x within the field.
  jumpTo(cast, foe ? Point{foe->x - 20 * cast.cd(), foe->y} : emptyFieldLanding(cast));
}

// Needs the returnPoint that dashToRear stored. It moves the caster alone; the effects beside it
// stay where they are.
void dashBack(const Cast& cast) { cast.caster->moveTo(cast.caster->returnPoint); }

/// Leaves a double somewhere in the box, x drawn first.
void leaveDouble(const Cast& cast, Point from, Point to) {
  // Two separate statements fix the order of the draws, which two arguments of one call would
  // leave open.
  const double x = cast.random(from.x, to.x);
  const double y = cast.random(from.y, to.y);
  // The power counts seconds, so 8 gives 8000 ms. Health is half of maxhp, not of the present hp,
  // so a wounded caster leaves as sturdy a double as a fresh one.
  createClon(*cast.battle, *cast.caster,
             {.type = ClonType::Clon,
              .time = cast.power(1) * 1000,
              .hp = cast.caster->maxhp * 0.5,
              .stats = {{atk, cast.caster->atk * 0.5}},
              .startCycle = Cycle{0},
              .loopCycle = Cycle{0},
              .place = {.x = x, .y = y}});
}

Scripts momentCourser() {
  const Act doubleBeside = [](const Cast& cast) {
    const Point at = cast.caster->position();
    leaveDouble(cast, {at.x - 10, at.y - 10}, {at.x + 10, at.y + 10});
  };
  const Act doubleAmongFoes = [](const Cast& cast) {
    // The half of the field is chosen by the caster's type, not by foeSide: a Player's double
    // appears between kCentreX and kFieldMaxX, any other between kFieldMinX and kCentreX.
    const bool hero = cast.caster->type == Side::Player;
    leaveDouble(cast, {hero ? kCentreX : kFieldMinX, kFieldMinY}, {hero ? kFieldMaxX : kCentreX, 350});
  };
  // The row for cues 3 to 6 runs four times, so its blows of 0.4 add up to 1.6. Cue 6 also runs
  // the row below it, and cue 7 returns the caster before the special ends.
  return {.id = 10028,
          .attack = {{1, {voice(), swing(kBlow)}}},
          .special = {{1, voice()},
                      {2, {se(kSpell), &dashToRear}},
                      {{3, 6}, on(givenTarget, {strike(powered(atk, 0.4)), se(kBlow)})},
                      {6, {se("10006/skill2"), voice(Skill::Attack)}},
                      {7, {&dashBack, endSpecial()}}},
          .skill1 = {{1, {se(kSpell), doubleBeside}}, {2, voice()}},
          .skill2 = {{1, {se(kSpell), doubleAmongFoes}}, {2, voice()}}};
}

Scripts cook() {
  // The sound and the stun chance are handed to the strike as its hit act, not listed beside it.
  const Act finisher = strike(powered(atk, 0.8), {se(kBlow), chance(power(2), stun(4000))});
  const Act steam = flash({.frames = {"regain", 0, 14, 2, kOnce},
                           .at = subjectAim(),
                           .scale = scale(kMotionSizeMaster),
                           .depth = inFrontOfSubject});
  // Rounded up after the sum: a recovery of 12.5 and a power of 30 give 43.
  const Act meal = giveEnergy([](const Cast& cast) { return std::ceil(cast.stat(energyRecover) + cast.power(1)); });
  return {.id = 10029,
          .attack = callThen(swing(kBlow)),
          .special = {{1, voice()},
                      {2, on(foesInRange, strike(powered(atk, 0.15), se(kBlow)))},
                      {3, {se("10029/skill1"), on(foesInWideRange, finisher), voice(Skill::Attack)}}},
          .skill1 = callThen(buffSelf(atk)),
          .skill2 = callThen(onEach(someOf(allies), {steam, meal, se(kBuffUp)}))};
}

Scripts sweeper() {
  const Act gatherEffects = [](const Cast& cast) { placeEffects(cast, casterFeet(0, -15)(cast)); };
  // The beam is a decor that touches nobody, so the damage has to come from the magicHit beside
  // it.
  const Act jet = {beam({"watergun", 0, 3, 3, kOnce}, casterAim(), false), magicHit()};
  const Act wash = {knockBack(50), chance(power(3), {debuff(def, power(2), kShort), se(kBuffDown)})};
  // Starts almost flat, then rises 74 and reaches full height within 300 ms. The delay of 1000 ms
  // counts from the same start, so the fade ends and removes the sprite at about 1500 ms.
  const Act geyser = decor({.frames = {"pump", 0, 2, 2},
                            .at = subjectFeet(),
                            .scale = scale(kClipScale * 1.5, 0.01),
                            .depth = inFrontOfSubject,
                            .start = {tween(300, {by(kY, -74), to(kYScale, 1)}), after(1000, fadeAway(500))}});
  const Act polish = {buff(atk, power(1), kLong), buff(matk, power(2), kLong),
                      buff(animSpeed, power(3) * kHastePerPower, kLong), se(kBuffUp)};
  // The wave of the special is transparent and serves to time the hits: a foe is struck and washed
  // when the sprite reaches it, not when the cue runs.
  return {
      .id = 10030,
      .attack = {{1, {voice(), gatherEffects, on(target, jet)}}},
      .special = {{1, voice()},
                  {2, se("10030/10030_001")},
                  {3,
                   {se(kMagicHit), unseenWave("kirakira", 7, 999, {strike(powered(matk), wash), se("10031/skill3")})}},
                  {4, endSpecial()}},
      .skill1 = callThen(on(oneOf(foes), {geyser, chance(power(1), toss()), se("10031/skill3")})),
      .skill2 = callThen(on(oneOf(allies), polish))};
}

Scripts mainHero() {
  // The stun chance is the snare's contact, so it is rolled when the circle touches the subject.
  const Act circle = snare({.frames = {"circle", 0, 8, 3, 4},
                            .at = subjectFeet(0, -10),
                            .scale = times(0.75).bySide(),
                            .depth = inFrontOfSubject},
                           chance(power(1), stun(2000)));
  return {.id = 10031,
          .attack = callThen(swing(kSlash)),
          .special = {{1, voice()},
                      {2, se("10031/skill1")},
                      {3, on(foesInWideRange, strike(powered(atk)))},
                      {4, endSpecial()}},
          .skill1 = callThen(buffSelf(def)),
          .skill2 = callThen(on(target, {circle, se("10031/skill3")}))};
}

Scripts odrum() {
  const Frames fireball{"fireball", 0, 4, 2}, firing{"firing", 0, 8, 3, kOnce};
  // The -90 is added to the heading because the picture does not point up, which is what a
  // rotation of 0 expects.
  const Act ember = shot({.frames = fireball, .scale = times(0.5)}, {.speed = 3.5, .rotation = -90}, magicHit());
  const Act eruption = pinned(firing, times(0.75).bySize().bySide(), 180,
                              strike(powered(matk), chance(power(2), {knockBack(100), stun(4000)})));
  // Runs as a contact, where the subject is the unit just touched, so the explosion appears on
  // that unit.
  const Act burst = {decor({.frames = firing, .at = subjectAim(), .scale = times(0.75), .depth = inFrontOfSubject}),
                     strike(powered(matk)), se(kExplosion)};
  // The meteor waits with alpha 0 and must be shown before it flies.
  const Act release = {[](const Cast& cast) { cast.sprite->alpha = 1; },
                       launch({.speed = 7, .against = Against::Subject}, burst)};
  // Spreads the launches: ordinal 3 waits 300 ms, 100 ms longer than ordinal 2.
  const Value inTurn = [](const Cast& cast) { return cast.ordinal * 100.0; };
  // Begins as a prop, so it can touch nothing while it waits; release turns the same sprite into a
  // projectile. The narrowing to half width sits on the part, while the group keeps scale 1.
  const Act meteor =
      prop({.holds = {{.frames = fireball, .scale = scale(kClipScale * 0.5, kClipScale), .rotation = -90}},
            .at = casterFeet(5, -70),
            .scale = scale(1),
            .alpha = 0,
            .start = after(inTurn, release, Hold::Never)});
  // One roll decides both debuffs, so they come together or not at all.
  const Act curse = chance(power(3), {debuff(def, power(1), kShort), debuff(mr, power(2), kShort), se(kBuffDown)});
  return {.id = 10032,
          .attack = callThen({se(kSpell), on(target, ember)}),
          .special = {{1, voice()}, {2, se(kSpell)}, {3, on(target, {eruption, se(kExplosion)})}, {4, endSpecial()}},
          .skill1 = {{1, {voice(), se(kSpell)}}, {2, onEach(foes, meteor)}},
          .skill2 = callThen(onEach(foes, curse))};
}

}  // namespace

std::vector<Scripts> heroes10027To10032() {
  return {fortuneTeller(), momentCourser(), cook(), sweeper(), mainHero(), odrum()};
}

}  // namespace tulvex::battle::script
