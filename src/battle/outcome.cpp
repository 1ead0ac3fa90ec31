/*
 * Decides when a battle ends and steers its mode from there to Mode::Over. A check in each
 * fighting step either counts the clock or calls win or lose; playOut then picks up the mode they
 * set and starts the poses or the mourning. A win books its ending at once, a loss when playOut
 * handles it, and both end in finishAfter, which reports the result.
 */
#include "battle/outcome.h"

#include "battle/battle.h"
#include "battle/view/dragon_scene.h"
#include "core/sound.h"
#include "ui/motions.h"
#include "ui/pictures.h"

namespace tulvex::battle {
namespace {

constexpr double kVictoryTime = 3000, kChestsTime = 2000, kDefeatTime = 5000;
constexpr int kMusicFadeFrames = 100;

// An empty team counts as down, and so does one in which just clones still stand.
bool isDown(const Units& team) {
  return std::ranges::none_of(team, [](const Unit* unit) { return unit->aliveFlag && !unit->isClone(); });
}

void showTimeUp(Parent parent) {
  const Ref<Image> picture = setImage(parent, "image/ui/result/TimesUP.png", kCentreX, 120).withAlpha(0);
  picture->to({.time = 500, .alpha = 1});
  tweenAway(picture, {.time = 500, .delay = 3500, .alpha = 0});
}

}  // namespace

void Outcome::startClock() {
  timeLeft_ = battle_.setup.timeLimit;
  tell(battle_.events.onTime, timeLeft_);
}

void Outcome::winCheckFunc() {
  const bool enemiesDown = isDown(battle_.field.team(Side::Enemy));
  if (enemiesDown || timeLeft_ <= 0 || isDown(battle_.field.team(Side::Player))) {
    // With iconPlayer set, running out of time while enemies stand is a loss. Without it the
    // result is turned round: fallen enemies mean lose, and a timeout or fallen heroes mean the
    // winning branch.
    if (enemiesDown != battle_.setup.iconPlayer) return lose();
    return battle_.waves.isLast() ? battle_.endWave([this] { win(); }) : battle_.waves.onCleared();
  }
  // While a special runs, the short circuit skips the increment, so the clock stands still and
  // keeps the part of the second already counted.
  if (battle_.specials.isSpecialRunning() || ++secondSteps_ < kStepsPerSecond) return;
  secondSteps_ = 0;
  tell(battle_.events.onTime, --timeLeft_);
}

void Outcome::win() {
  battle_.mode = Mode::Won;
  for (Unit* hero : battle_.field.team(Side::Player)) hero->HPgauge->alpha = 0;
  battle_.after(kChestsTime, [this] { battle_.loot.collectAllChestsFunc(); });
  finishAfter(kVictoryTime, true);
}

void Outcome::lose() {
  for (Unit* unit : battle_.field.everyone()) {
    unit->HPgauge->alpha = 0;
    unit->removeSkillEffect();
  }
  if (battle_.setup.rules == kRulesDragon) return playDragonScene(battle_);
  battle_.mode = Mode::Lost;
}

void Outcome::playOut() {
  if (battle_.mode == Mode::Won || battle_.mode == Mode::Lost) battle_.services.bgm.stop(kMusicFadeFrames);
  // Won becomes Posing within this call, but Posing stays, so winInitFunc runs again on later
  // calls and units that were still busy get their pose too. Lost is left at once for Mourning, so
  // its setup runs once.
  if (battle_.mode == Mode::Won) battle_.mode = Mode::Posing;
  if (battle_.mode == Mode::Posing) winInitFunc();
  if (battle_.mode == Mode::Lost) loseInitFunc();
}

void Outcome::winInitFunc() {
  for (Unit* unit : battle_.field.team(battle_.setup.iconPlayer ? Side::Player : Side::Enemy)) {
    if (!unit->actionMotion) unit->changeMotion(Motion::Victory, Unit::stay);
  }
}

void Outcome::loseInitFunc() {
  battle_.mode = Mode::Mourning;
  battle_.field.clearAway();
  if (timeLeft_ <= 0) {
    battle_.field.setHeld(true);
    showTimeUp(battle_.overlay);
  }
  finishAfter(kDefeatTime, false);
}

void Outcome::finishAfter(double ms, bool won) {
  // The callback holds a plain pointer to this object, which must outlive the wait.
  battle_.after(ms, [this, won] {
    battle_.mode = Mode::Over;
    battle_.field.setHeld(true);
    battle_.field.clearAway();
    tell(won ? battle_.events.onVictory : battle_.events.onDefeat);
  });
}

}  // namespace tulvex::battle
