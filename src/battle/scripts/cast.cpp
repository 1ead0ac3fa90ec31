/*
 * Reads numbers for scripts and joins acts into lists. A Cast holds pointers, so a copy kept by a
 * delay or a shot reads the caster's stats and skill as they are at that later moment. The Value
 * functions wrap such reads, so they can be set in a table before any cast exists.
 */
#include "battle/scripts/cast.h"

#include <cmath>

#include "battle/battle.h"

namespace tulvex::battle::script {

Cast Cast::about(std::vector<Unit*> units) const {
  Cast copy = *this;
  copy.subjects = std::move(units);
  return copy;
}

int Cast::cd() const { return caster->cd(); }
double Cast::stat(Stat stat) const { return caster->getCharaParams(stat); }
double Cast::power(int k) const { return caster->skill(action).power(k); }

// Bounds are rounded towards minus infinity, so -1.5 becomes -2 and 2.7 becomes 2.
int Cast::random(double low, double high) const {
  return battle->random.battleRandom(static_cast<int>(std::floor(low)), static_cast<int>(std::floor(high)));
}

// One const cast goes to all the acts in order, and an empty act among them is skipped.
Act::Act(std::initializer_list<Act> acts)
    : run_([acts = std::vector(acts)](const Cast& cast) {
        for (const Act& act : acts) act(cast);
      }) {}

Value operator*(Value value, double factor) {
  return [=](const Cast& cast) { return value(cast) * factor; };
}
Value power(int k) {
  return [=](const Cast& cast) { return cast.power(k); };
}
Value power(Skill skill, int k) {
  return [=](const Cast& cast) { return cast.caster->skill(skill).power(k); };
}
Value skillLevel() {
  return [](const Cast& cast) { return cast.caster->skill(cast.action).lv; };
}
Value casterLevel() {
  return [](const Cast& cast) { return static_cast<double>(cast.caster->lv.value_or(0)); };
}
Value facing(double amount) {
  return [=](const Cast& cast) { return amount * cast.cd(); };
}
Value bySide(double amount) {
  return [=](const Cast& cast) { return amount * cast.caster->d(); };
}

const Script& Scripts::of(Skill action) const {
  switch (action) {
    case Skill::Attack: return attack;
    case Skill::Special: return special;
    case Skill::Skill1: return skill1;
    case Skill::Skill2: break;
  }
  return skill2;
}

}  // namespace tulvex::battle::script
