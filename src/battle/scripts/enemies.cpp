/*
 * Assembles the scripts of many enemies from a few shared families: melee blows, powder, arrows,
 * cannon balls, fire and buffs. The helpers return either an act or a whole script and leave
 * damage, pictures and speeds as parameters, so an enemy is mostly one row of choices. That table
 * is built in enemies(), which afterwards fills the scripts that a row left empty.
 */
#include "battle/battle.h"
#include "battle/scripts/vocabulary.h"

// The common enemies: a few families of attacks, and a row for each enemy that says which it uses.
namespace tulvex::battle::script {
namespace {

constexpr std::string_view kPowder = "image/document/103_Moth/powder", kRocket = "image/document/105_Rock/rocketpunch",
                           kPlainArrow = "image/document/106_Archer/11_arrow",
                           kMagicArrow = "image/document/106_Archer/11_arrow1", kBall = "image/document/108_Tank/ball",
                           kBurst = "image/document/108_Tank/firing", kBlueFire = "image/document/109_wizard/blfire";
constexpr double kStateChance = 33;
constexpr auto kPhysical = DamageType::Physical;

// Answers the first cue only, so a motion with more cues does not repeat the act.
Script once(Act act) { return {{1, std::move(act)}}; }
Script everyCue(Act act) { return {{{1, kLastCue}, std::move(act)}}; }

// The sound belongs to the group and plays once however many foes are struck. With nobody in range
// there is neither strike nor sound.
Act rangeStrike(Blow blow, std::string_view sound, Act hit = {}) {
  return on(foesInRange, {strike(blow, std::move(hit)), se(sound)});
}

Act targetStrike(Blow blow, std::string_view sound, Act hit = {}) {
  return on(target, {strike(blow, std::move(hit)), se(sound)});
}

Script melee(std::string_view sound) { return once(rangeStrike(plain(atk), sound)); }
// The type is fixed as physical here, whatever type the running skill has.
Script smash(std::string_view sound, Act hit = {}) {
  return once(targetStrike(plain(atk, 1.5).as(kPhysical), sound, std::move(hit)));
}

// Each chosen ally is handled on its own, so the sound is asked for once per ally. A skill of
// level 6 adds 6 to the stat for 20 seconds.
Script teamBuff(Stat stat) { return once(onEach(someOf(allies), {buff(stat, skillLevel(), kLong), se(kBuffUp)})); }

Script powderShot(Act hit = {}) {
  return once(on(target, {se(kSpell), shot({.frames = {kPowder, 0, 22, 2}, .at = casterAim(0, -20), .scale = scale(1)},
                                           {.speed = 2}, magicHit(plain(matk), std::move(hit)))}));
}

// A single roll decides the debuff, the sound and the stun together. The debuff grows with the
// caster's level: at level 20 the stat drops by 20 for 10 seconds.
Script numbingPowder(Stat stat) {
  return powderShot(chance(kStateChance, {debuff(stat, casterLevel(), kShort), se(kBuffDown), stun(2000)}));
}

// The strike and its sound belong to the shot and wait for its contact, while the arrow sound
// plays at the cue.
Script arrowShot(std::string_view picture, Flight flight, Blow blow, std::string_view sound) {
  return once(on(target, {se(kArrow), shot({.frames = {picture}, .scale = scale(0.5).bySize()}, std::move(flight),
                                           {strike(blow), se(sound)})}));
}

Script plainArrow() { return arrowShot(kPlainArrow, {.speed = 7}, plain(atk), kSlash); }
Script piercingArrow(double speed, Blow blow = plain(matk)) {
  return arrowShot(kMagicArrow, {.speed = speed, .hits = 10}, blow, kShoot);
}

Act boneArrow(Flight flight, Blow blow) {
  return on(target, {se(kArrow), shot({.frames = {"09_arrow"}, .at = casterAim(0, 10), .scale = scale(1).bySize()},
                                      std::move(flight), {strike(blow), se(kShoot)})});
}

Script boneShot() { return once(boneArrow({.speed = 7}, plain(atk))); }

/// The first four arrows fan out from low to high.
Script volley(double speed) {
  // The offset is 45, 15, -15 and -45 for cues 1 to 4. From cue 5 on it is 0, so later arrows go
  // straight for the subject.
  const Place fan = [](const Cast& cast) { return subjectAim(0, cast.step <= 4 ? 75 - 30 * cast.step : 0)(cast); };
  return everyCue(boneArrow({.to = fan, .speed = speed}, plain(atk).as(kPhysical)));
}

Script arrowRain() {
  // The landing point depends on the caster and not on a target. A caster at x 300 looking right
  // aims between 370 and 530, and one looking left between 70 and 230.
  const Place scattered = [](const Cast& cast) {
    return Point{cast.caster->x + 150 * cast.cd() + cast.random(-80, 80), cast.caster->y};
  };
  const Act arrow =
      lob({.frames = {"11_arrow1"}, .at = muzzle(10, -15), .scale = scale(0.5).bySize(), .depth = overAll},
          {.to = scattered, .speed = 0.7, .angle = -55}, {strike(plain(matk, 0.33).as(DamageType::Magic)), se(kShoot)});
  // The same act can be listed three times because its place is a function that rolls anew when it
  // is read. No on() is needed, as the arrows start from the caster.
  return once({se(kArrow), arrow, arrow, arrow});
}

Script rocketPunch() {
  const Act fist = shot({.holds = {{.frames = {kRocket, 0, 1, 2}, .rotation = -90}},
                         .at = casterAim(10, -10),
                         .scale = scale(0.5).bySize()},
                        {.speed = 6, .hits = 10}, {strike(plain(atk, 0.5), knockBack(50)), se(kBlow)});
  return once(on(target, {se(kCannon), fist}));
}

/// The burst's depth offset is read from the ball that it replaces.
Act shellBurst(Blow blow, Value adjY) {
  // adjY is read inside the act because it may need cast.sprite, which is the ball only at the
  // moment the burst runs.
  const Act burst = [adjY](const Cast& cast) {
    flash({.frames = {kBurst, 0, 8, 3, kOnce},
           .at = fromSprite(0),
           .scale = times(0.75).bySide(),
           .depth = offset(adjY(cast))})(cast);
  };
  return {burst, blast(120, strike(blow)), se(kExplosion)};
}

Script cannonLob() {
  // The ball comes down at a fixed distance past the centre of the screen, on the caster's own
  // height. The target only decides whether there is a shot at all.
  const Place foesGround = [](const Cast& cast) { return Point{kCentreX + 70 * cast.cd(), cast.caster->y}; };
  const Act ball = lob({.frames = {kBall}, .at = muzzle(20, -20), .scale = scale(0.5).bySize(), .depth = overAll},
                       {.to = foesGround, .speed = 0.4, .angle = -55}, shellBurst(plain(atk), overAll));
  return once(on(target, {se(kCannon), ball}));
}

Script cannonShot() {
  // The ball is sent a screen's width ahead and not to the target's place. Its burst takes minus
  // half the ball's height as depth offset, so -20 for a ball 40 high.
  const Act ball =
      shot({.frames = {kBall}, .at = muzzle(0, -10), .scale = scale(0.5), .depth = overAll},
           {.to = casterAim(kScreenWidth), .speed = 10},
           shellBurst(plain(atk, 1.5).as(kPhysical), [](const Cast& cast) { return -cast.sprite->height() / 2; }));
  return once(on(target, {se(kCannon), ball}));
}

Act blueFire(double factor) {
  return {se(kSpell), on(target, shot({.frames = {kBlueFire, 0, 7, 2}}, {.speed = 3.5, .rotation = -90},
                                      magicHit(plain(matk, factor))))};
}

void twoFireballs(const Cast& cast) {
  blueFire(0.6)(cast);
  Cast second = cast;
  // Read after the first fireball has been launched, because choosing its target can change the
  // caster's attackTarget. The second fireball then starts from the same foe.
  second.target = cast.caster->attackTarget;
  later(300, [](const Cast& again) {
    // The caster may have died during the 300 ms, and then the second fireball is dropped. If only
    // the target has died, target() looks for the nearest foe instead.
    if (again.caster->aliveFlag) blueFire(0.6)(again);
  })(second);
}

}  // namespace

std::vector<Scripts> enemies() {
  // The roll uses the level of the special although the stun is attached to a first skill. The
  // strike that carries it takes its damage type from the special as well.
  const Act knightStun = chance(kStateChance, Skill::Special, stun(2000));
  // At skill level 10 this adds 10 * 0.004 = 0.04 to animSpeed for 10 seconds.
  const Act haste = {se(kBuffUp), on(self, buff(animSpeed, skillLevel() * kHastePerPower, kShort))};
  // Scripts that a row does not name start out empty, which is how the loop below recognises them.
  // skill1 must therefore be given in each row, as it is what gets copied.
  std::vector<Scripts> all = {
      {.id = 20001,
       .attack = everyCue(rangeStrike(plain(atk), kBlow)),
       .special = everyCue(on(foesInRange, strike(powered(atk)))),
       .skill1 = smash(kBlow)},
      {.id = 20002,
       .attack = everyCue(rangeStrike(plain(atk), kSlash)),
       .special = everyCue(on(foesInRange, strike(powered(atk).withoutElement()))),
       .skill1 = smash(kSlash)},
      {.id = 20003, .attack = powderShot(), .skill1 = numbingPowder(def)},
      {.id = 20004, .attack = melee(kSlash), .skill1 = smash(kSlash)},
      {.id = 20005, .attack = melee(kBlow), .skill1 = rocketPunch()},
      {.id = 20006, .attack = plainArrow(), .skill1 = piercingArrow(7, plain(matk).as(DamageType::Magic))},
      {.id = 20008, .attack = cannonLob(), .skill1 = cannonShot()},
      {.id = 20009, .attack = once(blueFire(1)), .skill1 = once(&twoFireballs), .skill2 = teamBuff(atk)},
      {.id = 20010, .attack = once(blueFire(1)), .skill1 = once(blueFire(1.5)), .skill2 = teamBuff(mr)},
      {.id = 20011, .attack = melee(kSlash), .skill1 = {{{1, 2}, targetStrike(plain(atk).as(kPhysical), kBlow)}}},
      {.id = 20012, .attack = plainArrow(), .skill1 = arrowRain()},
      {.id = 20016,
       .attack = melee(kSlash),
       .skill1 = once(rangeStrike(plain(atk, 1.5), kSlash)),
       .skill2 = once(haste)},
      {.id = 20017, .attack = melee(kBlow), .skill1 = once(targetStrike(plain(atk, 0.25), kBlow))},
      {.id = 20020,
       .attack = melee(kSlash),
       .skill1 = once(rangeStrike(plain(atk, 1.5).as(Skill::Special), kSlash, knightStun))},
      {.id = 20021, .attack = boneShot(), .skill1 = volley(7)},
      {.id = 20022, .attack = melee(kBlow), .skill1 = smash(kBlow, knockBack(25))},
      {.id = 20023, .attack = powderShot(), .skill1 = numbingPowder(hit)},
      {.id = 20024, .attack = plainArrow(), .skill1 = piercingArrow(8)},
      {.id = 20025, .attack = plainArrow(), .skill1 = piercingArrow(9)},
      {.id = 20026, .attack = melee(kBlow), .skill1 = smash(kBlow, knockBack(50))},
      {.id = 20027, .attack = melee(kBlow), .skill1 = smash(kBlow, knockBack(75))},
      {.id = 20028, .attack = boneShot(), .skill1 = volley(8)},
      {.id = 20029, .attack = boneShot(), .skill1 = volley(9)},
      {.id = 20030, .attack = melee(kSlash), .skill1 = once(targetStrike(plain(atk, 1.5), kSlash))},
      {.id = 20034, .attack = melee(kBlow), .skill1 = rocketPunch()},
      {.id = 20035, .attack = once(blueFire(1)), .skill1 = once(blueFire(1.5)), .skill2 = teamBuff(eva)},
      {.id = 20036, .attack = cannonLob(), .skill1 = cannonShot()},
  };
  // An enemy without a special or a last skill of its own repeats its first skill.
  for (Scripts& enemy : all) {
    // Only the rows are copied. The cast still carries the action being run, so skill levels, and
    // damage types that the blow leaves open, come from the special or the last skill and not from
    // skill1.
    if (enemy.special.empty()) enemy.special = enemy.skill1;
    if (enemy.skill2.empty()) enemy.skill2 = enemy.skill1;
  }
  return all;
}

}  // namespace tulvex::battle::script
