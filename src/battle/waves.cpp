/*
 * Runs the cycle of a wave: waveStartFunc clears the field, brings in both teams and starts the
 * fight after a delay; onCleared waits for the player or rests the heroes and ends the wave;
 * nextWaveFunc fades over to the next waveStartFunc. Hit points and energy cross from one wave to
 * the next in carried_, because the units themselves are made anew from their records.
 * waveExitFlag_ and awaitsPlayer_ link requestExit with the next call of onCleared.
 */
#include "battle/waves.h"

#include "battle/battle.h"
#include "battle/death.h"
#include "battle/formation.h"
#include "battle/view/dragon_scene.h"
#include "battle/view/soul_row.h"
#include "battle/vitals.h"
#include "ui/motions.h"
#include "ui/windows.h"

namespace tulvex::battle {
namespace {

constexpr double kStartDelay = 250, kCoverTime = 200;
constexpr double kExitX = 360;
constexpr double kRuleStateTime = 100000;
constexpr int kStoryWave = 3, kHealerNo = 10022;
/// For rules 1 to 4.
constexpr std::array kRuleStates{StateKind::PhysicsDisabled, StateKind::MagicDisabled, StateKind::MaleDisabled,
                                 StateKind::FemaleDisabled};

// The storyBoss flag does what the larger numbers can't: hpUpdateResultFunc then keeps the unit at
// 1 hit point or more.
void makeUnbeatable(Unit& boss) {
  for (const Stat stat : {Stat::atk, Stat::def, Stat::mr}) boss[stat] *= 100;
  boss.hp *= 10;
  boss.maxhp *= 10;
  boss.ac = boss.maxac = 10;
  boss.storyBoss = true;
}

// For units that enter with no hit points. They are hidden before the death is handled.
void removeIfDown(Battle& battle, Unit& unit) {
  if (unit.hp > 0) return;
  unit.isVisible = false;
  charaDeadFunc(battle, unit, true);
}

}  // namespace

int Waves::maxwave() const { return static_cast<int>(battle_.setup.lineup.enemyList.size()); }

void Waves::clearField() {
  battle_.queues.clear();
  battle_.tweens.clear();
  battle_.specials.clear();
  battle_.faces.clear();
  battle_.field.clear();
  const Layers& layers = battle_.layers;
  for (const auto& layer : {layers.bgGroup, layers.gaugeGroup, layers.frontEffectGroup, layers.soulGroup})
    layer->clear();
  // A wave may begin with the interface switched off, so the alpha is set here again for each
  // wave.
  if (!battle_.setup.uiVisible) layers.uiGroup->alpha = layers.pauseButtonGroup->alpha = 0;
}

// Needs a further wave in the lineup: wave_ counts from 1 and is raised here, then used less one
// as the index into enemyList.
void Waves::waveStartFunc() {
  const FightSetup& setup = battle_.setup;
  battle_.mode = Mode::SetUp;
  ++wave_;
  waveExitFlag_ = false;
  clearField();
  tell(battle_.events.onWaveSetup, wave_);
  battle_.limelight.layShade();
  battle_.loot.startWave();
  battle_.outcome.startClock();

  const bool storyWave = wave_ == kStoryWave && (setup.rules == kRulesStoryDefeat || setup.rules == kRulesDragon);
  const auto& enemies = setup.lineup.enemyList[static_cast<size_t>(wave_ - 1)];
  for (const CharaParams& record : setup.lineup.playerList) addHero(record);
  // Compares addresses, so just the first record of the wave becomes the boss, even if another
  // record holds equal values.
  for (const CharaParams& record : enemies) addEnemy(record, storyWave && &record == &enemies.front());
  formUp(battle_.field.team(Side::Enemy));
  formUp(battle_.field.team(Side::Player));
  // The faces come after both teams are complete, and the soul row after the faces, because its
  // sparks aim at their positions.
  battle_.faces.build();
  showSoulRow(battle_);

  if (storyWave && setup.rules == kRulesDragon) stopHeroesSoon(battle_);
  tell(battle_.events.onWaveFormed, wave_);
  battle_.clock.restart();
  // Tweens made during the setup stand still until the delay has passed and the mode turns to
  // Fighting.
  battle_.setTweensPaused(true);
  battle_.after(kStartDelay, [this] {
    battle_.mode = Mode::Fighting;
    battle_.setTweensPaused(false);
    tell(battle_.events.onWaveStart);
  });
}

Unit& Waves::enter(Side side, const CharaParams& record) {
  Unit& unit = battle_.field.makeChara(side, record);
  // A clone points to the record of its original. The unit keeps a bare pointer, so the lineup
  // must outlive it.
  unit.paramSource = record.cloneBase ? record.cloneBase.get() : &record;
  battle_.faces.add(unit);
  return unit;
}

void Waves::addHero(const CharaParams& record) {
  Unit& hero = enter(Side::Player, record);
  if (wave_ > 1) {
    // A hero without an entry in carried_ gets a new one with zero hit points and is removed just
    // below. That is how a hero who did not reach the rest stays out of later waves.
    hero.hp = carried_[hero.index].hp;
    hero.energy = carried_[hero.index].energy;
    removeIfDown(battle_, hero);
  } else if (battle_.setup.rules == kRulesHealerHint && hero.no != kHealerNo) {
    hero.hp /= 2;
  }
}

void Waves::addEnemy(const CharaParams& record, bool storyBoss) {
  Unit& enemy = enter(Side::Enemy, record);
  if (storyBoss) makeUnbeatable(enemy);
  // Rule 2, for example, takes kRuleStates[1], MagicDisabled. Rules outside 1 to 4 add no state.
  if (const int rules = battle_.setup.rules; rules >= 1 && rules <= std::ssize(kRuleStates)) {
    battle_.states.give(enemy, kRuleStates[static_cast<size_t>(rules - 1)], kRuleStateTime);
  }
  battle_.states.give(enemy, enemy.resist, kRuleStateTime);
  removeIfDown(battle_, enemy);
}

void Waves::showArrow(bool shown) {
  // Tells the listeners about a change only, since onCleared calls this in each step while the
  // wave lies won.
  if (std::exchange(awaitsPlayer_, shown) != shown) tell(battle_.events.onNextMove, shown);
}

void Waves::requestExit() {
  if (!awaitsPlayer_) return;
  // Set before the arrow goes, so that the next onCleared does not show it again but moves on.
  waveExitFlag_ = true;
  showArrow(false);
}

void Waves::onCleared() {
  battle_.field.clearAway();
  showArrow(!waveExitFlag_ && !battle_.autoFlag);
  if (awaitsPlayer_) return;
  waveExitFlag_ = true;
  battle_.loot.collectAllChestsFunc();
  // Emptied before the survivors write their values, so that no entry of an earlier wave is left
  // to bring back a fallen hero.
  carried_.clear();
  for (Unit* unit : Units(battle_.field.team(Side::Player))) {
    // Clones are not carried over: they fade out here and get no rest.
    if (unit->isClone()) {
      unit->aliveFlag = false;
      fadeOut(battle_, *unit);
    } else {
      rest(*unit);
    }
  }
  battle_.endWave([this] { battle_.mode = Mode::Leaving; });
}

void Waves::rest(Unit& hero) {
  constexpr double kAtLeast = 5, kEnergyCap = 200;
  const double heal = hero.hpRecover + kAtLeast;
  hpUpdateResultFunc(battle_, hero, heal);
  battle_.popups.numEffFunc(hero, {heal});
  // The cap holds for the first term alone. With energyRecoverPlus 250 and energyRecover 55 the
  // gain is 200 + 17 + 5 = 222. The popup shows this sum even where the gauge takes less.
  const double energy = std::min(std::ceil(hero.getCharaParams(Stat::energyRecoverPlus)), kEnergyCap) +
                        std::ceil(hero.getCharaParams(Stat::energyRecover) * 0.3) + kAtLeast;
  addENResultFunc(battle_, hero, energy);
  battle_.popups.numEffFunc(hero, {energy, PopupCase::Energy});
  // Stored after both gains, so the next wave starts with the rested values.
  carried_[hero.index] = {hero.hp, hero.energy};
  battle_.specials.breakOff(hero);
  hero.actionMotion = false;
  // Must follow hpUpdateResultFunc, which makes the gauge of a living hero visible.
  hero.HPgauge->alpha = 0;
}

void Waves::nextWaveFunc() {
  const auto onScreen = [](const Unit* hero) { return hero->aliveFlag && hero->x <= kExitX; };
  // Heroes that are not alive don't hold up the change; with nobody left on the screen it goes
  // ahead.
  if (std::ranges::any_of(battle_.field.team(Side::Player), onScreen)) return;
  battle_.mode = Mode::Waiting;
  const Ref<Shape> cover = makeCover(battle_.overlay, kBlack).withAlpha(0);
  // The next wave is built while the cover is opaque, then the cover takes another 200 ms to fade.
  cover->to({.time = kCoverTime, .alpha = 1, .tag = kBattleTag, .onComplete = [this, cover] {
               waveStartFunc();
               tweenAway(cover, {.time = kCoverTime, .alpha = 0, .tag = kBattleTag});
             }});
}

}  // namespace tulvex::battle
