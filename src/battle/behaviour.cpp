/*
 * Moves everything on the field on by one step. A living unit picks a target and turns to it;
 * engage then walks it into reach, pushes it off a crowding ally, lets it act or backs it off. act
 * fires a ready special, or takes the next cycle entry once the attack interval has run out. A
 * running special holds the units, but leaving the wave goes on regardless. Shadows skip all this
 * and copy their master's place and scale.
 */
#include "battle/behaviour.h"

#include "battle/battle.h"
#include "battle/targeting.h"
#include "battle/vitals.h"

namespace tulvex::battle {
namespace {

constexpr double kMoveFactor = 0.06 * kMotionSizeMaster;
constexpr double kEntryHaste = 1.4;
constexpr double kExitSpeed = 2.25;
constexpr double kElbowRoom = 0.3 * kCharaWidth;
/// A unit that has overrun its target backs off toward its own edge, unless it is already this deep in its own half.
constexpr double kRetreatFromCentre = 20, kRetreatEdge = 140;
constexpr double kEnergyPerAction = 0.1;

Unit* chooseTarget(Field& field, const Unit& unit) {
  const Units& candidates = field.team(unit.foeSide());
  if (unit.line != Line::Back && !unit.checkAbn(StateKind::Confusion)) {
    // With d() 1 at x 100, a foe at 130 is ahead and one at 70 is not. If none is ahead, the
    // nearest one is taken after all.
    const auto isAhead = [&unit](const Unit& other) { return (other.x - unit.x) * unit.d() >= 0; };
    if (Unit* ahead = nearestOf(unit, candidates, isAhead)) return ahead;
  }
  return nearestOf(unit, candidates);
}

void move(Unit& unit, Point heading) {
  // A startXpos other than 0 marks a unit still coming in. It moves along x only and is not
  // clamped to the field, so it can start outside; reaching startXpos resets it to 0.
  const bool entering = unit.startXpos != 0;
  const double length = distance({}, heading);
  // A zero heading has no direction; {1, 0} avoids a division by zero.
  const Point along = length > 0 ? Point{heading.x / length, heading.y / length} : Point{1, 0};
  const double stride = unit.speed * kMoveFactor * unit.getCharaParams(Stat::animSpeed) * (entering ? kEntryHaste : 1);
  unit.x += along.x * stride;
  if (!entering) {
    unit.moveTo(withinField({unit.x, unit.y + along.y * stride}));
  } else if ((unit.x - unit.startXpos) * unit.d() >= 0) {
    unit.startXpos = 0;
  }
}

void walk(Unit& unit, Point heading) {
  unit.changeMotion(Motion::Walk);
  move(unit, heading);
}

/// The next entry of the unit's cycle; a skill that it is barred from becomes an attack.
Skill takeFromCycle(Unit& unit) {
  if (unit.startCycle.empty()) unit.looping = true;
  const Cycle& cycle = unit.looping ? unit.loopCycle : unit.startCycle;
  const int code = cycle.empty() ? 0 : cycle[unit.cycleIndex];
  // A startCycle of {1, 2} gives an attack, then skill 1, then hands over to loopCycle at index 0,
  // which repeats. With an empty cycle the index stays 0 and the unit attacks.
  if (++unit.cycleIndex >= cycle.size()) {
    unit.cycleIndex = 0;
    unit.looping = true;
  }
  const Skill skill = code == 2 ? Skill::Skill1 : code == 3 ? Skill::Skill2 : Skill::Attack;
  return unit.isBarredFrom(skill) ? Skill::Attack : skill;
}

// Enemies need no order; the player's own units fire by themselves only in auto mode, when
// confused or as guests.
bool firesByItself(const Battle& battle, const Unit& unit) {
  const bool ready = unit.special && unit.specialFlag && unit.energy >= unit.maxenergy;
  return ready && !unit.isBarredFrom(Skill::Special) &&
         (unit.type == Side::Enemy || battle.autoFlag || unit.checkAbn(StateKind::Confusion) || unit.isGuest());
}

void act(Battle& battle, Unit& unit) {
  iconFlashCheck(battle, unit);
  // Checked before the interval, so a ready special does not wait for it.
  if (firesByItself(battle, unit)) {
    battle.specials.activeSkillFunc(unit);
    return;
  }
  if (unit.atkInterval > 0) return unit.changeMotion(Motion::Idle);
  const Skill skill = takeFromCycle(unit);
  // The attack itself can be barred. The entry is then used up, but the interval is not restarted,
  // so the next free step tries again.
  if (unit.isBarredFrom(skill)) return unit.changeMotion(Motion::Idle);
  unit.atkInterval = unit.maxatkInterval;
  // With a maxenergy of 1000, each action queues 100.
  battle.queues.addEN(unit, unit.maxenergy * kEnergyPerAction);
  unit.perform(skill, [](Unit& done) { done.actionMotion = false; });
  if (skill != Skill::Attack) battle.hitEffects.skillEffect(unit);
}

const Unit* crowdingAlly(Field& field, const Unit& unit) {
  // The unit with index 1 and clones hold their ground; the others give way.
  if (unit.index == 1 || unit.isClone()) return nullptr;
  const Unit* ally = nearestOf(unit, field.team(unit.type), [](const Unit& other) { return !other.isClone(); });
  return ally && distance(ally->position(), unit.position()) <= kElbowRoom ? ally : nullptr;
}

void engage(Battle& battle, Unit& unit, Unit& target) {
  unit.attackTarget = &target;
  const double gap = gapTo(unit, target);
  const bool outside = unit.x < kFieldMinX || unit.x > kFieldMaxX;
  // Entering the field comes first, even with the target already in reach.
  if (outside || unit.startXpos != 0 || !isWithinReach(unit, target, unit.range)) {
    walk(unit, {gap, target.y - unit.y});
  } else if (unit.checkAbn(StateKind::Confusion)) {
    act(battle, unit);
  } else if (const Unit* ally = crowdingAlly(battle.field, unit)) {
    move(unit, {unit.x - ally->x, unit.y - ally->y});
  } else if (gap * unit.cd() >= 0) {
    act(battle, unit);
  } else if ((unit.x - kCentreX) * unit.d() >= -kRetreatFromCentre) {
    // With d() 1, a unit no more than 20 left of the centre, or beyond it, heads for 140 left of
    // it and away from the target's row. One further back keeps its place.
    walk(unit, {kCentreX - kRetreatEdge * unit.d() - unit.x, unit.y - target.y});
  }
}

void leaveWave(Battle& battle, Unit& unit) {
  battle.states.endAll(unit);
  unit.removeSkillEffect();
  unit.changeMotion(Motion::Walk);
  // x grows whatever the unit's side, and without a clamp, so that it can walk off the field.
  unit.x += kExitSpeed * unit.getCharaParams(Stat::animSpeed);
  unit.img->xScale = unit.figureSize();
}

void stepUnit(Battle& battle, Unit& unit, bool held) {
  const bool stopped = unit.checkAbn(StateKind::Stop);
  if (!stopped && unit.hasSettled()) unit.actionMotion = false;
  // Comes before the check for Stop, so that stopped units leave with the rest.
  if (battle.waves.waveExitFlag()) return leaveWave(battle, unit);
  if (stopped || unit.actionMotion || held || !battle.specials.checkSpecialMoving()) return;

  // Falls only in steps where the unit is free: an interval of 60 at animSpeed 1.5 takes 40 of
  // them.
  unit.atkInterval = std::max(unit.atkInterval - unit.getCharaParams(Stat::animSpeed), 0.0);
  Unit* target = chooseTarget(battle.field, unit);
  if (target) unit.direction = (target->x - unit.x) * unit.d() > 0 ? 1 : -1;
  if (battle.mode != Mode::Posing && battle.mode != Mode::Mourning) {
    target ? engage(battle, unit, *target) : unit.changeMotion(Motion::Idle);
  }
  if (target) unit.img->xScale = unit.figureSize() * unit.cd();
}

void followMaster(Unit& shadow) {
  const Unit& master = *shadow.master;
  shadow.moveTo({master.x + shadow.offset.x, master.y + shadow.offset.y});
  shadow.img.scaled(master.img->xScale, master.img->yScale);
}

}  // namespace

void charaLoopFunc(Battle& battle) {
  // Read once, so a special that starts midway does not keep later units' states from running down
  // in this step.
  const bool held = battle.specials.isSpecialRunning();
  for (FieldObject* object : battle.field.objects()) {
    if (!object->live()) continue;
    if (Sprite* projectile = asProjectile(object)) battle.projectiles.step(*projectile);
    Unit* unit = asUnit(object);
    if (!unit) continue;
    if (unit->clonType == ClonType::Shadow) {
      followMaster(*unit);
    } else if (unit->aliveFlag) {
      stepUnit(battle, *unit, held);
    }
    if (battle.mode == Mode::Fighting && !held) battle.states.tick(*unit);
    unit->stepGauges();
  }
  battle.field.sortByDepth();
}

}  // namespace tulvex::battle
