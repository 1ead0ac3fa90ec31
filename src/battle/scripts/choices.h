#pragma once

#include "battle/scripts/cast.h"

// The words that choose whom a script acts on. Confusion swaps foes and allies in all of them.
namespace tulvex::battle::script {

using Units = std::vector<Unit*>;
using Choice = std::function<Units(const Cast&)>;

/// Runs the act once on all the chosen units, unless there are none.
Act on(Choice choice, Act act);
/// Runs the act for one subject after the other.
Act each(Act act);
Act onEach(Choice choice, Act act);
/// Runs the act when a roll on the subject passes. It always passes on a unit no higher than the skill's level.
Act chance(Value percent, Act act);
Act chance(Value percent, Skill levelOf, Act act);
/// Runs the act for a subject of that element, and the other act for the rest.
Act byElement(int element, Act act, Act otherwise);

Units self(const Cast& cast);
/// The cue's target while it lives, else the nearest foe, which becomes the caster's target.
Units target(const Cast& cast);
/// The cue's target, dead or alive.
Units givenTarget(const Cast& cast);
Units foes(const Cast& cast);
/// The caster is one of them.
Units allies(const Cast& cast);
Units foesInRange(const Cast& cast);
Units foesInWideRange(const Cast& cast);
Units foesAround(const Cast& cast);
Units maleFoes(const Cast& cast);
Units femaleFoes(const Cast& cast);
Units flyingFoes(const Cast& cast);
Units groundFoes(const Cast& cast);
Units weakestAlly(const Cast& cast);
Units livingClones(const Cast& cast);
/// The foe farthest ahead, which stands in the foes' rear line.
Units frontFoe(const Cast& cast);
Units twoFrontAllies(const Cast& cast);

Choice oneOf(Choice choice);
/// A coin is flipped for each unit, and again for all while nobody is taken.
Choice someOf(Choice choice);

}  // namespace tulvex::battle::script
