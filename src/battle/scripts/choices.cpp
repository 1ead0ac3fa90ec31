/*
 * Chooses units from the field when an act runs and passes them on as the subjects of a copied
 * cast. A Choice returns a list, on() runs the act on that list as a whole, and each() splits it
 * into casts of one unit. The wrappers oneOf() and someOf() thin out another choice with random
 * draws.
 */
#include "battle/scripts/choices.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/targeting.h"

namespace tulvex::battle::script {
namespace {

// Bounds the coin flips, so that an empty choice or a long run of bad luck still ends, with nobody
// taken.
constexpr int kCoinFlipRounds = 101;

/// The sort is done on the team list itself, which keeps the order until it is next rebuilt.
Units front(const Cast& cast, Side side, size_t count) {
  Units& team = cast.battle->field.team(side);
  const int ahead = signOf(cast.caster->allySide());
  // The direction is that of the caster's allies even when the foes are sorted. If it is 1, units
  // at x 300 and 100 get the keys -300 and -100, so the one at 300 comes first; units with equal x
  // keep their order.
  std::ranges::stable_sort(team, {}, [ahead](const Unit* unit) { return -ahead * unit->x; });
  return {team.begin(), team.begin() + static_cast<std::ptrdiff_t>(std::min(count, team.size()))};
}

// A caster that is no longer live gets an empty list, and on() then drops the act.
Units side(const Cast& cast, Side side) { return cast.caster->live() ? cast.battle->field.team(side) : Units{}; }

}  // namespace

Act on(Choice choice, Act act) {
  return [=](const Cast& cast) {
    // Stopping at an empty list matters to the acts, since subject() takes the front of the list
    // without a check.
    if (Units units = choice(cast); !units.empty()) act(cast.about(std::move(units)));
  };
}

Act each(Act act) {
  return [=](const Cast& cast) {
    int ordinal = 0;
    for (Unit* unit : cast.subjects) {
      Cast one = cast.about({unit});
      one.ordinal = ++ordinal;
      act(one);
    }
  };
}

Act onEach(Choice choice, Act act) { return on(std::move(choice), each(std::move(act))); }

Act chance(Value percent, Act act) {
  return [=](const Cast& cast) {
    // There is one roll, made on the first subject, and it decides for the whole list. To roll per
    // unit, place this under each() or in the hit act of a strike.
    if (checkLvPar(cast.battle->random, percent(cast), cast.caster->skill(cast.action).lv, cast.subject())) act(cast);
  };
}

Act chance(Value percent, Skill levelOf, Act act) {
  return [=](const Cast& cast) {
    if (checkLvPar(cast.battle->random, percent(cast), cast.caster->skill(levelOf).lv, cast.subject())) act(cast);
  };
}

Act byElement(int element, Act act, Act otherwise) {
  return [=](const Cast& cast) { (cast.subject().atb == element ? act : otherwise)(cast); };
}

Units self(const Cast& cast) { return {cast.caster}; }

Units target(const Cast& cast) {
  if (cast.target && cast.target->aliveFlag) return {cast.target};
  Unit* nearest = getNearTarget(cast.battle->field, *cast.caster);
  return nearest ? Units{nearest} : Units{};
}

Units givenTarget(const Cast& cast) { return cast.target ? Units{cast.target} : Units{}; }
Units foes(const Cast& cast) { return side(cast, cast.caster->foeSide()); }
Units allies(const Cast& cast) { return side(cast, cast.caster->allySide()); }
Units foesInRange(const Cast& cast) { return unitsInRange(*cast.caster, foes(cast), cast.caster->range); }

Units foesInWideRange(const Cast& cast) {
  // specialRange works on the caster itself, so Set and End must stay paired around the query,
  // with no return between them.
  specialRange(*cast.caster, Widening::Set);
  Units units = foesInRange(cast);
  specialRange(*cast.caster, Widening::End);
  return units;
}

Units foesAround(const Cast& cast) { return unitsAround(cast.caster->position(), cast.caster->sizeWidth, foes(cast)); }

/// The living foes that pass the test.
template <class Test>
Units foesWho(const Cast& cast, Test test) {
  Units units = foes(cast);
  // Erasing is harmless to the field, because foes() returned a copy of the team list.
  std::erase_if(units, [&test](const Unit* unit) { return !unit->aliveFlag || !test(*unit); });
  return units;
}

Units maleFoes(const Cast& cast) {
  return foesWho(cast, [](const Unit& unit) { return unit.gender == Gender::Male; });
}
Units femaleFoes(const Cast& cast) {
  return foesWho(cast, [](const Unit& unit) { return unit.gender == Gender::Female; });
}
Units flyingFoes(const Cast& cast) {
  return foesWho(cast, [](const Unit& unit) { return unit.fly == 1; });
}
Units groundFoes(const Cast& cast) {
  return foesWho(cast, [](const Unit& unit) { return unit.fly == 0; });
}

Units weakestAlly(const Cast& cast) {
  const Units units = allies(cast);
  if (units.empty()) return {};
  // The share of hit points counts, not the number: 50 of 200 is chosen before 40 of 100. On a tie
  // the first in the list wins.
  return {*std::ranges::min_element(units, {}, [](const Unit* unit) { return unit->hp / unit->maxhp; })};
}

Units livingClones(const Cast& cast) {
  Units clones = cast.caster->clonPointa;
  std::erase_if(clones, [](const Unit* clone) { return !clone->aliveFlag; });
  return clones;
}

Units frontFoe(const Cast& cast) { return front(cast, cast.caster->foeSide(), 1); }
Units twoFrontAllies(const Cast& cast) { return front(cast, cast.caster->allySide(), 2); }

Choice oneOf(Choice choice) {
  return [=](const Cast& cast) -> Units {
    const Units units = choice(cast);
    if (units.empty()) return {};
    // For three units the draw runs from 1 to 3, and taking one off gives the index 0 to 2.
    return {units[static_cast<size_t>(cast.random(1, static_cast<double>(units.size())) - 1)]};
  };
}

Choice someOf(Choice choice) {
  return [=](const Cast& cast) {
    const Units units = choice(cast);
    Units taken;
    for (int round = 0; round < kCoinFlipRounds && taken.empty(); ++round) {
      for (Unit* unit : units) {
        if (cast.random(0, 1) == 0) taken.push_back(unit);
      }
    }
    return taken;
  };
}

}  // namespace tulvex::battle::script
