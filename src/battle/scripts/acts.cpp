/*
 * Turns settings into closures: most functions here take their numbers when a script table is
 * built and return an Act that touches the battle only once it is run with a Cast. Damage,
 * healing, energy, states and sounds are passed on to the battle's queues, popups, states and
 * sounds. Acts aimed at units walk the cast's subjects, so an empty list makes them do nothing.
 */
#include "battle/scripts/acts.h"

#include <cmath>

#include "battle/battle.h"

namespace tulvex::battle::script {
namespace {

constexpr double kKnockBackTime = 200, kTossTime = 1000, kTossHeight = -150, kTossStunTime = 2000;

// The act receives the whole cast next to the unit. It has to work on the second argument, because
// cast.subject() stays the first unit of the list throughout the loop.
template <class F>
Act forSubjects(F act) {
  return [act](const Cast& cast) {
    for (Unit* unit : cast.subjects) act(cast, *unit);
  };
}

Act stop(StopType type, double time) {
  return forSubjects([=](const Cast& cast, Unit& unit) { cast.battle->states.stop(unit, type, time); });
}

}  // namespace

Act se(std::string_view name) {
  // The closure keeps a string_view and not the text, so the name must outlive the script, as a
  // literal does.
  return [=](const Cast& cast) { cast.battle->sounds.se(name); };
}

Act ownSe(std::string_view name) {
  return [=](const Cast& cast) {
    cast.battle->sounds.se(std::to_string(cast.caster->motionFile) + "/" + std::string(name));
  };
}

Act voice() {
  return [](const Cast& cast) { cast.battle->sounds.voice(*cast.caster, cast.action); };
}

Act voice(Skill action) {
  return [=](const Cast& cast) { cast.battle->sounds.voice(*cast.caster, action); };
}

// kindOf is kept but no longer decides the type, since strike() looks at kind first.
Blow Blow::as(DamageType type) const { return {stat, powerShare, factor, type, kindOf, elemental}; }
Blow Blow::as(Skill skill) const { return {stat, powerShare, factor, kind, skill, elemental}; }
Blow Blow::withoutElement() const { return {stat, powerShare, factor, kind, kindOf, false}; }
// With a stat of 200, a first power of 50 and a factor of 2, a powered blow gives (200 + 50) * 2 =
// 500, a plain one 400.
double Blow::amount(const Cast& cast) const { return (cast.stat(stat) + cast.power(1) * powerShare) * factor; }

Blow plain(Stat stat, double factor) { return {.stat = stat, .factor = factor}; }
Blow powered(Stat stat, double factor) { return {.stat = stat, .powerShare = 1, .factor = factor}; }

Act strike(Blow blow, Act hit) {
  return [=](const Cast& cast) {
    Attack attack{.chara = cast.caster,
                  .list = cast.subjects,
                  .damageMaster = blow.amount(cast),
                  .type = blow.kind.value_or(cast.caster->skill(blow.kindOf.value_or(cast.action)).type),
                  .atb = blow.elemental ? cast.caster->atb : kNoElement};
    // The follow-up gets its own copy of the cast with the struck unit as the only subject, so a
    // chance() inside it rolls for each unit separately.
    if (hit) attack.hitFunc = [hit, cast](Unit& unit) { hit(cast.about({&unit})); };
    cast.battle->queues.attackFunc(std::move(attack));
  };
}

double healing(const Cast& cast) {
  // With matk 205, hpRecover 30 and a power of 50 this is 20.5 + 30 + 50 = 100.5, rounded up to
  // 101.
  return std::ceil(cast.stat(Stat::matk) * 0.1 + cast.stat(Stat::hpRecover) + cast.power(1));
}

Value shareOf(Blow blow) {
  return [=](const Cast& cast) { return std::ceil(blow.amount(cast) * 0.01 * cast.power(2)); };
}

Act heal(Value amount) {
  return forSubjects([=](const Cast& cast, Unit& unit) {
    // The amount is evaluated once here and again for the popup, so it must be a value that gives
    // the same answer twice.
    cast.battle->queues.hpUpdateFunc(unit, amount(cast));
    cast.battle->popups.numEffFunc(unit, {.num = amount(cast)});
    cast.battle->hitEffects.healEffect(unit);
  });
}

Act giveEnergy(Value amount) {
  return forSubjects([=](const Cast& cast, Unit& unit) {
    cast.battle->queues.addEN(unit, amount(cast));
    cast.battle->popups.numEffFunc(unit, {.num = amount(cast), .atbCase = PopupCase::Energy});
  });
}

Act buff(Stat stat, Value power, double time) {
  return forSubjects([=](const Cast& cast, Unit& unit) { cast.battle->states.buff(unit, stat, power(cast), time); });
}

Act debuff(Stat stat, Value power, double time) { return buff(stat, std::move(power) * -1, time); }
Act stun(double time) { return stop(StopType::Stun, time); }
Act freeze(double time) { return stop(StopType::Freeze, time); }

Act knockBack(double distance) {
  return forSubjects(
      [=](const Cast& cast, Unit& unit) { cast.battle->states.knockBack(unit, distance * cast.cd(), kKnockBackTime); });
}

Act toss() {
  return {forSubjects([](const Cast& cast, Unit& unit) { cast.battle->states.launch(unit, kTossHeight, kTossTime); }),
          stun(kTossStunTime)};
}

Act state(StateKind kind, Value time) {
  return forSubjects([=](const Cast& cast, Unit& unit) { cast.battle->states.give(unit, kind, time(cast)); });
}

Act burn(StateKind kind, Value time, Value percent) {
  return forSubjects([=](const Cast& cast, Unit& unit) {
    cast.battle->states.continuedDamage(unit, kind, percent(cast), time(cast));
  });
}

Act barrier(Value points, double time, std::optional<DamageType> type) {
  return forSubjects([=](const Cast& cast, Unit& unit) {
    cast.battle->states.magicAbsorption(unit, points(cast), type.value_or(cast.caster->skill(cast.action).type),
                                        Absorption::Energy, time);
  });
}

Act untouchable(bool on) {
  // This sets the caster whatever the subjects are, and the flag stays until another act clears
  // it.
  return [=](const Cast& cast) { cast.caster->noDamage = on; };
}

Act endSpecial() {
  return [](const Cast& cast) {
    cast.battle->specials.specialEndFunc(*cast.caster);
    cast.caster->actionMotion = true;
  };
}

}  // namespace tulvex::battle::script
