/*
 * Takes a unit out of play in a fixed order: its flag, the team lists, its skill and states, its
 * clones, then the booking and the death motion. An ordinary fallen unit lies for a while, fades,
 * and is marked fadedOut for the next rebuild of the lists.
 */
#include "battle/death.h"

#include "battle/battle.h"

namespace tulvex::battle {
namespace {

constexpr double kLyingTime = 1500, kFadeTime = 500;
constexpr double kStoryFallDistance = 80, kStoryFallTime = 200;

void book(Battle& battle, const Unit& unit) {
  if (unit.type == Side::Player) {
    --battle.tally.clearGrade;
    return;
  }
  ++battle.tally.killCount[unit.masterNo];
  battle.loot.dropChestFunc(unit.position(), unit.drop);
  battle.loot.addGold(unit.gold);
}

void collapse(Battle& battle, Unit& unit) {
  unit.fadeShadow();
  unit.changeMotion(Motion::Die, [&battle](Unit& fallen) {
    battle.tweens.delay(fallen, fallen.ownTime(kLyingTime), Hold::IfRunning, [&] { fadeOut(battle, fallen); });
  });
}

}  // namespace

void charaDeadFunc(Battle& battle, Unit& unit, bool silent) {
  // Cleared first, so that the rebuild drops the unit and a call of deadFunc on it does nothing.
  unit.aliveFlag = false;
  battle.field.refreshTeamList();
  if (!silent) battle.hitEffects.burst(unit);
  battle.specials.breakOff(unit);
  battle.states.endAll(unit);
  unit.actionMotion = true;
  for (Unit* clone : unit.clonPointa) deadFunc(battle, *clone);
  unit.fadeMark();
  // A clone leaves here: it costs no grade, drops nothing and skips the lying time.
  if (unit.isClone()) {
    unit.changeMotion(Motion::Damage, Unit::stay);
    return fadeOut(battle, unit);
  }

  book(battle, unit);
  unit.defEff();
  if (unit.type == Side::Player && battle.setup.rules == kRulesDragon) {
    // The hero slides 80 points towards smaller x and stays lying, since this branch never reaches
    // fadeOut.
    battle.tweens.ownTransSet(unit, {kStoryFallTime, {{kX, unit.x - kStoryFallDistance}}, Hold::IfRunning});
    return unit.changeMotion(Motion::Die, Unit::stay);
  }
  collapse(battle, unit);
  if (!silent) battle.sounds.deathCry(unit);
}

void deadFunc(Battle& battle, Unit& clone) {
  if (clone.aliveFlag) charaDeadFunc(battle, clone, true);
}

void fadeOut(Battle& battle, Unit& unit) {
  battle.tweens.ownTransSet(unit, {unit.ownTime(kFadeTime), {{kAlpha, 0}}, Hold::IfRunning, [&unit] {
                                     unit.alpha = 0;
                                     unit.fadedOut = true;
                                   }});
}

}  // namespace tulvex::battle
