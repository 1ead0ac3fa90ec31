/*
 * Puts timed states on units, works their effects each step and undoes them at the end. The giving
 * methods check accepts, change the unit's motion, colour or barrier where the state calls for it,
 * and hand it to store, which turns milliseconds into steps. From then on tick counts it down and
 * passes it to finish, as endAll does for all at once. A knock-back leaves no state behind.
 */
#include "battle/states.h"

#include "battle/battle.h"
#include "battle/damage.h"
#include "battle/targeting.h"
#include "battle/view/state_icons.h"

namespace tulvex::battle {
namespace {

constexpr double kKnockBackMinX = 5, kKnockBackMaxX = 315;
constexpr double kAuraWidth = 240;
constexpr double kDrainFloor = 0.1;
constexpr double kInterceptDelay = 10;

constexpr std::pair<std::string_view, StateKind> kNamedStates[] = {{"confusion", StateKind::Confusion},
                                                                   {"skillIntercept", StateKind::SkillIntercept},
                                                                   {"magicIntercept", StateKind::MagicIntercept},
                                                                   {"invincible", StateKind::Invincible},
                                                                   {"physicsDisabled", StateKind::PhysicsDisabled},
                                                                   {"magicDisabled", StateKind::MagicDisabled},
                                                                   {"maleDisabled", StateKind::MaleDisabled},
                                                                   {"femaleDisabled", StateKind::FemaleDisabled}};

bool burns(StateKind kind) {
  return kind == StateKind::Fire || kind == StateKind::AroundFire || kind == StateKind::HpDecrease;
}

// A skill intercept breaks off both skills and the special; a magic intercept breaks off only a
// skill of magic type, not the special.
bool breaksOff(StateKind kind, const Unit& unit) {
  const auto casts = [&](Motion motion, Skill skill) {
    return unit.plays(motion) && (kind == StateKind::SkillIntercept || unit.skill(skill).type == DamageType::Magic);
  };
  if (kind != StateKind::SkillIntercept && kind != StateKind::MagicIntercept) return false;
  return casts(Motion::Skill1, Skill::Skill1) || casts(Motion::Skill2, Skill::Skill2) ||
         (kind == StateKind::SkillIntercept && unit.plays(Motion::ASkill));
}

}  // namespace

bool States::accepts(const Unit& unit) const {
  return unit.aliveFlag && !unit.noDamage && (battle_.mode == Mode::SetUp || battle_.mode == Mode::Fighting);
}

void States::store(Unit& unit, AbnormalState state) {
  state.time *= kStepsPerMs;
  state.effect = showStateIcon(unit, state, battle_.tweens);
  // States other than buffs and debuffs keep the default stat, so this finds them by kind alone. A
  // held state is overwritten in its place, and its icon has to be deleted first or it would stay
  // on show.
  if (AbnormalState* held = unit.findState(state.kind, state.stat)) {
    del(held->effect);
    *held = std::move(state);
  } else {
    unit.abn.push_back(std::move(state));
  }
  layOutStateIcons(unit);
}

void States::give(Unit& unit, StateKind kind, double time) {
  if (!accepts(unit) || unit.checkAbn(kind)) return;
  store(unit, {kind, time});
  if (!breaksOff(kind, unit)) return;
  // The unit may die within the delay, so aliveFlag is asked again. Hold::Never lets the flinch
  // come even while a special holds the field.
  battle_.tweens.delay(unit, kInterceptDelay, Hold::Never, [this, &unit] {
    if (unit.aliveFlag) flinch(battle_, unit);
  });
}

void States::give(Unit& unit, std::string_view name, double time) {
  // A stop also halts the figure, so it goes through its own method and is not in the table. A
  // name found in neither place does nothing.
  if (name == "stop") stop(unit, StopType::Plain, time);
  for (const auto& [known, kind] : kNamedStates) {
    if (name == known) give(unit, kind, time);
  }
}

// A power of 0 counts as a buff. A held buff of 20 refuses one of 10 but gives way to another 20,
// which restarts the time.
void States::buff(Unit& unit, Stat stat, double power, double time) {
  const StateKind kind = power >= 0 ? StateKind::Buff : StateKind::Debuff;
  const AbnormalState* held = unit.findState(kind, stat);
  if (accepts(unit) && !(held && held->power > power)) store(unit, {kind, time, stat, power});
}

void States::stop(Unit& unit, StopType type, double time) {
  if (!accepts(unit) || unit.checkAbn(StateKind::Stop)) return;
  battle_.specials.breakOff(unit);
  if (type == StopType::Stun) {
    unit.changeMotion(Motion::Damage);
  } else {
    unit.motionPlayFlag = false;
  }
  if (type == StopType::Freeze) unit.setEffect(Effect::duotone({0.6, 0.7, 1, 1}, {1, 1, 1, 1}));
  store(unit, {.kind = StateKind::Stop, .time = time, .stopType = type});
}

void States::throwOff(Unit& unit) {
  battle_.specials.breakOff(unit);
  unit.changeMotion(Motion::Damage);
  // Set last, because breakOff can clear it through specialEndFunc.
  unit.actionMotion = true;
}

void States::knockBack(Unit& unit, double power, double time) {
  if (!accepts(unit)) return;
  throwOff(unit);
  // From x 300 a push of 50 lands at 315, not 350.
  const double landing = std::clamp(unit.x + power, kKnockBackMinX, kKnockBackMaxX);
  battle_.tweens.ownTransSet(unit, {.time = time, .changes = {{kX, landing}}});
}

void States::launch(Unit& unit, double power, double time) {
  if (!accepts(unit) || unit.checkAbn(StateKind::Launch)) return;
  throwOff(unit);
  // Only the image moves, out in the first half of the time and back in the second, so the unit's
  // own y is untouched.
  const Action fall = [this, &unit, time] {
    battle_.tweens.ownTransSet(*unit.img, {.time = time / 2, .changes = {{kY, 0}}});
  };
  battle_.tweens.ownTransSet(*unit.img, {.time = time / 2, .changes = {{kY, power}}, .onComplete = fall});
  store(unit, {StateKind::Launch, time});
}

void States::continuedDamage(Unit& unit, StateKind kind, double par, double time) {
  if (!accepts(unit) || unit.checkAbn(kind) || time <= 0) return;
  if (kind != StateKind::HpDecrease) unit.setEffect(Effect::monotone(1, 0.3, 0, 0.6));
  // Percent and milliseconds become a share for each step: 20 percent over 5000 ms gives 0.2 / (5
  // * kStepsPerSecond). The check above keeps a time of 0 from dividing here.
  store(unit, {.kind = kind, .time = time, .par = par / time / kStepsPerSecond * 10});
}

// A broken barrier can leave its state running. Store then overwrites that state, so the old time
// cannot end the new barrier early.
void States::magicAbsorption(Unit& unit, double points, DamageType type, Absorption absorption, double time) {
  if (!accepts(unit) || unit.barrier > 0) return;
  unit.barrier = unit.maxbarrier = points;
  unit.barrierType = type;
  unit.barrierAbsorption = absorption;
  store(unit, {StateKind::MagicAbsorption, time});
}

void States::burn(Unit& unit, AbnormalState& state) {
  // An aura burns the foes around the unit, not the unit itself.
  const std::vector<Unit*> victims = state.kind == StateKind::AroundFire
                                         ? unitsAround(unit.position(), kAuraWidth, battle_.field.team(unit.foeSide()))
                                         : std::vector{&unit};
  for (Unit* victim : victims) {
    const double damage = victim->maxhp * state.par;
    // A burn that would bring hp to 0 or below is left out whole: at 5 hp, a damage of 5 does
    // nothing.
    if (victim->hp - damage > 0) battle_.queues.hpUpdateFunc(*victim, -damage);
  }
  const bool spent = unit.hp <= unit.maxhp * kDrainFloor || !unit.plays(Motion::ASkill);
  // HpDecrease lasts only while the special's motion plays and hp is above a tenth of maxhp. With
  // the time at 0, the countdown in tick ends it in the same step.
  if (state.kind == StateKind::HpDecrease && spent) state.time = 0;
}

void States::tick(Unit& unit) {
  for (size_t i = 0; i < unit.abn.size();) {
    AbnormalState& state = unit.abn[i];
    if (burns(state.kind)) burn(unit, state);
    // A time of 2.5 steps runs through 1.5, 0.5 and -0.5, and so ends in the third tick.
    if (--state.time > 0) {
      ++i;
      continue;
    }
    // Moved out and erased first, since finish lays out the icons of the states that remain. The
    // next state slides into index i, so i stays.
    AbnormalState ended = std::move(state);
    unit.abn.erase(unit.abn.begin() + static_cast<std::ptrdiff_t>(i));
    finish(unit, std::move(ended));
  }
}

void States::endAll(Unit& unit) {
  for (AbnormalState& state : std::exchange(unit.abn, {})) finish(unit, std::move(state));
}

void States::finish(Unit& unit, AbnormalState state) {
  del(state.effect);
  layOutStateIcons(unit);
  if (burns(state.kind)) unit.defEff();
  if (state.kind == StateKind::MagicAbsorption) {
    unit.barrier = unit.maxbarrier = 0;
    unit.barrierType = DamageType::None;
    unit.barrierAbsorption = Absorption::Nothing;
  }
  if (state.kind != StateKind::Stop) return;
  unit.motionPlayFlag = true;
  unit.actionMotion = false;
  // A stunned unit was put in its damage motion and only returns to idle. A halted one sheds its
  // tint and remembered motion, then flinches.
  if (state.stopType == StopType::Stun) return unit.changeMotion(Motion::Idle);
  unit.defEff();
  unit.forgetMotion();
  flinch(battle_, unit);
}

}  // namespace tulvex::battle
