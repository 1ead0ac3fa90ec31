/*
 * Drives one battle from outside: play turns elapsed time into steps, each of which may change the
 * mode, while the other calls test or set that mode, act on a hero or read the state. All of them
 * work on the one Battle that battle_ owns. Heroes are looked up through firstLiving, which reads
 * the team lists. The digest and the log of draws serve to compare a replay with its fight.
 */
#include "battle/fight.h"

#include <bit>

#include "battle/battle.h"
#include "battle/scripts/registry.h"
#include "battle/vitals.h"
#include "platform/stage.h"

namespace tulvex::battle {
namespace {

template <class Test>
Unit* firstLiving(Battle& battle, Side side, Test test) {
  const Units& team = battle.field.team(side);
  // The list runs from front to back, so among several matches the foremost wins. Clones are
  // passed over because, as copies of their master, they could match in its place.
  const auto found =
      std::ranges::find_if(team, [&](Unit* unit) { return unit->aliveFlag && !unit->isClone() && test(*unit); });
  return found == team.end() ? nullptr : *found;
}

Unit* findHero(Battle& battle, int no) {
  return firstLiving(battle, Side::Player, [no](const Unit& hero) { return hero.no == no; });
}

/// A hash over the exact bits of a row of numbers.
class Digest {
 public:
  template <class... Numbers>
  void add(Numbers... numbers) {
    (mix(std::bit_cast<uint64_t>(static_cast<double>(numbers))), ...);
  }
  [[nodiscard]] uint64_t value() const { return hash_; }

 private:
  // The rotation makes the order count: the same numbers added in another order give another hash.
  void mix(uint64_t bits) { hash_ = (std::rotl(hash_, 23) ^ bits) * 0x9e3779b97f4a7c15; }

  uint64_t hash_ = 0;
};

void addUnit(Digest& digest, const Unit& unit) {
  digest.add(unit.d(), unit.index, unit.x, unit.y, unit.direction, unit.hp, unit.energy, unit.barrier, unit.ac,
             unit.atkInterval, unit.cycleIndex, unit.actionMotion, unit.aliveFlag, unit.noDamage, unit.figure->frame(),
             unit.figure->nowAnim().value_or(Motion::Idle));
  for (const AbnormalState& state : unit.abn) digest.add(state.kind, state.stat, state.power, state.time);
}

}  // namespace

bool Fight::canFight(const Lineup& lineup) {
  const auto isFilled = [](const std::vector<CharaParams>& side) { return !side.empty(); };
  // all_of is true for an empty list, hence the separate test that there is a wave at all.
  return isFilled(lineup.playerList) && !lineup.enemyList.empty() && std::ranges::all_of(lineup.enemyList, isFilled);
}

Fight::Fight(FightSetup setup, const Layers& layers, FightServices services, FightEvents events)
    : battle_(std::make_unique<Battle>(std::move(setup), layers, std::move(services), std::move(events))) {}

// Defined here, where Battle is a complete type, as unique_ptr needs in order to delete it.
Fight::~Fight() = default;

void Fight::start() { battle_->waves.waveStartFunc(); }

void Fight::play() {
  Battle& battle = *battle_;
  battle.clock.mainLoopFunc(battle.overlay->stage().now() / 1000, [&battle] {
    const Mode before = battle.mode;
    battle.step();
    if (battle.mode == Mode::SetUp) return StepClock::After::DropDebt;
    // The step that plays out a decision, made in it or by a story just before it, is the last of its frame.
    const bool decided = battle.mode != before && (battle.mode == Mode::Posing || battle.mode == Mode::Mourning);
    return decided ? StepClock::After::EndFrame : StepClock::After::GoOn;
  });
  // Runs at most once a frame, however many steps the loop above made.
  if (battle.mode == Mode::Leaving) battle.waves.nextWaveFunc();
  battle.faces.update();
  battle.sounds.endFrame();
}

void Fight::restartTiming() { battle_->clock.restart(); }

bool Fight::pause() {
  // A special that holds the field pauses the tweens through the same switch, so with a pause on
  // top of it resume would release them too early.
  if (mode() != Mode::Fighting || battle_->specials.isSpecialRunning()) return false;
  battle_->mode = Mode::Paused;
  battle_->setTweensPaused(true);
  return true;
}

void Fight::resume() {
  if (mode() != Mode::Paused) return;
  battle_->mode = Mode::Fighting;
  battle_->setTweensPaused(false);
}

void Fight::setAuto(bool on) { battle_->autoFlag = on; }
void Fight::nextWave() { battle_->waves.requestExit(); }

void Fight::halt() {
  // With the mode no longer Paused, a later resume returns at once and cannot set the fight going
  // again.
  battle_->mode = Mode::Over;
  battle_->overlay->cancelTweens();
  battle_->field.setHeld(true);
}

void Fight::fillEnergy(int heroNo) {
  Unit* hero = findHero(*battle_, heroNo);
  if (!hero) return;
  addENResultFunc(*battle_, *hero, hero->maxenergy);
  hero->specialFlag = hero->special;
}

bool Fight::fireSpecial(int heroNo) {
  Unit* hero = findHero(*battle_, heroNo);
  return hero && battle_->specials.activeSkillFunc(*hero);
}

std::optional<Point> Fight::facePosition(int heroNo) const {
  const Unit* hero = findHero(*battle_, heroNo);
  return hero ? battle_->faces.positionOf(*hero) : std::nullopt;
}

std::optional<int> Fight::firstHero() const {
  const Unit* hero = firstLiving(*battle_, Side::Player, [](const Unit& unit) { return !unit.isGuest(); });
  return hero ? std::optional(hero->no) : std::nullopt;
}

void Fight::afterSteps(double ms, Action action) {
  battle_->tweens.delay(*battle_->overlay, ms, Hold::Never, std::move(action));
}

Mode Fight::mode() const { return battle_->mode; }
int Fight::wave() const { return battle_->waves.wave(); }
int Fight::maxwave() const { return battle_->waves.maxwave(); }
int Fight::timeLeft() const { return battle_->outcome.timeLeft(); }
bool Fight::autoFlag() const { return battle_->autoFlag; }
const Lineup& Fight::lineup() const { return battle_->setup.lineup; }
const Tally& Fight::tally() const { return battle_->tally; }
std::string Fight::randomLog() const { return battle_->random.logText(); }

Condition Fight::condition(Side side, std::string_view dataIndex) const {
  const Unit* unit = firstLiving(*battle_, side, [&](const Unit& other) { return other.dataIndex == dataIndex; });
  if (!unit) return {};
  const auto percent = [](double value, double max) {
    // Rounding up shows the smallest remainder: 1 of 3000 hit points gives 1, not 0. Values above
    // the maximum stop at 100.
    return static_cast<int>(std::ceil(std::clamp(value / max, 0.0, 1.0) * 100));
  };
  return {percent(unit->hp, unit->maxhp), percent(unit->energy, unit->maxenergy)};
}

uint64_t Fight::digest() const {
  Digest digest;
  // The number of draws goes in first, so two fights that drew unequally often differ even while
  // their fields look alike.
  digest.add(battle_->random.randomLog().size(), timeLeft());
  // Objects go in from front to back, so a different drawing order changes the hash too. Chests,
  // effects and sprites without a master are left out.
  for (FieldObject* object : battle_->field.objects()) {
    if (const Unit* unit = asUnit(object)) addUnit(digest, *unit);
    if (const Sprite* projectile = asProjectile(object))
      digest.add(projectile->x, projectile->y, projectile->flight.hp);
  }
  return digest.value();
}

}  // namespace tulvex::battle
