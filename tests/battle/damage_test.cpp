/*
 * Plays small scripted fights and checks the rules for damage, staggering, elements, immunity,
 * barriers, energy, healing, queued actions and abnormal states. A test sets up units with begin,
 * hits with strike or fills the battle's queues and states, lets time pass with steps, and then
 * reads the units. Sixty steps make a second, so durations given in milliseconds are checked as
 * step counts. Where chance matters, the draws are scripted, so that a result follows from the
 * numbers in the case. Each begin sets up the fight anew, and what follows it in a test builds on
 * the state left by earlier strikes.
 */
#include "battle/damage.h"

#include "tests/battle/skirmish.h"

namespace tulvex::battle {
namespace {

using enum DamageType;
using testing::ElementsAre;
using testing::Pair;
using Damage = Skirmish;
using Stats = std::vector<std::pair<Stat, double>>;

CharaParams with(const Stats& stats) {
  CharaParams record = dummy();
  for (const auto& [stat, value] : stats) record[stat] = value;
  // Comes after the loop so that a unit whose maxhp was overridden also starts at full health.
  record.hp = record.maxhp;
  return record;
}

// Defence less piercing is subtracted as a flat amount and the fraction dropped: 100.9 - (30 - 5)
// = 75.9 gives 75. A critical hit doubles first, 2 x 100 - 30 = 170, where doubling last would
// give 140.
TEST_F(Damage, FollowsTheFormulaAndDrawsInItsOrder) {
  struct Case {
    const char* name;
    Stats attacker, target;
    double base;
    DamageType type;
    const char* draws;  // exactly these
    double expected;
  };
  using enum Stat;
  // The draws sit on the borders of each chance: 20 is still critical and 21 is not, 30 may dodge
  // and 31 may not. A dodge then needs a coin of 0 to stand. A stagger draws its coin when the hit
  // takes more than a tenth of maxhp, so 100 of 999 does and 100 of 1000 does not.
  const Case cases[] = {
      {"defence and piercing", {{passAtk, 5}}, {{def, 30}, {mr, 90}}, 100.9, Physical, "50,50", 75},
      {"critical doubles before defence", {{atkCritical, 10}, {AGI, 50}}, {{def, 30}}, 100, Physical, "20,50", 170},
      {"just not critical", {{atkCritical, 10}, {AGI, 50}}, {{def, 30}}, 100, Physical, "21,50", 70},
      {"at most 75 percent", {{AGI, 500}}, {}, 100, Physical, "76,1", 100},
      {"at least 1 percent", {}, {{INT, 200}}, 100, Magic, "1,50", 200},
      {"a scratch is drawn second", {}, {{mr, 120}}, 100, Magic, "50,17,50", 17},
      {"dodged", {{hit, 5}}, {{eva, 25}, {AGI, 50}}, 100, Physical, "50,30,0", 0},
      {"the coin spoils the dodge", {{hit, 5}}, {{eva, 25}, {AGI, 50}}, 100, Physical, "50,30,1", 100},
      {"no coin above the chance", {{hit, 5}}, {{eva, 25}, {AGI, 50}}, 100, Physical, "50,31", 100},
      {"a heavy stagger draws a coin", {}, {{ac, 0}, {maxhp, 999}}, 100, Physical, "50,50,1", 100},
      {"a light one does not", {}, {{ac, 0}, {maxhp, 1000}}, 100, Physical, "50,50", 100},
  };
  for (const Case& c : cases) {
    begin({with(c.attacker)}, {with(c.target)}, {.randomData = c.draws});
    EXPECT_EQ(strike(hero(), enemy(), c.base, c.type), c.expected) << c.name;
    // The log has to match the whole script, so a draw too many, too few or out of place fails
    // even if the damage is right.
    EXPECT_EQ(fight->randomLog(), c.draws) << c.name;
  }
}

TEST_F(Damage, ATargetStaggersOnTheHitPastItsToughnessAndOnEveryCriticalButNotWhenStoppedOrStruckByAShadow) {
  struct Case {
    const char* name;
    // Toughness left before the hit. An ordinary hit uses up one point, and the target staggers
    // when none is left; a critical one staggers it at 1000 and leaves the 1000 as it was.
    double ac;
    const char* draws;  // a 20 is a critical hit
    bool stopped = false, byShadow = false, busy = false;
    bool staggers;
    double acAfter;
    int freedAfter = 0;  ///< steps until it may act again, 0 for never before its motion ends
  };
  const Case cases[] = {
      {.name = "absorbed", .ac = 1, .draws = "50,50", .staggers = false, .acAfter = 0},
      {.name = "one hit too many", .ac = 0, .draws = "50,50", .staggers = true, .acAfter = 0, .freedAfter = 5},
      {.name = "critical", .ac = 1000, .draws = "20,50", .staggers = true, .acAfter = 1000},
      {.name = "stopped", .ac = 1, .draws = "50,50", .stopped = true, .staggers = false, .acAfter = 1},
      {.name = "by a shadow", .ac = 0, .draws = "50,50", .byShadow = true, .staggers = false, .acAfter = 0},
      {.name = "busy", .ac = 0, .draws = "50,50", .busy = true, .staggers = true, .acAfter = 0, .freedAfter = 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // These attacker stats put the critical chance at 20, so a first draw of 20 is critical and 50
    // is not.
    begin({with({{Stat::atkCritical, 10}, {Stat::AGI, 50}})}, {with({{Stat::ac, c.ac}})}, {.randomData = c.draws});
    if (c.stopped) battle().states.stop(enemy(), StopType::Stun, 10000);
    if (c.byShadow) hero().clonType = ClonType::Shadow;
    // Set after the stop and before the timer is read, so that the interval compared below starts
    // from the motion the hit interrupts.
    enemy().changeMotion(c.busy ? Motion::Attack : Motion::Idle);
    const double interval = enemy().atkInterval;
    strike(hero(), enemy(), 100);
    // A stun plays the damage motion of its own.
    if (!c.stopped) {
      EXPECT_EQ(enemy().plays(Motion::Damage), c.staggers);
    }
    EXPECT_EQ(enemy().ac, c.acAfter);
    // A hit in the middle of an action sets its timer back by its share of a fifth of maxhp.
    EXPECT_EQ(interval - enemy().atkInterval, c.busy ? enemy().maxatkInterval * 100 / 2000 : 0);
    if (!c.staggers) continue;
    // Stops one step short of the release: 75 ms are 4.5 steps, so the target is still held after
    // four and free after five. For the critical case, with freedAfter 0, it takes a single step
    // to see that the target is held.
    steps(std::max(c.freedAfter - 1, 1));
    EXPECT_TRUE(enemy().actionMotion);
    if (c.freedAfter == 0) continue;
    steps();
    EXPECT_FALSE(enemy().actionMotion) << "a light hit frees it after 500 ms x 0.15";
    EXPECT_TRUE(enemy().plays(Motion::Damage));
  }
}

TEST_F(Damage, ElementsRoundUpAndLabelTheirPopups) {
  begin({dummy()}, {dummy()});
  using enum PopupCase;
  // A strong element multiplies by 1.5 and a weak one by 0.5, so a base of 15 gives 22.5 and 7.5,
  // which show the rounding: 23 and 8. Light and dark are strong against each other, and an
  // element against itself is neutral.
  const std::tuple<int, int, int, PopupCase> cases[] = {
      {kWater, kFire, 23, Strong}, {kWater, kWind, 8, Weak},    {kWater, kLight, 15, None},
      {kFire, kEarth, 23, Strong}, {kEarth, kWind, 23, Strong}, {kLight, kDark, 23, Strong},
      {kDark, kLight, 23, Strong}, {kLight, kLight, 15, None},  {kEarth, kFire, 8, Weak}};
  for (const auto& [attack, target, expected, label] : cases) {
    // The same fight goes on for all pairs, so popups pile up and the latest one is at the back.
    enemy().atb = target;
    EXPECT_EQ(strike(hero(), enemy(), 15, Magic, attack), expected) << attack << " on " << target;
    ASSERT_FALSE(battle().popups.waiting(enemy()).empty());
    EXPECT_EQ(static_cast<int>(battle().popups.waiting(enemy()).back().atbCase), static_cast<int>(label))
        << "the popup's case (1 strong, 2 weak) of " << attack << " on " << target;
  }
}

TEST_F(Damage, ImmunityTakesNoEvasionDrawAndRunsOut) {
  // Rule 1 is the immunity to physical attacks, which is also strike's default type; that is why
  // the magic strike below still lands.
  begin({dummy()}, {dummy()}, {.timeLimit = 200, .rules = 1});
  EXPECT_EQ(strike(hero(), enemy(), 100), 0);
  EXPECT_EQ(draws().size(), 1);
  EXPECT_EQ(strike(hero(), enemy(), 100, Magic), 100);
  // 6000 steps are 100 seconds, by which time the immunity has ended; the raised time limit leaves
  // room for them.
  steps(6000);
  EXPECT_EQ(strike(hero(), enemy(), 100), 100);

  // Each of the four stage rules makes the enemies immune to one kind of attack or attacker.
  const StateKind immunities[] = {StateKind::PhysicsDisabled, StateKind::MagicDisabled, StateKind::MaleDisabled,
                                  StateKind::FemaleDisabled};
  for (int rules = 1; rules <= 4; ++rules) {
    begin({dummy()}, {dummy()}, {.rules = rules});
    EXPECT_TRUE(enemy().checkAbn(immunities[rules - 1])) << rules;
  }
}

TEST_F(Damage, ABarrierTurnsWhatItAbsorbsIntoEnergyOnlyIfItSaysSo) {
  begin({dummy()}, {with({{Stat::maxhp, 1000}}), with({{Stat::maxhp, 1000}})});
  // The state must still be held when this is called, as the result of findState is used
  // unchecked. A barrier that has been used up still is, in the step that broke it.
  const auto picture = [](Unit& unit) { return static_cast<bool>(unit.findState(StateKind::MagicAbsorption)->effect); };
  const auto popups = [&](Unit& unit) {
    std::vector<std::pair<double, PopupCase>> shown;
    for (const Popup& popup : battle().popups.waiting(unit)) shown.emplace_back(popup.num, popup.atbCase);
    return shown;
  };
  battle().states.magicAbsorption(enemy(1), 100, Magic, Absorption::Energy, 10000);
  EXPECT_EQ(strike(hero(), enemy(1), 60, Magic), 0);
  EXPECT_EQ(enemy(1).energy, 60);
  // Refused, as 40 of the first barrier are left. The 70 that follow lose those 40 and wound for
  // 30; had the 300 counted, nothing would have come through.
  battle().states.magicAbsorption(enemy(1), 300, Magic, Absorption::Energy, 10000);
  EXPECT_EQ(strike(hero(), enemy(1), 70, Magic), 30) << "a standing barrier is not renewed";
  // 60 and 40 were absorbed by the barrier, and the last 20 come from being wounded for 30.
  EXPECT_EQ(enemy(1).energy, 60 + 40 + 20);
  EXPECT_FALSE(picture(enemy(1)));
  EXPECT_THAT(popups(enemy(1)),
              ElementsAre(Pair(60, PopupCase::Energy), Pair(-30, PopupCase::None), Pair(40, PopupCase::Energy)));
  EXPECT_EQ(strike(hero(), enemy(1), 70, Magic), 70);

  // A barrier against All also stops the physical strikes below. With Absorption::Nothing the
  // absorbed 60 and 40 bring neither energy nor a popup.
  battle().states.magicAbsorption(enemy(2), 100, All, Absorption::Nothing, 10000);
  EXPECT_EQ(strike(hero(), enemy(2), 60), 0);
  EXPECT_EQ(strike(hero(), enemy(2), 70), 30);
  EXPECT_EQ(enemy(2).energy, 20) << "only what the broken barrier let through";
  EXPECT_TRUE(picture(enemy(2)));
  EXPECT_THAT(popups(enemy(2)), ElementsAre(Pair(-30, PopupCase::None)));
}

TEST_F(Damage, WoundsAndKillsGiveEnergyAndLife) {
  begin({with({{Stat::energyRecoverPlus, 250}, {Stat::hpAbsorption, 10}})},
        {with({{Stat::maxhp, 1000}, {Stat::energyRecoverPlus, 10}, {Stat::energyRecover, 20}}), dummy()});
  // Below maxhp, so that the healing has room to show.
  hero().hp = 5000;
  strike(hero(), enemy(), 100);
  EXPECT_EQ(enemy().energy, 73);
  strike(hero(), enemy(), 400);
  EXPECT_EQ(enemy().energy, 73 + 205);
  // The foe has 500 left, but the healing counts the full 503: a tenth is 50.3, rounded up to 51.
  // Counting the 500 would give 50.
  strike(hero(), enemy(), 503);
  EXPECT_FALSE(enemy().aliveFlag);
  EXPECT_EQ(hero().energy, 325);
  // Healing comes 100 ms after a strike, which is six steps, so the seventh shows it.
  steps(7);
  EXPECT_EQ(hero().hp, 5000 + 10 + 40 + 51);
}

// An attacker heals by its hpAbsorption's share of all that its strike dealt, rounded up and at most that much, 100 ms
// after the strike. The hero strikes two foes for 100 each.
TEST_F(Damage, LifeAbsorptionHealsAShareOfAllItDealtUpToAllOfIt) {
  struct Case {
    double absorption, hp, healed;
  };
  // Both foes are summed before rounding: 12.5 percent of 200 is 25, where rounding each 12.5 up
  // would give 26. 150 percent is held to the 200 dealt, and from 9999 there is just 1 to heal up
  // to maxhp.
  const Case cases[] = {{10, 5000, 20}, {12.5, 5000, 25}, {150, 5000, 200}, {10, 9999, 1}, {1, 5000, 2}, {0, 5000, 0}};
  for (const Case& c : cases) {
    CharaParams attacker = with({{Stat::hpAbsorption, c.absorption}});
    // Overrides the full health that with has set.
    attacker.hp = c.hp;
    begin({attacker}, {dummy(), dummy()});
    battle().queues.attackFunc({&hero(), {&enemy(1), &enemy(2)}, 100, DamageType::Physical, 0});
    battle().queues.flush();
    steps(6);
    EXPECT_EQ(hero().hp, c.hp) << "not before 100 ms";
    steps();
    EXPECT_EQ(hero().hp, c.hp + c.healed) << c.absorption << " at " << c.hp;
  }
}

TEST_F(Damage, QueuesResolveByIndexWithHeroesFirstAndAreEmptiedTogether) {
  begin({dummy(), dummy()}, {dummy()});
  std::string order;
  const auto queue = [&](Unit& attacker, Unit& target, char name) {
    // The name is captured by value because the callback runs when the queue resolves, after this
    // call has returned.
    battle().queues.attackFunc({&attacker, {&target}, 10, Physical, 0, [&, name](Unit&) { order += name; }});
  };
  // Queued in the reverse of the expected order. Index 1 resolves first, its hero before its
  // enemy, and then index 2, which gives a, b, c.
  queue(hero(2), enemy(), 'c');
  queue(enemy(), hero(), 'b');
  queue(hero(1), enemy(), 'a');
  steps();
  EXPECT_EQ(order, "abc");

  // One entry for each kind of queue, attack, health and energy, so that clear is seen to empty
  // them all.
  queue(hero(1), enemy(), 'd');
  battle().queues.hpUpdateFunc(enemy(), -50);
  battle().queues.addEN(enemy(), 300);
  const double energy = enemy().energy, hp = enemy().hp;
  battle().queues.clear();
  steps();
  EXPECT_EQ(std::tuple(order, enemy().hp, enemy().energy), std::tuple("abc", hp, energy));
}

// Each case gives the foe a state, lets 30 steps pass, and asks for another: what is held afterwards, with its steps
// left.
TEST_F(Damage, AStateIsRefusedOrRenewedByTheRulesOfItsKind) {
  using enum StateKind;
  struct Case {
    const char* name;
    std::function<void(States&, Unit&)> first, then;
    StateKind kind;
    // Part of the lookup, which matters for buffs and debuffs; the other kinds use STR here.
    Stat stat;
    double power, stepsLeft;  ///< stepsLeft 0: none is held
  };
  const auto stun = [](double ms) {
    return [ms](States& states, Unit& unit) { states.stop(unit, StopType::Stun, ms); };
  };
  const auto buff = [](Stat stat, double power, double ms) {
    // Captures by value, since the returned function outlives the arguments of this call.
    return [=](States& states, Unit& unit) { states.buff(unit, stat, power, ms); };
  };
  const auto give = [](StateKind kind, double ms) {
    return [=](States& states, Unit& unit) { states.give(unit, kind, ms); };
  };
  const auto fire = [](StateKind kind, double ms) {
    return [=](States& states, Unit& unit) { states.continuedDamage(unit, kind, 10, ms); };
  };
  const auto launch = [](States& states, Unit& unit) { states.launch(unit, -150, 1000); };
  const auto shielded = [](States&, Unit& unit) { unit.noDamage = true; };
  const auto dead = [](States&, Unit& unit) { unit.aliveFlag = false; };
  // The steps left tell which state won: 2000 ms less 30 steps leave 90 if the newcomer is
  // refused, while a renewal for 1000 ms leaves 60. A buff or debuff is replaced by one of equal
  // or higher signed power, even a shorter one, so -10 replaces -20 but -30 does not. The other
  // repeated kinds keep the first.
  const Case cases[] = {
      {"a second stun", stun(2000), stun(4000), Stop, Stat::STR, 0, 90},
      {"a weaker buff", buff(Stat::atk, 30, 2000), buff(Stat::atk, 20, 4000), Buff, Stat::atk, 30, 90},
      {"an equal buff", buff(Stat::atk, 40, 2000), buff(Stat::atk, 40, 1000), Buff, Stat::atk, 40, 60},
      {"a stronger buff", buff(Stat::atk, 30, 2000), buff(Stat::atk, 40, 1000), Buff, Stat::atk, 40, 60},
      {"a deeper debuff", buff(Stat::def, -20, 2000), buff(Stat::def, -30, 4000), Debuff, Stat::def, -20, 90},
      {"a milder debuff", buff(Stat::def, -20, 2000), buff(Stat::def, -10, 1000), Debuff, Stat::def, -10, 60},
      {"a second confusion", give(Confusion, 2000), give(Confusion, 4000), Confusion, Stat::STR, 0, 90},
      {"a second launch", launch, launch, Launch, Stat::STR, 0, 30},
      {"a second burn", fire(Fire, 2000), fire(Fire, 4000), Fire, Stat::STR, 0, 90},
      {"a burn of another kind", fire(Fire, 2000), fire(AroundFire, 1000), AroundFire, Stat::STR, 0, 60},
      {"on a unit that cannot be touched", shielded, give(Invincible, 1000), Invincible, Stat::STR, 0, 0},
      {"on a dead unit", dead, stun(1000), Stop, Stat::STR, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    begin({dummy()}, {dummy()});
    c.first(battle().states, enemy());
    steps(30);
    c.then(battle().states, enemy());
    const AbnormalState* held = enemy().findState(c.kind, c.stat);
    ASSERT_EQ(held != nullptr, c.stepsLeft > 0);
    if (!held) continue;
    EXPECT_NEAR(held->time, c.stepsLeft, 1e-9);
    EXPECT_EQ(held->power, c.power);
  }
  begin({dummy()}, {dummy()});
  battle().mode = Mode::Won;
  battle().states.stop(enemy(), StopType::Stun, 1000);
  EXPECT_FALSE(enemy().checkAbn(Stop)) << "once the fight is decided";
}

TEST_F(Damage, StatesStackAndEndByTheirRules) {
  begin({dummy()}, {dummy()});
  States& states = battle().states;
  // One buff and one debuff on a stat add up, on a base of 100: the debuff ends at -10, then 30
  // gives 100 - 10 + 30 = 120, the weaker 20 is refused, and 40 gives 130.
  for (const auto& [power, expected] : {std::pair{-20, 80}, {-30, 80}, {-10, 90}, {30, 120}, {20, 120}, {40, 130}}) {
    states.buff(hero(), Stat::atk, power, 1000);
    EXPECT_EQ(hero().getCharaParams(Stat::atk), expected) << power;
  }

  states.stop(enemy(), StopType::Freeze, 2000);
  states.continuedDamage(enemy(), StateKind::Fire, 10, 3000);
  states.knockBack(enemy(), 200, 200);
  // One step before the freeze of 120 steps ends. The stun asked for here is refused because a
  // stop is still held; if it had been taken, the enemy would stay stopped past the next step.
  steps(119);
  states.stop(enemy(), StopType::Stun, 2000);
  EXPECT_TRUE(enemy().checkAbn(StateKind::Stop));
  steps();
  EXPECT_FALSE(enemy().checkAbn(StateKind::Stop));
  EXPECT_EQ(enemy().x, 315);
  steps(100);
  // A burn's power is a percentage of maxhp spread over its duration: 10 percent of 10000 leaves
  // 9000. The tolerance covers the sum of many small fractions.
  EXPECT_NEAR(enemy().hp, 9000, 1e-6);
  EXPECT_EQ(hero().getCharaParams(Stat::atk), 100);

  // Five times maxhp within a second, which shows that a burn does not kill.
  states.continuedDamage(enemy(), StateKind::Fire, 500, 1000);
  steps(60);
  EXPECT_TRUE(enemy().aliveFlag);

  states.continuedDamage(hero(), StateKind::Fire, 60, 1000);
  // par is the share of maxhp that one step of the burn takes, so it can be read only after the
  // burn is given.
  hero().hp = hero().maxhp * hero().findState(StateKind::Fire)->par;
  const double last = hero().hp;
  steps();
  EXPECT_EQ(hero().hp, last) << "a burn that would take exactly what is left takes nothing";
  states.knockBack(hero(), -500, 200);
  steps(20);
  EXPECT_EQ(hero().x, 5);
}

}  // namespace
}  // namespace tulvex::battle
