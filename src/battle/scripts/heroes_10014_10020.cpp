/*
 * Builds the step tables of seven heroes, ids 10014 to 10020, from shared acts and a few functions
 * on Cast. Most of the tables are plain lists of strikes, shots and states. The clone master of id
 * 10016 is the involved one: its skills create or strengthen shadows, and its special blows up
 * those still living, so these steps share the caster's clones as their state. Functions that
 * place something work out the point when they run and, where it may fall outside, bring it back
 * into the field.
 */
#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/clones.h"
#include "battle/death.h"
#include "battle/scripts/vocabulary.h"

namespace tulvex::battle::script {
namespace {

Scripts frozenKnight() {
  // The freeze is the strike's hit effect and is rolled with power(2), while the first skill rolls
  // its own freeze with power(1) and does no damage.
  const Act frostCut = {strike(powered(atk), chance(power(2), freeze(3000))), ownSe("skill1_2")};
  return {
      .id = 10014,
      .attack = callThen(swing(kSlash)),
      .special = {{1, {ownSe("skill1_1"), voice()}}, {2, on(foesInWideRange, frostCut)}, {3, endSpecial()}},
      .skill1 = {{1, {voice(), se(kSpell)}}, {2, on(oneOf(foes), {chance(power(1), freeze(3000)), ownSe("skill2_2")})}},
      .skill2 = {{1, {voice(), se(kSpell)}}, {2, {buffSelf(atk), on(self, buff(def, power(2), kLong))}}}};
}

// The heal is worked out from the full powered atk, not from the 0.6 that the strike uses. The
// special sends three of these at offsets -50, 50 and 0, so a target struck by all takes 1.8 of
// the powered atk and the caster is healed three times.
Act bloodsucker(double offset) {
  return shot({.frames = {"suckblood", 0, 1, 2}, .scale = scale(1).facing()},
              {.to = subjectAim(0, offset), .speed = 3, .rotation = facing(-90)},
              {strike(powered(atk, 0.6)), on(self, heal(shareOf(powered(atk)))), se(kShoot)});
}

/// The clouds rise where the subject stands now, even if it walks on.
void pheromoneClouds(const Cast& cast) {
  struct Cloud {
    double dx, dy, size;
  };
  constexpr Cloud kClouds[] = {{0, 0, 0.5}, {-50, -50, 0.75}, {10, 30, 0.45}, {-25, 15, 0.75}, {5, -10, 0.65}};
  double time = 10;
  for (const Cloud& cloud : kClouds) {
    // Worked out now and captured by value below. Calling subjectAim inside the delayed act would
    // follow the subject, and a reference would outlive this loop.
    const Point at = subjectAim(cloud.dx, cloud.dy)(cast);
    // The clouds appear at 10, 110, 210, 310 and 410, in the order of the table.
    later(time, decor({.frames = {"pheromone", 0, 16, 3, kOnce},
                       .at = [at](const Cast&) { return at; },
                       .scale = scale(cloud.size),
                       .depth = inFrontOfSubject}))(cast);
    time += 100;
  }
}

Scripts insector() {
  const Flight straight{.speed = 3, .rotation = facing(-90)};
  const Act beetle = shot(
      {.holds = {{.frames = {"beetle"}, .start = &flutter}}, .at = casterAim(0, -20), .scale = scale(0.5).facing()},
      straight, {strike(plain(matk)), se(kShoot)});
  const Act poison = shot({.frames = {"poison", 0, 2, 10}, .at = casterAim(0, -10), .scale = scale(0.5).facing()},
                          straight, {debuff(def, power(1), kShort), se(kBuffDown)});
  const Act pheromone = shot({.frames = {"pheromone4"}, .at = casterAim(50), .scale = times(0.5)}, {.speed = 3},
                             {&pheromoneClouds, afflict(StateKind::Confusion, kLong)});
  return {.id = 10015,
          .attack = {{1, {voice(), ownSe("attack"), on(target, beetle)}}},
          .special = callThenEnd(on(target, {bloodsucker(-50), bloodsucker(50), bloodsucker(0), ownSe("attack")})),
          .skill1 = callThen({ownSe("skill2"), on(target, poison)}),
          .skill2 = callThen({se(kSpell), on(target, pheromone)})};
}

// Puts a shadow near the caster, mostly ahead of it: the random -30 to 70 is multiplied by cd().
// With x 100, cd() -1 and a draw of 70 the shadow lands at 30. An empty attack means that no atk
// is set in the spec.
void raiseShadow(const Cast& cast, std::optional<double> attack) {
  Unit& caster = *cast.caster;
  const double x = caster.x + cast.random(-30, 70) * cast.cd();
  const double y = caster.y + cast.random(-50, 50);
  const Point at = withinField({x, y});
  // The time is read from Skill1 by name, because the second skill can call this too and
  // cast.power(1) would then be that skill's number. A power of 20 gives 20000.
  ClonSpec spec{.type = ClonType::Shadow,
                .time = caster.skill(Skill::Skill1).power(1) * 1000,
                .hp = caster.maxhp * 0.5,
                .startCycle = Cycle{0},
                .loopCycle = Cycle{0},
                .place = {.x = at.x, .y = at.y}};
  // Only a given value is entered, so the spec can tell no attack from an attack of zero.
  if (attack) spec.stats[atk] = *attack;
  createClon(*cast.battle, caster, spec);
}

/// The clone strikes around itself with its master's strength, and is spent.
void detonateClone(const Cast& cast) {
  Unit& clone = cast.subject();
  // A copy with the clone as caster, used only to find the foes around the clone. The original
  // cast stays untouched, because the damage, type and atb below must still come from the master.
  Cast fromClone = cast;
  fromClone.caster = &clone;
  // With no foe near, no attack is queued, but the clone is used up all the same.
  if (Units near = foesAround(fromClone); !near.empty()) {
    cast.battle->queues.attackFunc({.chara = &clone,
                                    .list = std::move(near),
                                    .damageMaster = powered(atk).amount(cast),
                                    .type = cast.caster->skill(cast.action).type,
                                    .atb = cast.caster->atb});
  }
  // Comes after the attack is queued, since that entry names the clone as its chara.
  deadFunc(*cast.battle, clone);
}

Scripts lifelikeDouble() {
  constexpr double kWholeFight = 90000;
  const Act darkBurst = {decor({.frames = {"darkfiring", 0, 14, 2, kOnce},
                                .at = subjectAim(),
                                .scale = scale(1.5).bySide(),
                                .depth = inFrontOfSubject}),
                         se("10017/skill1")};
  const Act shadow = [](const Cast& cast) { raiseShadow(cast, cast.caster->atk * 0.5); };
  // Makes a shadow only for a caster that has none, and without the halved atk that the first
  // skill passes. Repeated casts therefore strengthen the clones at hand instead of adding more.
  const Act firstShadow = [](const Cast& cast) {
    if (cast.caster->clonPointa.empty()) raiseShadow(cast, std::nullopt);
  };
  // Adds as much hp as maxhp gains from the same power(2), rounded up: 120.5 becomes 121.
  const Act mend = [](const Cast& cast) { cast.battle->queues.hpUpdateFunc(cast.subject(), std::ceil(cast.power(2))); };
  // maxhp is raised before mend, so that the added hp has room.
  const Act harden = {buff(def, power(1), kWholeFight), buff(maxhp, power(2), kWholeFight), mend, se(kBuffUp)};
  // In the second skill firstShadow must run before livingClones is looked up, or a shadow made by
  // this very cast would miss the buffs.
  return {.id = 10016,
          .attack = callThen(swing(kSlash, plain(matk))),
          .special = {{1, {voice(), se("10018/skill1")}},
                      {2,
                       {ownSe("skill1"), on(self, darkBurst), on(target, strike(powered(atk))),
                        onEach(livingClones, {&detonateClone, darkBurst})}},
                      {3, endSpecial()}},
          .skill1 = {{1, {voice(), se(kSpell)}}, {2, shadow}},
          .skill2 = {{1, {voice(), se(kSpell)}}, {2, {firstShadow, onEach(livingClones, harden)}}}};
}

Scripts flameDancer() {
  constexpr double kPillarHeight = 480;
  const Act fireball =
      shot({.frames = {"fireball", 0, 4, 2}, .scale = times(0.5)}, {.speed = 3.5, .rotation = -90}, magicHit());
  // Makes the pillar 480 high whatever its picture: a height of 160 gives yScale 3. The lower
  // bound of 1 prevents a division by zero. It replaces the yScale set by the look.
  const Act stretch = [](const Cast& cast) {
    cast.sprite->yScale = kPillarHeight / std::max(1.0, cast.sprite->height());
  };
  // Placed half the pillar's height above the feet, so the stretched picture ends at the ground.
  // This works only while stretch uses the same kPillarHeight.
  const Act pillar = decor({.frames = {"pillarofflame", 0, 14, 4, kOnce},
                            .at = subjectFeet(0, -kPillarHeight / 2),
                            .scale = times(1).bySide(),
                            .depth = sortedAt(subjectFeet(0, 1)),
                            .start = stretch});
  const Act blaze = pinned({"firing", 0, 8, 2, kOnce}, times(1).bySide(), 180, strike(powered(matk)));
  return {.id = 10017,
          .attack = callThen({se(kSpell), on(target, fireball)}),
          .special = callThen({ownSe("skill1"), on(frontFoe, {pillar, strike(powered(matk))})}),
          .skill1 = callThen(on(oneOf(foes), {blaze, ownSe("skill2")})),
          .skill2 = callThen(buffSelf(matk))};
}

Scripts hiredSoldier() {
  return {.id = 10018,
          .attack = {{1, {voice(), swing(kSlash)}}},
          .special = callThenEnd({ownSe("skill1"), onEach(foes, weaken(def))}),
          .skill1 = {{1, {voice(), on(target, afflict(StateKind::SkillIntercept, kShort))}}},
          .skill2 = callThen(onEach(femaleFoes, afflict(StateKind::Confusion, kLong)))};
}

void appearAmongFoes(const Cast& cast) {
  const auto mean = meanPosition(foes(cast));
  // Falls back to the empty-field place when there are no foes and also when their mean x is 0 or
  // less. The test of mean has to come first, as it guards the access to x.
  jumpTo(cast, mean && mean->x > 0 ? *mean : emptyFieldLanding(cast));
}

Scripts phantomAssassin() {
  // The jump in step 2 must precede the strike in step 3, because foesAround is measured from the
  // caster's new place.
  return {.id = 10019,
          .attack = callThen(swing(kSlash)),
          .special = {{1, voice()},
                      {2, {se(kSpell), &appearAmongFoes}},
                      {3, on(foesAround, {strike(powered(atk)), se(kSlash)})},
                      {4, endSpecial()}},
          .skill1 = callThen(buffSelf(atkCritical)),
          .skill2 = callThen(buffSelf(eva))};
}

Scripts beastTamer() {
  const Act crack = ownSe("attack");
  // Used three times in the special, each after its own crack, which makes 3 * 0.6 = 1.8 of the
  // powered atk for a foe in range throughout. The range is looked up anew each time, so foes can
  // enter or leave between lashes.
  const Act lash = on(foesInWideRange, strike(powered(atk, 0.6)));
  // Grows by factors, not to fixed goals, so a mirrored xScale keeps its sign: 0.75 by 1 becomes
  // 1.125 by 1.5. Its end point is a screen width from its start, so it does not stop at a foe's
  // position.
  const Act shockwave = shot({.frames = {"shockwave", 0, 9, 3},
                              .at = casterAim(20, 10),
                              .scale = scale(0.75, 1).facing(),
                              .depth = sortedAt(casterAim(0, -9)),
                              .start = tween(1000, {times(kXScale, 1.5), times(kYScale, 1.5)})},
                             {.to = fromSprite(kScreenWidth, -10), .speed = 5, .hits = 100, .rotation = facing(-90)},
                             magicHit(powered(atk), chance(power(2), stun(2000))));
  return {
      .id = 10020,
      .attack = {{1, voice()}, {2, crack}, {3, on(target, strike(plain(atk)))}},
      .special = {{1, voice()}, {2, crack}, {3, lash}, {4, crack}, {5, lash}, {6, crack}, {7, lash}, {8, endSpecial()}},
      .skill1 = callThen({ownSe("skill2"), shockwave}),
      .skill2 = {{1, {voice(), se("13/roar"), on(self, state(StateKind::Invincible, power(1) * 1000))}}}};
}

}  // namespace

// Listed by rising id; a builder left out here would be unreachable, as it is local to this
// source.
std::vector<Scripts> heroes10014To10020() {
  return {frozenKnight(), insector(), lifelikeDouble(), flameDancer(), hiredSoldier(), phantomAssassin(), beastTamer()};
}

}  // namespace tulvex::battle::script
