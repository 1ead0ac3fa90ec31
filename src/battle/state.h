#pragma once

#include "battle/record.h"
#include "platform/node.h"

namespace tulvex::battle {

// clang-format off
enum class StateKind {
  Buff, Debuff, Stop, Launch,
  Fire, AroundFire, HpDecrease,  // damage over time
  MagicAbsorption, Confusion, SkillIntercept, MagicIntercept,
  Invincible, PhysicsDisabled, MagicDisabled, MaleDisabled, FemaleDisabled,
};
// clang-format on

/// What a barrier makes of the damage it absorbs.
enum class Absorption { Nothing, Energy };

/// Plain halts the figure as Freeze does, without showing why.
enum class StopType { Plain, Stun, Freeze };

/// A timed state of a unit. A unit holds one of each kind, and of buffs and debuffs one for each stat.
struct AbnormalState {
  StateKind kind;
  double time;  ///< Fighting steps left.
  Stat stat = Stat::STR;
  double power = 0;  ///< Added to the stat.
  double par = 0;    ///< The share of maxhp that burns each step.
  StopType stopType = StopType::Plain;
  Ref<Node> effect;
};

}  // namespace tulvex::battle
