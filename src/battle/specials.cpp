/*
 * Fires a unit's special, lets other ready units join in, and gives the field back once no special
 * holds it. activeSkillFunc lists the caster before its motion starts; the end of that motion, or
 * breakOff, leads to specialEndFunc, which strikes it off. That list decides whether the field is
 * held.
 */
#include "battle/specials.h"

#include "battle/battle.h"
#include "core/sound.h"

namespace tulvex::battle {
namespace {

constexpr double kMusicDuring = 0.3;

}  // namespace

bool Specials::holdsField(const Unit& unit) const { return unit.type == Side::Player || battle_.setup.pvpFlag; }
bool Specials::isRunning(const Unit& unit) const { return std::ranges::count(runningSpecials_, &unit) > 0; }

bool Specials::isSpecialRunning() const {
  return std::ranges::any_of(runningSpecials_, [this](const Unit* unit) { return holdsField(*unit); });
}

bool Specials::canFire(const Unit& unit) const {
  return battle_.mode == Mode::Fighting && !battle_.waves.awaitsPlayer() && unit.aliveFlag && unit.hp > 0 &&
         unit.specialFlag && unit.energy >= unit.maxenergy && !isRunning(unit) && !unit.isBarredFrom(Skill::Special) &&
         !unit.checkAbn(StateKind::Stop) && !unit.plays(Motion::ASkill);
}

bool Specials::activeSkillFunc(Unit& unit) {
  if (!canFire(unit)) return false;
  Music& bgm = battle_.services.bgm;
  bgm.volchange(bgm.volume * kMusicDuring);
  battle_.sounds.se("common/askill");
  // Spent before chain runs, so the nested calls of activeSkillFunc find this unit not ready and
  // the recursion ends.
  unit.energy = 0;
  unit.specialFlag = false;

  if (holdsField(unit)) {
    // Asked before this unit joins the list, so only the first of several overlapping holders
    // stops and dims the field.
    if (!isSpecialRunning()) {
      battle_.field.setHeld(true);
      battle_.limelight.dim(unit.type);
    }
    battle_.limelight.light(unit);
  }
  runningSpecials_.push_back(&unit);
  unit.perform(Skill::Special, [this](Unit& caster) {
    specialEndFunc(caster);
    caster.changeMotion(Motion::Idle);
  });
  battle_.limelight.cutIn(unit, holdsField(unit));

  if (battle_.autoFlag) chain(Side::Player);
  if (unit.type == Side::Enemy || battle_.setup.pvpFlag) chain(Side::Enemy);
  return true;
}

void Specials::chain(Side side) {
  for (Unit* unit : Units(battle_.field.team(side))) {
    if (unit->special && unit->specialFlag && !unit->actionMotion) activeSkillFunc(*unit);
  }
}

void Specials::specialEndFunc(Unit& unit) {
  std::erase(runningSpecials_, &unit);
  unit.actionMotion = false;
  // While another holder is listed, field and music stay as they are. After the last one, casters
  // that hold nothing are dropped from the list too.
  if (isSpecialRunning()) return;
  runningSpecials_.clear();
  battle_.field.setHeld(false);
  battle_.limelight.restore();
  if (battle_.mode == Mode::Fighting) battle_.services.bgm.volchange(battle_.services.bgm.volume);
}

void Specials::breakOff(Unit& unit) {
  // Comes first, because specialEndFunc clears actionMotion.
  if (unit.actionMotion) unit.removeSkillEffect();
  if (isRunning(unit)) specialEndFunc(unit);
}

}  // namespace tulvex::battle
