/*
 * Builds the step tables of six heroes, ids 10008 to 10013. Each builder puts small Act values
 * together and returns a Scripts value that ties them to numbered steps of an attack, a special
 * and two skills. Building a table has no effect on the battle: an act is handed a Cast when it
 * runs, and only then reads caster, subject and positions. Behaviour that needs a loop or a
 * calculation sits in plain functions on Cast, some of which schedule themselves again. The coin
 * beam is such a loop, and it ends by the caster's state and motion rather than by a counter.
 */
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/scripts/vocabulary.h"

namespace tulvex::battle::script {
namespace {

Scripts purgatoryKnight() {
  const Act flame = decor({.frames = {"fireslash", 0, 11, 3, kOnce}, .at = casterAim(50), .scale = scale(1).facing()});
  // The tween's goal goes through facing() just as the starting scale does. A bare 0.5 would turn
  // a mirrored wave round while it shrinks. Steps 2 and 3 of the special both launch this wave, so
  // a foe struck by both takes 0.5 + 0.5 of the powered matk.
  const Act fireWave = wave({.frames = {"firecrawl", 0, 9, 10},
                             .at = casterAim(20),
                             .scale = scale(1.5).facing(),
                             .start = tween(300, {to(kXScale, facing(0.5))}, {}, Hold::Never)},
                            13, 100, {strike(powered(matk, 0.5)), se(kSlash), se(kExplosion)});
  return {.id = 10008,
          .attack = callThen(on(foesInRange, {flame, strike(plain(atk)), se(kSlash), se(kExplosion)})),
          .special = {{1, voice()}, {{2, 3}, fireWave}, {4, endSpecial()}},
          .skill1 = {{1, {voice(), buffSelf(mr)}}},
          .skill2 = {{1, {voice(), se(kBuffUp), on(allies, buff(atk, power(1), kShort))}}}};
}

Scripts evoker() {
  const Act bubble =
      shot({.frames = {"waterbullet", 0, 4, 2}, .scale = times(0.5)}, {.speed = 3, .rotation = -90}, magicHit());
  const Act mist =
      decor({.frames = {"mist", 0, 10, 5, kOnce}, .at = subjectAim(), .scale = scale(1), .depth = [](const Cast& cast) {
               return cast.sprite->y + cast.subject().y + 1;
             }});
  // Only the state depends on the roll. The sound stands beside chance(), not inside it, so it
  // plays on a failed roll too.
  const Act seal = {chance(power(1), state(StateKind::SkillIntercept, kShort)), se(kBuffDown)};
  return {.id = 10009,
          .attack = {{1, {voice(), se(kSpell), on(givenTarget, bubble)}}},
          .special = {{1, se("10009/skill1")},
                      {2, voice()},
                      {3, {se(kBuffUp), onEach(allies, {mist, buff(eva, power(1), kShort)})}},
                      {4, endSpecial()}},
          .skill1 = callThen(on(oneOf(foes), seal)),
          .skill2 = callThen(on(twoFrontAllies, {barrier(power(1), kShort, DamageType::Magic), se(kBuffUp)}))};
}

// Swings without end by passing itself as the tween's follow-up. From y 0 the goal is 30, because
// 0 is not above 0; from 30 it is -30, then 30 again. It moves the body and not the sprite, which
// leaves the flight path alone.
void sway(const Cast& cast) { tween(700, {to(kY, cast.body->y > 0 ? -30 : 30)}, &sway)(cast); }

/// Two interceptors that meet both get two more steps, so that each can stop the other.
void stopProjectile(const Cast& cast) {
  if (cast.touched->flight.intercepts) {
    cast.touched->flight.time = 2;
  } else {
    cast.touched->flight.hp = 0;
  }
}

// Both debuffs ride on the strike as its hit effect, with power(2) for matk and power(3) for mr.
// The special throws two notes, so a target struck by both takes 0.7 + 0.7 of the power. The scale
// is not mirrored here, hence the tween's plain goal of 0.5.
Act note(std::string_view picture) {
  const Act hit = {debuff(matk, power(2), kLong), debuff(mr, power(3), kLong)};
  return on(target, shot({.frames = {picture, 0, 2, 15},
                          .at = casterAim(20, -15),
                          .scale = scale(0.2, 0.5),
                          .start = tween(300, {to(kXScale, 0.5)}, {}, Hold::Never)},
                         {.to = subjectAim(0, -15), .speed = 4, .rotation = facing(-90)},
                         {strike({.stat = matk, .powerShare = 0.7}, hit), se("10010/skill2")}));
}

Scripts destructionDiva() {
  const Act sonic = shot({.frames = {"sonic", 0, 4, 10},
                          .at = casterAim(20, -15),
                          .scale = scale(2 * kClipScale, 2).facing(),
                          .start = tween(1000, {times(kXScale, 1.5), times(kYScale, 1.5)})},
                         {.to = subjectAim(0, -15), .speed = 4, .rotation = facing(90)}, magicHit());
  // Meets projectiles instead of units, so its contact act works on cast.touched. Stopping and
  // sound are both inside the chance: on a failed roll the other projectile flies on in silence.
  const Act interceptor = shot(
      {.holds = {{.frames = {"note"}, .start = &sway}}, .at = casterAim(20, -15), .scale = scale(0.75)},
      {.to = casterAim(400, -15), .speed = 1.5, .hits = 1000, .rotation = facing(-90), .against = Against::Projectiles},
      chance(power(1), {&stopProjectile, se("10010/skill2")}));
  return {.id = 10010,
          .attack = {{1, {voice(), on(target, sonic)}}},
          .special = {{1, voice()}, {2, note("noteA")}, {3, note("noteB")}, {4, endSpecial()}},
          .skill1 = callThen(interceptor),
          .skill2 = callThen(on(foes, {se(kBuffDown), each(chance(99, state(StateKind::MagicIntercept, kLong)))}))};
}

/// Whether the beam goes on. Once it does not, it is removed and the caster comes to rest.
bool keepBeaming(const Cast& cast) {
  Unit& caster = *cast.caster;
  // All three must hold: the beam's sprite is live, HpDecrease is still on the caster, and the
  // caster still plays ASkill. A false result is more than an answer, since the lines below have
  // by then ended the special and removed the sprite. Callers must stop at once.
  if (cast.sprite->live() && caster.checkAbn(StateKind::HpDecrease) && caster.plays(Motion::ASkill)) return true;
  cast.battle->specials.specialEndFunc(caster);
  // A fallen caster has to finish its death, or it would stand there for good.
  if (caster.aliveFlag) caster.changeMotion(Motion::Idle);
  cast.sprite->remove();
  return false;
}

// Looks every 50, while coins come only every 800. Without this second loop a beam whose caster
// was interrupted would stay until the next coin was due.
void watchBeam(const Cast& cast) {
  if (keepBeaming(cast)) later(50, &watchBeam, Hold::Never)(cast);
}

// Fires one coin and books the next, as long as the beam holds. With the 6000 that treasureHunter
// gives HpDecrease, coins leave at 0, 800, 1600 and so on up to 5600, eight at most.
void fireCoin(const Cast& cast) {
  if (!keepBeaming(cast)) return;
  // The x comes from the caster because reachAhead has moved the sprite's own x forward; only the
  // sprite's y is still the height of the muzzle.
  const Place from = [](const Cast& beam) { return Point{beam.caster->x, beam.sprite->y}; };
  Act{unseenWave("14_coin1", 10, 10, strike(powered(matk, 0.6)), from), se(kMagicHit), endSpecial(),
      after(800, &fireCoin)}(cast);
}

Act coinBeam() {
  // Moves the sprite by half its drawn width, so that the beam begins at the caster instead of
  // being centred there. A width of 100 at xScale 3 gives 150; a mirrored xScale of -3 gives -150,
  // so the sign handles both directions.
  const Act reachAhead = [](const Cast& cast) {
    cast.sprite->x += cast.sprite->width() * cast.sprite->xScale / 2;
    cast.sprite->play(cast.battle->tweens);
  };
  return prop({.frames = {"beam", 0, 1, 3},
               .at = casterAim(-30, -13),
               .scale = scale(3, 1.7).facing(),
               .start = {reachAhead, &fireCoin, &watchBeam}});
}

// Lands beyond the foes' mean position, or at the empty-field place when there is no mean. A mean
// of (100, 20) with d() 1 and a random 30 gives (140, 50). withinField has the last word, since
// the offsets can leave the field.
void leapAmongFoes(const Cast& cast) {
  Point landing = emptyFieldLanding(cast);
  if (const auto mean = meanPosition(foes(cast))) {
    landing = {mean->x + 40 * cast.caster->d(), mean->y + cast.random(-70, 70)};
  }
  // Set before the slide begins, so that the caster is already protected on its first step.
  cast.caster->noDamage = true;
  slide(cast, withinField(landing), 200, untouchable(false));
}

Scripts treasureHunter() {
  // 10800 degrees are 30 full turns, spread evenly enough over 10000 to look like a steady spin.
  const Part spinningCoin{
      .frames = {"14_coin1"}, .scale = scale(1), .start = tween(10000, {to(kRotation, facing(10800))})};
  const Act coin = shot({.holds = {spinningCoin}, .at = muzzle(20, 0), .scale = scale(0.75)}, {.speed = 4}, magicHit());
  // In the special the burn has to stand before coinBeam: the beam's first coin checks for
  // HpDecrease as soon as the sprite starts. In the second skill foesAround belongs after the
  // leap, as it is looked up from where the caster then is.
  return {.id = 10011,
          .attack = {{1, {voice(), se(kSpell), on(target, coin)}}},
          .special = {{1, {voice(), se("10011/askill"), on(self, burn(StateKind::HpDecrease, 6000, 90)), coinBeam()}}},
          .skill1 = {{1, {voice(), se(kSpell)}},
                     {2, {se(kBuffUp), on(self, state(StateKind::MagicDisabled, power(1) * 1000))}}},
          .skill2 = {{1, se("10011/skill2")},
                     {2, {voice(), &leapAmongFoes}},
                     {3, onEach(foesAround, chance(power(1), stun(2000)))}}};
}

// Shared by the basic attack and the first skill, which differ in seed picture, size and contact
// act. The flight is sorted by the caster's feet although it starts 20 above them.
Script spit(Frames seed, double size, Act contact) {
  const Act flight =
      shot({.holds = {{seed}}, .at = casterFeet(40, -20), .scale = times(size), .depth = sortedAt(casterFeet())},
           {.speed = 4, .rotation = facing(-90)}, std::move(contact));
  return {{1, {voice(), se("10031/skill3")}}, {2, {se(kArrow), on(target, flight)}}};
}

Scripts greenThumb() {
  // Has an empty contact act and is for show only. The stun comes from step 3 of the special and
  // does not wait for a vine to arrive.
  const Act vine =
      shot({.holds = {{.frames = {"ivy"}, .rotation = facing(-60)}}, .at = casterAim(0, -20), .scale = scale(0.5)},
           {.speed = 8, .against = Against::Subject}, {});
  // Lifts the picture by half its height so that its lower edge rests on the point, and adds the
  // same amount to adjY. For a height of 80, y drops by 40 and adjY grows by 40, which keeps their
  // sum unchanged. adjY must hold a value by now, as it is dereferenced.
  const Act standOnPoint = [](const Cast& cast) {
    const double half = cast.sprite->height() / 2;
    cast.sprite->y -= half;
    *cast.sprite->adjY += half;
  };
  const Act ivy = decor({.frames = {"ivy", 1, 3, 10, kOnce},
                         .at = subjectFeet(0, 15),
                         .scale = scale(1),
                         .depth = sortedAt(subjectFeet(0, 1)),
                         .start = standOnPoint});
  return {.id = 10012,
          .attack = spit({"seed"}, 0.4, {strike(plain(matk)), se(kBlow)}),
          .special = {{1, voice()},
                      {2, onEach(foes, vine)},
                      {3, {se("10031/skill3"), onEach(foes, {ivy, chance(power(1), {stun(3000), se(kBuffDown)})})}},
                      {4, endSpecial()}},
          .skill1 = spit({"seedB", 0, 2, 3}, 0.5, magicHit(powered(atk), chance(power(2), stun(2000)))),
          .skill2 = callThen({se(kBuffUp), on(allies, buff(animSpeed, power(1) * kHastePerPower, kShort))})};
}

void rainOfArrows(const Cast& cast) {
  constexpr int kArrows = 9;
  for (int i = 1; i <= kArrows; ++i) {
    // The remainders scatter the starting points: arrow 1 starts at (-15, -310), arrow 5 at (0,
    // -320) and arrow 9 at (-60, -300), relative to the caster's feet.
    const Act arrow = shot({.frames = {"waterarrow", 0, 1, 4},
                            .at = casterFeet(-(i % 5) * 15, -300 - (i % 3) * 10),
                            .scale = scale(1),
                            .depth = sortedAt(casterFeet())},
                           {.speed = 10, .rotation = -90, .against = Against::Subject}, magicHit(powered(matk, 0.15)));
    // The foe is drawn when the arrow leaves, not when the rain is called, so the arrows spread
    // over the foes. They leave from 110 to 910, and one foe drawn all nine times would take 9 *
    // 0.15 = 1.35 of the powered matk.
    later(10 + 100 * i, on(oneOf(foes), arrow), Hold::Never)(cast);
  }
}

Scripts rainyMan() {
  const Act water =
      shot({.frames = {"waterspell", 0, 7, 2}, .scale = times(1.25)}, {.speed = 3, .rotation = -90}, magicHit());
  return {.id = 10013,
          .attack = {{1, se(kSpell)}, {2, {voice(), on(target, water)}}},
          .special = callThenEnd({se(kSpell), &rainOfArrows}),
          .skill1 = callThen({se(kBuffUp), on(allies, buff(hit, power(1), kShort))}),
          .skill2 = {{1, voice()}, {2, se(kSpell)}, {3, on(oneOf(foes), weaken(hit, kLong))}}};
}

}  // namespace

// The builders have internal linkage, so a hero reaches the rest of the program only through this
// list.
std::vector<Scripts> heroes10008To10013() {
  return {purgatoryKnight(), evoker(), destructionDiva(), treasureHunter(), greenThumb(), rainyMan()};
}

}  // namespace tulvex::battle::script
