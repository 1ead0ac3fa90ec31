#pragma once

#include <gmock/gmock.h>

#include "battle/battle.h"
#include "core/text.h"
#include "tools/fight_rig.h"

namespace tulvex::battle {

/// A fighter that stands still and does nothing by itself: atk 100, matk 200, no defence, too tough to stagger. Its
/// skills are magic, with the powers 10, 20 and 30, and their rolls always pass.
inline CharaParams dummy(int no = 10031) {
  CharaParams record{.no = no, .masterNo = no, .motionFile = no, .atb = kNoElement, .lv = 50, .hp = 10000};
  record.maxhp = record.hp;
  record.atk = 100;
  record.matk = 200;
  record.ac = 1000;
  record.range = 60;
  record.atkInterval = 1e6;
  record.special = false;
  record.skills.fill({.powers = {10, 20, 30}, .lv = 50, .type = DamageType::Magic});
  record.skill(Skill::Attack).type = DamageType::Physical;
  return record;
}

/// A fight whose units stand on one line: heroes at x 100, 60, 20 and enemies at 180, 220, 260.
class Skirmish : public testing::Test {
 protected:
  /// Unless `randomData` says otherwise every draw is a 2, which is no critical hit and no dodge.
  void begin(std::vector<CharaParams> heroes, std::vector<CharaParams> enemies, FightSetup setup = {}) {
    setup.lineup.playerList = std::move(heroes);
    setup.lineup.enemyList.insert(setup.lineup.enemyList.begin(), std::move(enemies));
    if (setup.randomData.empty()) setup.randomData = join(std::vector(500, 2), ",");
    fight.reset();
    fight = std::make_unique<Fight>(std::move(setup), rig.layers,
                                    sound ? FightServices{*sound, rig.bgm, rig.characters} : rig.services(), events);
    fight->start();
    lineUp();
  }

  void lineUp() {
    while (fight->mode() == Mode::SetUp) rig.platform.step();
    fight->restartTiming();
    units = battle().field.everyone();
    for (Unit* unit : units) {
      unit->moveTo({140.0 - unit->d() * 40 * unit->index, 240});
      unit->startXpos = 0;
    }
  }

  Battle& battle() { return fight->battle(); }
  Unit& hero(int index = 1) { return find(Side::Player, index); }
  Unit& enemy(int index = 1) { return find(Side::Enemy, index); }
  const std::vector<int>& draws() { return battle().random.randomLog(); }

  void steps(int count = 1) {
    for (int i = 0; i < count; ++i) battle().step();
  }
  /// Plays whole frames, with the timers that keep real time.
  bool playUntil(const std::function<bool()>& done, int frames = 1500) {
    for (; frames > 0 && !done(); --frames) {
      rig.platform.step();
      fight->play();
    }
    return done();
  }
  /// Resolves one attack, and gives the hit points that it took.
  double strike(Unit& attacker, Unit& target, double damage, DamageType type = DamageType::Physical, int atb = 0) {
    const double before = target.hp;
    battle().queues.attackFunc({&attacker, {&target}, damage, type, atb});
    battle().queues.flush();
    return before - target.hp;
  }

  tools::FightRig rig;
  /// Another player for the sounds of the fights begun from now on.
  SoundEffects* sound = nullptr;
  FightEvents events;
  std::unique_ptr<Fight> fight;
  Units units;

 private:
  Unit& find(Side side, int index) {
    return **std::ranges::find_if(units, [&](const Unit* unit) { return unit->type == side && unit->index == index; });
  }
};

}  // namespace tulvex::battle
