/*
 * Builds the scripts of seven heroes, each in a function that prepares its acts and returns a
 * table of cue rows. Simple skills are put together from shared words, while effects with several
 * stages chain tweens and delays on the sprite they made. Two skills, the life transfer and the
 * dash, need decisions or shared positions along the way and are plain functions taking the cast.
 * Specials free the field with a closing act, so that last step has to stay in the table.
 */
#include "battle/battle.h"
#include "battle/scripts/vocabulary.h"

namespace tulvex::battle::script {
namespace {

// The contact act and the side it works against are parameters, so one picture serves both for the
// wave that strikes and for its harmless echoes.
Act darkWave(Against against, Act contact) {
  return shot({.frames = {"darkcrawl", 0, 9, 3},
               .at = casterAim(30, 10),
               .scale = scale(1.2).facing(),
               .start = tween(300, {to(kXScale, facing(0.5))})},
              {.to = fromSprite(kScreenWidth), .speed = 10, .hits = 100, .rotation = facing(-90), .against = against},
              std::move(contact));
}

Scripts coldSwordsman() {
  // The stun is rolled for each foe hurt, with the second power as the percentage, while both
  // sounds belong to the contact as a whole.
  const Act cut = {strike(powered(atk), chance(power(2), stun(4000))), se(kSlash), se("10017/damage_magic")};
  // The echoes meet nobody and have no contact act. They only trail the real wave by 40 and 80 ms,
  // so the damage is dealt once.
  const Act echo = darkWave(Against::Nobody, {});
  return {.id = 10001,
          .attack = callThen(swing(kSlash)),
          .special = {{1, voice()},
                      {2, se(kSpell)},
                      {3, se("10001/10001_009")},
                      {4, {darkWave(Against::Foes, cut), later(40, echo, Hold::Never), later(80, echo, Hold::Never)}},
                      {5, endSpecial()}},
          .skill1 = callThen(buffSelf(mr)),
          .skill2 = callThen({se(kSpell), on(target, weaken(atk))})};
}

Scripts bountyHunter() {
  const Act tornado = shot({.frames = {"tornade", 0, 2, 2}, .scale = times(0.5).facing()},
                           {.speed = 3, .rotation = facing(-90)}, magicHit());
  // The step is the cue number, so cue 2 starts 10 behind the caster and cue 3 starts 15 behind,
  // each wave 5 further back than the last.
  const Place furtherBack = [](const Cast& cast) { return casterAim(-5.0 * cast.step)(cast); };
  // Here the roll encloses the hit itself, so a failed roll means no damage at all and not just a
  // missing side effect.
  const Act shear = wave({.frames = {"windshear", 0, 6, 2}, .at = furtherBack, .scale = scale(1).facing()}, 8, 100,
                         chance(power(2), magicHit(powered(matk, 0.33))));
  return {.id = 10002,
          .attack = {{1, {voice(), se(kSpell), on(target, tornado)}}},
          .special = callThenEnd(unseenWave("charge", 3, 999, magicHit(powered(matk), knockBack(75)))),
          .skill1 = {{1, {voice(), buffSelf(eva)}}},
          .skill2 = {{1, {voice(), se(kSpell)}}, {{2, kLastCue}, shear}}};
}

Scripts exorcist() {
  const Act thunder =
      decor({.frames = {"thunder", 0, 15, 3, kOnce}, .at = subjectAim(0, -50), .depth = inFrontOfSubject});
  // Light foes are spared, dark ones take double and the others the plain amount: with matk 200
  // and a power of 50 that is 0, 500 or 250. It looks at one subject, so it has to run under
  // onEach().
  const Act purge = byElement(kLight, {}, byElement(kDark, magicHit(powered(matk, 2)), magicHit(powered(matk))));
  return {.id = 10003,
          .attack = {{1, {se("10003/attack"), voice(), on(oneOf(foes), {thunder, magicHit()})}}},
          .special = {{1, voice()}, {2, se("10003/skill1")}, {3, on(foes, magicHit(powered(matk)))}, {4, endSpecial()}},
          .skill1 = {{1, {se("10003/attack"), voice()}}, {2, buffSelf(matk)}},
          .skill2 = callThen({se(kBlow), se(kSpell), onEach(foes, purge)})};
}

Scripts starfallWizard() {
  const Act light = shot({.frames = {"light", 0, 14, 2}, .scale = times(0.25)}, {.speed = 3}, magicHit());
  const Act shield = decor({.frames = {"shield", 0, 11, 3, kOnce},
                            .at = subjectAim(facing(-20), -30),
                            .scale = scale(2).facing(),
                            .depth = inFrontOfSubject});
  // The first power goes to def and the second to mr, both for 20 seconds.
  const Act protect = {shield, se(kBuffUp), buff(def, power(1), kLong), buff(mr, power(2), kLong)};
  // Cues 3 to 6 of the special each strike for a quarter, so the four together make one full
  // powered blow. Foes are struck one by one, but the sound plays once per cue.
  return {.id = 10004,
          .attack = {{1, se(kSpell)}, {2, {voice(), on(target, light)}}},
          .special = {{1, voice()},
                      {2, se("10004/skill1")},
                      {{3, 6}, on(foes, {each(strike(powered(matk, 0.25))), se(kMagicHit)})},
                      {7, endSpecial()}},
          .skill1 = {{1, {voice(), on(weakestAlly, protect)}}},
          .skill2 = callThen(onEach(someOf(foes), weaken(hit)))};
}

/// A rock that breaks out of the ground by the subject, stands for a second and sinks back.
struct Rock {
  std::string_view picture;
  // An offset from the subject's feet, as is depth, which only sets the point used for sorting.
  Point at;
  Scale from;
  // height and rotation are the values reached at the end of the rise, whereas rise and sink are
  // distances moved.
  double depth, riseTime, rise, height, rotation, sink;
  Scale sunk;
};

Act raise(const Rock& rock) {
  // Lowers the depth offset by the same distance that the rock is about to move down, before the
  // sinking starts.
  const Act fallBehind = [sink = rock.sink](const Cast& cast) { *cast.sprite->adjY -= sink; };
  const Act grow =
      tween(rock.riseTime, {by(kY, -rock.rise), to(kYScale, rock.height), to(kAlpha, 1), to(kRotation, rock.rotation)});
  const Act sink = fadeAway(500, {by(kY, rock.sink), to(kXScale, rock.sunk.x), to(kYScale, rock.sunk.y)});
  // The delay counts from the moment the rock appears, so the rise time is added to it: a rock
  // that rises in 100 ms starts to sink after 1000 ms and is gone 500 ms later.
  return decor({.frames = {rock.picture},
                .at = subjectFeet(rock.at.x, rock.at.y),
                .scale = rock.from,
                .depth = sortedAt(subjectFeet(0, rock.depth)),
                .alpha = 0,
                .start = {grow, after(900 + rock.riseTime, {fallBehind, sink})}});
}

Act soilShield() {
  // Uses the direction of the protected ally and not of the caster, which is why facing() would
  // not do here.
  const Value beforeAlly = [](const Cast& cast) { return 25.0 * cast.subject().cd(); };
  // The unfolding and the upward move run side by side. The shield climbs 40 in a second and drops
  // 30 while it fades.
  return decor({.frames = {"soilshield"},
                .at = subjectFeet(beforeAlly),
                .scale = scale(1, 0.5),
                .depth = sortedAt(subjectFeet(0, 41)),
                .rotation = -8,
                .alpha = 0,
                .start = {tween(700, {to(kYScale, 1), to(kAlpha, 1)}),
                          tween(1000, {by(kY, -40)}, fadeAway(500, {by(kY, 30)}))}});
}

Act stunningSpike() {
  // Shared by both rocks: each waits a second from its own start of this act and then fades for
  // half a second.
  const Act linger = after(1000, fadeAway(500));
  // Placed relative to the last sprite made, so it has to be started from the act of the lower
  // rock.
  const Act spike = decor({.frames = {"rockA"},
                           .at = fromSprite(0, -5),
                           .scale = scale(0.6, 0.01),
                           .depth = sortedAt(fromSprite(0, 33)),
                           .alpha = 0,
                           .start = {tween(100, {by(kY, -50), to(kYScale, 1.6), to(kAlpha, 1)}), linger}});
  const Act grow = tween(100, {by(kY, -20), to(kXScale, 0.75), to(kYScale, 0.75), to(kAlpha, 1)});
  // The spike, its sound and the stun roll come a second after the lower rock appears. This act
  // deals no damage, and the first power is the chance of the stun.
  return decor({.frames = {"rockC"},
                .at = subjectFeet(0, 10),
                .scale = scale(0.5, 0.01),
                .depth = sortedAt(subjectAim(0, 21)),
                .rotation = -8,
                .alpha = 0,
                .start = {grow, after(1000, {linger, spike, se(kSlash), chance(power(1), stun(3000))})}});
}

Scripts dauntlessPriest() {
  const Act rocks = {raise({"rockA", {10, 0}, scale(0.5, 0.2), 20, 200, 20, 0.8, 3, 20, scale(0.2, 0.1)}),
                     raise({"rockB", {-5, 20}, scale(0.9, 0.01), 18, 100, 17, 0.45, -8, 15, scale(0.7, 0.1)}),
                     raise({"rockA", {-10, 5}, scale(0.4, 0.01), 20, 150, 20, 0.5, -8, 20, scale(0.1)})};
  return {.id = 10005,
          .attack = {{1, {se(kSpell), voice(), on(target, {rocks, strike(plain(matk)), se(kBlow)})}}},
          .special = callThenEnd(on(foes, magicHit(powered(matk), chance(power(2), stun(3000))))),
          .skill1 = callThen(onEach(someOf(allies), {soilShield(), buff(def, power(1), kLong), se(kBuffUp)})),
          .skill2 = callThen(on(oneOf(foes), {stunningSpike(), se(kBlow)}))};
}

/// The caster pays for an ally's heal with its own hit points, though never with its last one.
void transferLife(const Cast& cast) {
  Unit& caster = *cast.caster;
  double amount = cast.stat(hpRecover) + cast.power(1);
  // A caster that is itself the weakest ally pays nothing and gets the full heal.
  if (&cast.subject() != &caster) {
    // A caster with 100 hit points asked for 120 pays 99 and keeps 1. With 1 left the amount
    // becomes 0, and nothing is taken.
    if (amount >= caster.hp) amount = std::max(0.0, caster.hp - 1);
    if (amount > 0) {
      cast.battle->queues.hpUpdateFunc(caster, -amount);
      cast.battle->popups.numEffFunc(caster, {.num = -amount});
    }
  }
  // The capped amount is passed on as a constant, so the ally gets no more than the caster paid.
  heal(amount)(cast);
}

Scripts pugilist() {
  const Act punch = strike(powered(atk), chance(power(2), {knockBack(50), stun(2000)}));
  // The first skill uses givenTarget, so it does not turn to another foe when the target is gone.
  // One roll decides both its push and its stun.
  return {.id = 10006,
          .attack = callThen(swing(kBlow)),
          .special = callThen(on(self, {heal(&healing), buff(def, power(2), kLong)})),
          .skill1 = callThen(on(givenTarget, {se("10006/skill2"), punch})),
          .skill2 = callThen(on(weakestAlly, &transferLife))};
}

/// Runs off the far edge of the screen and comes back in from behind.
void dashThrough(const Cast& cast) {
  constexpr double kLegTime = 600, kOffScreen = 260, kEmptyFieldY = 265;
  Unit& caster = *cast.caster;
  const Point home = caster.position();
  // The caster leaves at the mean height of the foes, or at 265 if there are none, on the side it
  // looks towards.
  const Point out{kCentreX + kOffScreen * cast.cd(), meanPosition(foes(cast)).value_or(Point{0, kEmptyFieldY}).y};
  // Set before the first leg and cleared only when the second one ends, so both slides must run to
  // their end.
  caster.noDamage = true;
  slideWithEffects(cast, out, kLegTime, [home](const Cast& turned) {
    // The jump goes to the opposite edge, so a caster looking right leaves on the right and
    // returns from the left. The effects are placed after x has changed, or they would stay
    // behind.
    turned.caster->x = kCentreX - kOffScreen * turned.cd();
    placeEffects(turned, turned.caster->position());
    slideWithEffects(turned, home, kLegTime, untouchable(false));
    // The foes are weakened at the turn, while the caster is still on its way home.
    onEach(someOf(foes), weaken(def))(turned);
  });
}

Scripts galeThief() {
  const Act card = shot({.frames = {"card", 0, 1, 2}, .at = muzzle(20, 0), .scale = scale(1)},
                        {.speed = 4, .rotation = facing(-90)}, {strike(plain(matk)), se(kShoot)});
  const Frames gust{"99_effect", 1, 3, 2};
  // The gust is stacked from three copies, each 50 higher than the one below. The middle one is
  // mirrored by its negative x scale.
  const Act whirlwind = decor({.holds = {{gust}, {gust, {0, -50}, scale(-kClipScale, kClipScale)}, {gust, {0, -100}}},
                               .at = subjectFeet(),
                               .scale = scale(1, 0.01),
                               .depth = sortedAt(subjectFeet(0, 41)),
                               .start = {tween(1000, {by(kY, -40), to(kYScale, 1)}), after(1000, fadeAway(500))}});
  // Rows of the special overlap on purpose: cue 2 plays the sound and strikes, cue 3 only plays
  // the sound, and cue 4 plays it once more and then ends the special.
  return {.id = 10007,
          .attack = {{1, {voice(), se(kArrow), on(target, card)}}},
          .special = {{1, voice()}, {{2, 4}, se(kExplosion)}, {2, on(foes, strike(powered(atk)))}, {4, endSpecial()}},
          .skill1 = callThen(
              on(oneOf(foes), {whirlwind, strike(powered(matk), chance(power(2), toss())), se("10007/skill2")})),
          .skill2 = {{1, se("10007/skill2")}, {2, {voice(), &dashThrough}}}};
}

}  // namespace

std::vector<Scripts> heroes10001To10007() {
  return {coldSwordsman(), bountyHunter(), exorcist(), starfallWizard(), dauntlessPriest(), pugilist(), galeThief()};
}

}  // namespace tulvex::battle::script
