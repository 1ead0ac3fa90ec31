/*
 * Plays small battles between dummy characters and checks the rules by the state the field is left
 * in. A fixture test usually calls begin with its heroes and the first enemy wave, places units or
 * strikes blows directly, advances time with steps or playUntil, and then reads units, layers and
 * the tally. Sixty steps make a second, so many expected numbers are times turned into steps.
 * After a change of wave the tests call lineUp before they use hero() and enemy() again. The two
 * plain tests at the top need no such battle: one replays a recorded fight, the other drives the
 * step clock alone.
 */
#include "battle/formation.h"
#include "battle/scripts/registry.h"
#include "battle/targeting.h"
#include "tests/battle/skirmish.h"
#include "tests/support/heard_audio.h"
#include "tools/random_fights.h"

namespace tulvex::battle {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Fights = Skirmish;

// Grants the special but no energy, so a test that wants it cast fills the energy first, with
// fillEnergy or addEN.
CharaParams withSpecial(int no) {
  CharaParams record = dummy(no);
  record.special = true;
  return record;
}

// At speed 20 a step covers 20 x 0.06 x 0.8 = 0.96 points, the stride that the walking test counts
// on.
CharaParams walker() {
  CharaParams record = dummy();
  record.speed = 20;
  return record;
}

// Runs a random fight once and then replays it from its own log under other frame rates and with
// pauses. The last run changes a single draw and must differ, which shows that the comparison is
// able to fail.
TEST(Replay, IsTheSameAtEveryFrameRateAndThroughPausesButNotWithAnotherDraw) {
  tools::FightRig rig;
  const FightSetup setup = tools::randomFight(rig, 5, 6);
  const tools::FightTrace fought = rig.run(setup);
  // A step leaves one digest, so this asks for more than ten seconds of fight. A much shorter one
  // would meet few of the pauses below and prove little.
  ASSERT_GT(fought.digests.size(), 600);
  FightSetup replay = tools::replayOf(setup, fought);
  // These rates make one, two and three steps a frame. Three is the most that StepClock runs in a
  // frame, so a slower rate would lose steps.
  for (const double rate : {60, 30, 20})
    EXPECT_EQ(firstDifference(fought, rig.run(replay, rate)), std::nullopt) << rate;

  int frame = 0;
  // Pauses at frames 20, 40 and so on, and resumes seven frames later, at 27 and 47. The frame's
  // work is called while paused too. The counter is raised in the first condition, so the second
  // must come after it to see the same frame.
  const auto pausing = [&frame](Fight& fight, const Action& work) {
    if (++frame % 20 == 0) fight.pause();
    if (frame % 20 == 7) fight.resume();
    work();
  };
  EXPECT_EQ(firstDifference(fought, rig.run(replay, 60, pausing)), std::nullopt);

  std::vector<int> draws = splitNumbers(fought.randomLog);
  // The first high roll that is followed by another is a critical roll, or an evasion roll before one.
  const auto roll = std::ranges::adjacent_find(draws, [](int a, int b) { return a > 80 && b > 3; });
  *roll = 1;
  // Everything but this one draw is as recorded, so a replay that ignored its stored draws would
  // still match the first fight and fail the check below.
  replay.randomData = join(draws, ",");
  EXPECT_NE(firstDifference(fought, rig.run(replay)), std::nullopt);
}

TEST(StepClock, RunsAtMostThreeStepsAFrameAndDropsALongBacklog) {
  // Moves the time on by one frame before each call and counts the steps run. The clock and the
  // time are the caller's, so each stretch goes on where the last one stopped, and steps still
  // owed would show in the next count.
  const auto stepsAt = [](StepClock& clock, double& now, double rate, int frames) {
    int steps = 0;
    for (int i = 0; i < frames; ++i) {
      clock.mainLoopFunc(now += 1 / rate, [&] { return ++steps, StepClock::After::GoOn; });
    }
    return steps;
  };
  StepClock clock;
  double now = 0;
  // Called once at time 0, before any counting, so that the first counted frame is one frame long.
  clock.mainLoopFunc(now, [] { return StepClock::After::DropDebt; });
  EXPECT_EQ(stepsAt(clock, now, 60, 100), 100);
  EXPECT_EQ(stepsAt(clock, now, 30, 100), 200);
  // At 15 frames a second four steps fall due in a frame and three run, so 300 frames make 900 and
  // 300 steps remain owed.
  EXPECT_EQ(stepsAt(clock, now, 15, 300), 900);
  // Had the owed steps been kept, these frames would run more than one step each and the count
  // would pass 100.
  EXPECT_EQ(stepsAt(clock, now, 60, 100), 100);
}

TEST_F(Fights, StepTweensCountStepsAndWaitAsTheirHoldSays) {
  begin({dummy()}, {dummy()});
  StepTweens& tweens = battle().tweens;
  std::string done;
  // The letter is copied into the callback, because the parameter is gone by the time the wait
  // ends; the string is shared, so it records the order of the endings.
  const auto delay = [&](Hold hold, char name) { tweens.delay(hero(), 40, hold, [&, name] { done += name; }); };
  tweens.ownTransSet(hero(), {.time = 40, .changes = {{kRotation, 60}}});
  delay(Hold::IfRunning, 'a');
  // No step has run yet, so the whole wait of 'a' falls under the hold. It was begun while the
  // field ran and so stops with it, whereas 'c', with the same setting, is begun during the hold
  // and runs on.
  tweens.setHeld(true);
  delay(Hold::WithField, 'b');
  delay(Hold::IfRunning, 'c');
  delay(Hold::Never, 'd');
  // A step is 1000/60 ms, so a wait of 40 ms is 2.4 steps and ends on the third, not the second.
  steps(2);
  EXPECT_EQ(done, "");
  steps();
  EXPECT_EQ(done, "cd");
  // The turn went on under the hold. 50 is two steps' worth of it: 60 x 33.3 / 40.
  EXPECT_EQ(hero().rotation, 50);
  tweens.setHeld(false);
  steps(3);
  // With the hold lifted, 'a' and 'b' need their full three steps, so none of their time passed
  // during it.
  EXPECT_EQ(done, "cdab");
}

TEST_F(Fights, AThrowTouchesNothingEarlyAndLandsBeyondItsPoint) {
  begin({dummy()}, {dummy()});
  Sprite& stone = battle().field.addSprite();
  stone.addClip({"image/document/108_Tank/ball"});
  stone.moveTo({100, 248});
  bool touched = false;
  battle().projectiles.parabola(
      stone, {.master = &hero(), .targets = {&enemy()}, .onHit = [&](Unit&) { touched = true; }}, {200, 280}, 0.7, -45);
  // By now the stone is 72 points past the x it was thrown at, still on its way, and has struck
  // nobody.
  steps(45);
  EXPECT_FALSE(touched);
  EXPECT_NEAR(stone.x, 272.3, 0.05);
  EXPECT_NEAR(stone.y, 282.5, 0.05);
  // Thirty steps more and it must be gone, although it never struck its target.
  steps(30);
  EXPECT_FALSE(stone.live());
}

TEST_F(Fights, SpritesStandByTheirBottomEdgeAndStepFromTheFront) {
  begin({dummy()}, {dummy()});
  std::string struck;
  // Makes a bare black box at the enemy's x, so that both boxes can strike in the same step and
  // only their depth decides the order.
  const auto sprite = [&](double y, double height, std::optional<double> adjY) -> Sprite& {
    Sprite& sprite = battle().field.addSprite();
    newRect(&sprite, 0, 0, 10, height, kBlack);
    sprite.moveTo({enemy().x, y});
    sprite.adjY = adjY;
    return sprite;
  };
  Sprite& tall = sprite(210, 80, std::nullopt);
  Sprite& moved = sprite(200, 40, 15);
  // The first is 210 + 80/2 = 250, its bottom edge. The second would have its edge at 200 + 40/2 =
  // 220, and adjY takes it to 236.
  EXPECT_EQ(std::pair(tall.depth(), moved.depth()), std::pair(250.0, 236.0));
  // Sorted by hand, since no step has run since the boxes were placed.
  battle().field.sortByDepth();
  // The letter is copied into the callback because the loop variable is gone before the step that
  // strikes.
  for (auto [projectile, name] : {std::pair{&tall, 't'}, {&moved, 'm'}}) {
    battle().projectiles.stop(
        *projectile, {.master = &hero(), .targets = {&enemy()}, .onHit = [&, name = name](Unit&) { struck += name; }});
  }
  steps();
  // The box at depth 250 stands in front of the one at 236 and is stepped first.
  EXPECT_EQ(struck, "tm");
}

TEST_F(Fights, LinesFormByReach) {
  std::vector<CharaParams> heroes{dummy(), dummy(), dummy()}, enemies{dummy()};
  heroes[0].range = 100;
  heroes[2].range = 80;
  enemies[0].line = Line::Back;
  enemies[0].range = 150;
  begin(heroes, enemies);
  // Only the three heroes' reaches decide here: the shortest stands foremost at x 118, then 80 at
  // 114 and 100 at 110, four points apart, whatever order they are passed in.
  formUp({&hero(1), &hero(2), &hero(3)});
  formUp({&enemy()});
  // Reads startXpos and not x, because a unit walks on to its place and x is merely where it is
  // now.
  const auto stand = [](const Unit& unit) { return Point{unit.startXpos, unit.y}; };
  EXPECT_THAT((std::array{stand(hero(2)), stand(hero(3)), stand(hero(1)), stand(enemy())}),
              ElementsAre(Point{118, 240}, Point{114, 280}, Point{110, 200}, Point{250, 220}));
}

TEST_F(Fights, CrowdsEmptyCyclesAndThrowsWithoutFlightStayFinite) {
  CharaParams record = walker();
  record.atkInterval = 50;
  begin(std::vector(9, record), {record});
  // Puts all ten units on one point, so that every distance between them is zero and a direction
  // worked out by dividing by it would not be finite.
  for (Unit* unit : units) unit->moveTo({160, 240});
  Sprite& stone = battle().field.addSprite();
  stone.addClip({"image/document/108_Tank/ball"});
  // The stone is thrown at the very place where it lies, a flight of no length, and must still
  // come to an end.
  battle().projectiles.parabola(stone, {.master = &hero()}, stone.position(), 0.5, -45);
  steps(900);
  EXPECT_FALSE(stone.live());
  EXPECT_LT(enemy().hp, 10000);
  // One sum tests both coordinates, as an infinite or undefined one makes the sum so too.
  for (const Unit* unit : units) EXPECT_TRUE(std::isfinite(unit->x + unit->y));
}

TEST_F(Fights, TheCycleRunsItsStartOnceAndABarredSkillBecomesAnAttack) {
  CharaParams record = dummy();
  record.atkInterval = 50;
  record.startCycle = {3};
  record.loopCycle = {0, 2};
  begin({record}, {dummy()});
  std::vector<Motion> actions;
  // Waits for an action to begin, notes its motion and waits for it to end, so that no action is
  // noted twice. The waits are assertions because a hero who stopped acting would otherwise keep
  // this loop going for good.
  while (actions.size() < 5) {
    // Given after four actions, so the bar meets the fifth, which the cycle has as a skill.
    if (actions.size() == 4) battle().states.give(hero(), StateKind::SkillIntercept, 20000);
    ASSERT_TRUE(playUntil([&] { return hero().actionMotion; }));
    actions.push_back(*hero().figure->nowAnim());
    ASSERT_TRUE(playUntil([&] { return !hero().actionMotion; }));
  }
  using enum Motion;
  // 3 is the second skill and runs once, then 0 and 2 alternate as attack and first skill. The
  // last entry would be Skill1 but for the bar.
  EXPECT_THAT(actions, ElementsAre(Skill2, Attack, Skill1, Attack, Attack));
  EXPECT_EQ(hero().energy, 500);
}

TEST_F(Fights, AHerosSpecialHoldsTheFieldAndAnEnemysOnlyInTheArena) {
  begin({withSpecial(10031), withSpecial(10032)}, {withSpecial(10031)});
  // 100 ms is six steps, so after the thirty below it could only remain if its time stood still
  // during the special.
  battle().states.give(enemy(), StateKind::Invincible, 100);
  Sprite& seen = battle().field.addSprite();
  Sprite& unseen = battle().field.addSprite();
  seen.master = unseen.master = &enemy();
  // A sprite already invisible must be neither dimmed into view nor shown when the field brightens
  // again.
  unseen.alpha = 0;
  fight->fillEnergy(10031);
  fight->fillEnergy(10032);
  // Both heroes have full energy, but only the first is told to cast.
  ASSERT_TRUE(fight->fireSpecial(10031));
  EXPECT_FALSE(hero(2).plays(Motion::ASkill)) << "only auto mode chains";
  EXPECT_FALSE(fight->pause());
  steps(30);
  EXPECT_TRUE(enemy().checkAbn(StateKind::Invincible));
  const auto controlsShown = [&] {
    return std::pair(battle().layers.uiGroup->alpha, battle().layers.pauseButtonGroup->alpha);
  };
  EXPECT_EQ(controlsShown(), std::pair(0.0, 0.0)) << "the controls are hidden while it holds the field";
  EXPECT_EQ(std::pair(seen.alpha, unseen.alpha), std::pair(100 / kFullBrightness, 0.0))
      << "what flies dims with the field, but an unseen wave stays unseen";
  // Stunning the caster breaks the special off, and the field, the controls and the sprites must
  // all come back at once, each to its own former alpha.
  battle().states.stop(hero(), StopType::Stun, 1000);
  EXPECT_FALSE(battle().specials.isSpecialRunning());
  EXPECT_EQ(controlsShown(), std::pair(1.0, 1.0));
  EXPECT_EQ(std::pair(seen.alpha, unseen.alpha), std::pair(1.0, 0.0));

  for (const bool pvp : {false, true}) {
    begin({dummy()}, {withSpecial(10031)}, {.pvpFlag = pvp});
    // Nobody orders an enemy's special: with 1000 energy it casts by itself within two steps, in
    // both kinds of fight. Only the hold on the field differs.
    battle().queues.addEN(enemy(), 1000);
    steps(2);
    ASSERT_TRUE(enemy().plays(Motion::ASkill));
    EXPECT_EQ(battle().specials.isSpecialRunning(), pvp);
  }

  begin({withSpecial(10031)}, {dummy()});
  fight->fillEnergy(10031);
  ASSERT_TRUE(fight->fireSpecial(10031));
  const Ref<Image> portrait(static_cast<Image*>(battle().layers.catinGroup->children().front()));
  EXPECT_DOUBLE_EQ(portrait->width() * portrait->xScale, kScreenWidth) << "the portrait spans the screen";
  // The flash ends 550 ms after the start, and the portrait goes at 600. Its tones stay colours all the while.
  bool inRange = true;
  // 34 frames come to 567 ms, after the flash has ended at 550 and before the portrait goes at
  // 600.
  for (int frame = 0; frame < 34; ++frame) {
    rig.platform.step();
    for (const Effect::Rgba& tone : {portrait->effect.values[0], portrait->effect.values[1]}) {
      inRange = inRange && std::ranges::all_of(tone, [](double value) { return value >= 0 && value <= 1; });
    }
  }
  EXPECT_TRUE(inRange);
  ASSERT_TRUE(portrait);
  // The tones stay within 0 and 1, so a sum of zero means that both fourth values are zero.
  EXPECT_EQ(portrait->effect.values[0][3] + portrait->effect.values[1][3], 0) << "the portrait's flash fades it out";
}

TEST_F(Fights, HeroesCarryTheirWoundsToTheNextWaveAndTheLootIsBooked) {
  bool arrow = false, won = false;
  events = {.onNextMove = [&](bool shown) { arrow = shown; }, .onVictory = [&] { won = true; }};
  CharaParams rich = dummy(20001);
  rich.drop = {7, 7};
  rich.gold = 30;
  FightSetup setup;
  // The waves listed here follow the one given to begin, so this fight has two. Both foes are
  // 20001, hence two kills, twice two items and 60 gold.
  setup.lineup.enemyList = {{rich}};
  // Between waves a hero heals hpRecover + 5, and gains energyRecoverPlus (at most 200) + 0.3 of energyRecover + 5.
  CharaParams steady = walker();
  steady.hpRecover = 7;
  steady.energyRecover = 20;
  steady.energyRecoverPlus = 250;
  CharaParams fallen = walker();
  // Gives the fallen hero a voice, so that a cry on the change of wave would be possible and would
  // show as an extra draw.
  fallen.voiceFile = fallen.no;
  begin({steady, fallen}, {rich}, setup);
  strike(enemy(), hero(1), 600);
  strike(enemy(), hero(2), 20000);
  // Taken after the wounds and before the kill, so the energy expected later holds only the kill's
  // share and the recovery between waves.
  const double energy = hero(1).energy;
  strike(hero(), enemy(), 20000);
  // Queues far more numbers than can be shown before the wave changes, so some must still be
  // waiting afterwards.
  for (int i = 0; i < 200; ++i) battle().popups.numEffFunc(enemy(), {-1});
  // Without auto mode the fight stays in the first wave and only shows the arrow until nextWave is
  // called.
  EXPECT_FALSE(playUntil([&] { return fight->wave() == 2; }, 200));
  ASSERT_TRUE(arrow);

  const size_t drawn = draws().size();
  fight->nextWave();
  ASSERT_TRUE(playUntil([&] { return fight->wave() == 2; }));
  lineUp();
  ASSERT_EQ(units.size(), 2);
  EXPECT_EQ(draws().size(), drawn) << "the fallen hero is left out without a cry, which would draw";
  EXPECT_THAT(battle().popups.waiting(enemy()), testing::Not(testing::IsEmpty())) << "the key's queue goes on";
  EXPECT_EQ(hero().hp, 10000 - 600 + 7 + 5);
  EXPECT_EQ(hero().energy, energy + (200 + 125) + (200 + 6 + 5)) << "its kill, and the rest";

  strike(hero(), enemy(), 20000);
  ASSERT_TRUE(playUntil([&] { return won; }));
  const Tally& tally = fight->tally();
  EXPECT_THAT(tally.killCount, ElementsAre(Pair(20001, 2)));
  EXPECT_THAT(tally.itemCount, ElementsAre(Pair(7, 4)));
  EXPECT_EQ(tally.battleGold, 60);
  EXPECT_EQ(tally.clearGrade, 1) << "the fallen hero counts again in each later wave";
  // Two blows of 20000 were struck, but 20000 in all is booked, which matches the 10000 hit points
  // of each foe.
  EXPECT_THAT(tally.damageStats.player, ElementsAre(Pair("", 20000)));
  EXPECT_THAT(rig.missingFiles(), testing::IsEmpty());
}

// A unit struck down bursts and cries a line of its own, which is drawn.
TEST_F(Fights, AUnitStruckDownBurstsAndCries) {
  tests::HeardAudio audio;
  SoundEffects heard{audio, rig.files};
  // Set before begin, so that the fight is started with the listening sounds.
  sound = &heard;
  CharaParams crier = dummy();
  crier.voiceFile = crier.no;
  begin({dummy()}, {crier});
  strike(hero(), enemy(), 100);
  // Draws and sounds are counted from here, so that only the deadly blow enters the checks.
  const size_t drawn = draws().size();
  audio.heard.clear();
  strike(hero(), enemy(), 20000);
  EXPECT_EQ(draws().size(), drawn + 3) << "the critical hit, the dodge and the line";
  const auto& cries = rig.characters.voices(crier.no)[chara::Voice::Die];
  // The suffix is copied into the returned test, which outlives the parameter.
  const auto endsWith = [](const std::string& suffix) {
    return [suffix](const std::string& file) { return file.ends_with(suffix); };
  };
  EXPECT_TRUE(std::ranges::any_of(audio.heard, endsWith("common/break.wav"))) << join(audio.heard, " ");
  // Any line of the list will do, since which one is cried depends on the draw.
  EXPECT_TRUE(std::ranges::any_of(cries, [&](const std::string& cry) {
    return std::ranges::any_of(audio.heard, endsWith("/" + cry));
  })) << join(audio.heard, " ");
}

// A struck unit's gauge shows and fades out over a hundred steps. The gauges go the moment a fight is decided: after
// a victory the heroes', after a defeat everyone's.
TEST_F(Fights, AGaugeShowsWhenStruckAndGoesWhenTheFightIsDecided) {
  begin({dummy()}, {dummy()});
  EXPECT_EQ(enemy().HPgauge->alpha, 0);
  strike(hero(), enemy(), 100);
  steps(50);
  // Half of the hundred steps leave half the alpha; the tolerance is two steps wide.
  EXPECT_NEAR(enemy().HPgauge->alpha, 0.5, 0.02);
  steps(50);
  EXPECT_EQ(enemy().HPgauge->alpha, 0);

  for (const bool heroesWin : {true, false}) {
    SCOPED_TRACE(heroesWin ? "victory" : "defeat");
    begin({dummy()}, {dummy()});
    // Both sides are struck first, so both gauges are lit and their going out can be seen.
    strike(hero(), enemy(), 100);
    strike(enemy(), hero(), 100);
    ASSERT_EQ(std::pair(hero().HPgauge->alpha, enemy().HPgauge->alpha), std::pair(1.0, 1.0));
    if (heroesWin) {
      strike(hero(), enemy(), 20000);
    } else {
      strike(enemy(), hero(), 20000);
    }
    // Stops at the first step that is no longer fighting, so that the gauges are read at the
    // moment of the decision and have no time to fade by themselves.
    for (int i = 0; i < 600 && battle().mode == Mode::Fighting; ++i) steps();
    ASSERT_EQ(battle().mode, heroesWin ? Mode::Posing : Mode::Mourning);
    // After a defeat it is the surviving enemies that are looked at, as their gauges must go too.
    for (Unit* unit : battle().field.team(heroesWin ? Side::Player : Side::Enemy)) {
      EXPECT_EQ(unit->HPgauge->alpha, 0);
    }
  }
}

// A hit sparks once through the five pictures painted for it, and the spark is gone before it could show a sixth.
TEST_F(Fights, AHitSparksOnceThroughItsPictures) {
  begin({dummy()}, {dummy()});
  strike(hero(), enemy(), 100);
  std::vector<std::string> shown;
  int shining = 0;
  for (; shining < 60 && enemy().shows.damage; ++shining) {
    const Image& image = *static_cast<const Clip&>(*enemy().shows.damage).image;
    const std::string name = image.picture ? image.picture->name() : "";
    // A name is added only when it changes, so a spark that started over would bring hit.png a
    // second time and fail the list.
    if (shown.empty() || shown.back() != name) shown.push_back(name);
    steps();
  }
  const std::string folder = "image/document/battle/effect/hit/";
  EXPECT_THAT(shown, ElementsAre(folder + "hit.png", folder + "hit1.png", folder + "hit2.png", folder + "hit3.png",
                                 folder + "hit4.png"));
  EXPECT_EQ(shining, 11) << "two steps a picture, from the step of the hit";
}

TEST_F(Fights, TimeUpIsADefeatButNotForTheDefender) {
  FightSetup setup{.lineup = {{dummy()}, {{dummy()}}}, .timeLimit = 2};
  const tools::FightTrace attacker = rig.run(setup);
  setup.iconPlayer = false;
  EXPECT_TRUE(attacker.ended && !attacker.won);
  // Two seconds are 120 steps, and the time is found to be up at the check of the step after them.
  EXPECT_EQ(attacker.digests.size(), 121);
  EXPECT_TRUE(rig.run(setup).won);
}

// The hero stands at (100, 240) looking right with a reach of 60; a foe's near edge lies 36 points before its feet.
TEST_F(Fights, ReachCountsFromTheNearEdgeAheadAndHalfAsFarUpOrDown) {
  struct Case {
    Point foe;
    bool inRange, around;  ///< around: within 60 of the hero's feet both ways
  };
  // At x 196 the near edge is 196 - 36 = 160, just the hero's 100 + 60; at 197 it is past it. At
  // 136 the edge is level with the hero, at 135 behind him. Sideways the reach is 60/2 = 30, so
  // 270 is in and 271 out. For around, the feet count, 60 both ways: 300 and 40 are in, 301 and 39
  // out.
  const Case cases[] = {
      {{196, 240}, true, false},  {{197, 240}, false, false}, {{136, 240}, true, true},  {{135, 240}, false, true},
      {{160, 270}, true, true},   {{160, 271}, false, true},  {{160, 210}, true, true},  {{160, 300}, false, true},
      {{160, 301}, false, false}, {{40, 240}, false, true},   {{39, 240}, false, false},
  };
  begin({dummy()}, {dummy()});
  for (const Case& c : cases) {
    enemy().moveTo(c.foe);
    const Units foes{&enemy()};
    EXPECT_EQ(unitsInRange(hero(), foes, 60).size(), c.inRange ? 1 : 0) << c.foe.x << " " << c.foe.y;
    // The 120 is the whole width of the square, so it reaches 60 to each side.
    EXPECT_EQ(unitsAround(hero().position(), 120, foes).size(), c.around ? 1 : 0) << c.foe.x << " " << c.foe.y;
  }
  hero().direction = -1;
  // Looking left, the near edge is on the foe's right, 64 + 36 = 100, level with the hero.
  enemy().moveTo({64, 240});
  EXPECT_EQ(unitsInRange(hero(), {&enemy()}, 60).size(), 1) << "turned round, it reaches behind";
}

TEST_F(Fights, TheNearestFoeIsTheLaterOfTwoEquallyNear) {
  begin({dummy()}, {dummy(), dummy(), dummy()});
  const Units foes = battle().field.team(Side::Enemy);
  enemy(1).moveTo({160, 240});
  enemy(2).moveTo({100, 300});
  enemy(3).moveTo({100, 180});
  // All three are 60 points away from (100, 240), and the last in the list wins.
  EXPECT_EQ(nearestOf(hero(), foes), foes.back());
  enemy(1).moveTo({159, 240});
  // At 59 the first is strictly nearer, so its early place in the list no longer matters.
  EXPECT_EQ(nearestOf(hero(), foes), &enemy(1));
}

// A step's stride is speed x 0.06 x the figure scale 0.8 x animSpeed, and 1.4 times that while it walks on.
TEST_F(Fights, UnitsStrideByTheirSpeedAndPaceAndKeepTheirElbowRoom) {
  struct Case {
    double haste;
    bool entering;
    double stride;
  };
  for (const Case& c : {Case{0, false, 0.96}, {0.5, false, 1.44}, {0, true, 0.96 * 1.4}}) {
    begin({walker()}, {dummy()});
    // Far out of reach, so the hero walks and does not attack.
    enemy().moveTo({300, 240});
    if (c.haste > 0) battle().states.buff(hero(), Stat::animSpeed, c.haste, 10000);
    // A place still ahead of the hero marks him as walking on, which gives 0.96 x 1.4.
    if (c.entering) hero().startXpos = 200;
    const double from = hero().x;
    steps();
    EXPECT_NEAR(hero().x - from, c.stride, 1e-9) << c.haste << " " << c.entering;
  }
  // A second hero within 36 points of another steps away from it instead of attacking.
  for (const auto& [apart, steps_away] : {std::pair{36.0, true}, {37.0, false}}) {
    begin({walker(), walker()}, {dummy()});
    hero(1).moveTo({130, 240});
    hero(2).moveTo({130 - apart, 240});
    // The foe's near edge is at 170 - 36 = 134, only 40 or 41 points ahead of the second hero.
    enemy().moveTo({170, 240});
    steps();
    EXPECT_EQ(hero(2).x < 130 - apart, steps_away) << apart;
  }
}

TEST_F(Fights, TheCrusadeCarriesHitPointsAndEnergyAsPercentagesRoundedUp) {
  struct Case {
    double hp, energy;
    Condition carried;
  };
  // 4501 of 10000 is 45.01 percent and becomes 46, and half a hit point still counts as 1, so a
  // living hero is never carried as dead. A dead one carries no energy, whatever it had.
  const Case cases[] = {
      {10000, 1000, {100, 100}}, {4501, 1, {46, 1}}, {0.5, 999, {1, 100}}, {9999, 0, {100, 0}}, {0, 500, {0, 0}},
  };
  for (const Case& c : cases) {
    CharaParams record = dummy();
    record.dataIndex = "10031";
    // The second hero keeps the side from being empty when the first is brought to 0.
    begin({record, dummy(10002)}, {dummy()});
    hero().energy = c.energy;
    // The queue takes a difference, so this brings the hero to exactly c.hp. Flushing applies it
    // without a step, which could change the energy.
    battle().queues.hpUpdateFunc(hero(), c.hp - hero().hp);
    battle().queues.flush();
    const Condition carried = fight->condition(Side::Player, "10031");
    EXPECT_EQ(std::pair(carried.hp, carried.energy), std::pair(c.carried.hp, c.carried.energy)) << c.hp;
  }
}

TEST_F(Fights, TheStepThatDecidesTheBattleEndsItsFrame) {
  begin({dummy()}, {dummy()}, {.timeLimit = 1});
  const double countdown = hero().atkInterval;
  // Three steps a frame; the time runs out at the check of the 61st, the first of a frame.
  while (fight->mode() == Mode::Fighting) {
    rig.platform.step(50);
    fight->play();
  }
  EXPECT_EQ(fight->mode(), Mode::Mourning);
  // The interval counts down by one a step. Twenty frames make 60 steps and the next one decides,
  // so 63 here would mean that the frame was run to its end.
  EXPECT_EQ(countdown - hero().atkInterval, 61);
}

TEST_F(Fights, TheStoryBossCannotDieAndTheDragonEndsItsBattle) {
  bool dragonLeft = false;
  events.onDragonEnd = [&] { dragonLeft = true; };
  // In auto mode the next wave comes without a call of nextWave.
  FightSetup setup{.rules = kRulesDragon, .autoFlag = true};
  // Two waves after the one passed to begin make three, and the boss is the foe of the third.
  setup.lineup.enemyList = {{dummy()}, {dummy()}};
  begin({walker()}, {dummy()}, setup);
  for (const int next : {2, 3}) {
    strike(hero(), enemy(), 20000);
    ASSERT_TRUE(playUntil([&] { return fight->wave() == next; }));
    lineUp();
  }
  EXPECT_EQ(strike(hero(), enemy(), 1e9), 99999);
  // The field darkens over the seconds before the dragon comes, from clear.
  const auto cover = [&]() -> const Node* {
    for (const Node* node : battle().overlay->children()) {
      if (node->kind() == Node::Kind::Shape) return node;
    }
    return nullptr;
  };
  // Stops at the first step on which the cover exists, so the alpha read next is that of its
  // beginning.
  ASSERT_TRUE(playUntil([&] { return cover() != nullptr; }));
  EXPECT_LT(cover()->alpha, 0.1);
  // The dragon's blow shows as a critical hit, in digits half as large again.
  const auto criticalShown = [&] {
    for (const Node* popup : battle().layers.frontEffectGroup->children()) {
      // Other nodes share this layer, and the cast to Group below holds only for groups.
      if (popup->kind() != Node::Kind::Group) continue;
      for (const Node* digit : static_cast<const Group&>(*popup).children()) {
        if (digit->kind() == Node::Kind::Image && digit->xScale == 1.5) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(playUntil(criticalShown));
  EXPECT_TRUE(playUntil([&] { return dragonLeft; }));
  for (Unit* slain : battle().field.team(Side::Enemy)) EXPECT_EQ(slain->alpha, 0) << "the slain fade away";
  EXPECT_THAT(rig.missingFiles(), testing::IsEmpty());
}

// Effects are mirrored with the unit that casts them, whichever side it is on and whichever way it looks; an enemy's
// size enters their height only.
TEST_F(Fights, EffectsFaceAsTheirCasterDoes) {
  CharaParams big = dummy();
  // The size makes the enemy's effect 0.75 high in place of 0.5, while its width stays 0.5.
  big.size = "h";
  begin({dummy(), dummy()}, {big});
  const auto effectScale = [](Unit& unit) {
    unit.perform(Skill::Attack, {});
    const Node* effect = static_cast<const Group&>(*unit.bullet.back()).children().front();
    return std::pair{effect->xScale, effect->yScale};
  };
  hero(2).direction = -1;
  EXPECT_EQ(effectScale(hero(1)), std::pair(0.5, 0.5));
  EXPECT_EQ(effectScale(hero(2)), std::pair(-0.5, 0.5));
  EXPECT_EQ(effectScale(enemy()), std::pair(-0.5, 0.75));
  // Direction counts from the side's own way of looking: an enemy is mirrored at its usual
  // direction, and -1 turns it round to the unmirrored 0.5.
  enemy().direction = -1;
  EXPECT_EQ(effectScale(enemy()), std::pair(0.5, 0.75));

  // A fireball that mirrors with nobody keeps its own scale, half that of a clip, on either side.
  begin({dummy(10032)}, {dummy(10032)});
  for (Unit* caster : {&hero(), &enemy()}) {
    caster->attackTarget = caster == &hero() ? &enemy() : &hero();
    // Runs a single cue of the attack without playing its motion, so the shot can be looked at
    // before it has moved.
    script::runCue(battle(), *caster, Skill::Attack, 2);
    const auto objects = battle().field.objects();
    // Takes the first sprite on the field for the shot, which is why each pass removes its own
    // before the next caster fires.
    const auto shot = std::ranges::find(objects, FieldObject::ObjType::Sprite, &FieldObject::objtype);
    ASSERT_NE(shot, objects.end());
    EXPECT_EQ(std::pair((*shot)->xScale, (*shot)->yScale), std::pair(kClipScale / 2, kClipScale / 2));
    (*shot)->remove();
  }
}

TEST_F(Fights, NeedHeroesAndEnemiesInEveryWave) {
  EXPECT_TRUE(Fight::canFight({{dummy()}, {{dummy(20007)}}}));
  // In turn: no heroes, no waves, and a second wave that is empty behind a good first one.
  for (const Lineup& lineup : {Lineup{{}, {{dummy()}}}, Lineup{{dummy()}, {}}, Lineup{{dummy()}, {{dummy()}, {}}}}) {
    EXPECT_FALSE(Fight::canFight(lineup));
  }
}

// An enemy that the client does not know comes as a plain figure with a plain attack, and can be beaten.
TEST_F(Fights, AnUnknownCharacterFightsPlainlyToTheEnd) {
  bool won = false;
  events.onVictory = [&] { won = true; };
  CharaParams stranger = dummy(20007);
  stranger.atkInterval = 60;
  stranger.special = true;
  // Asks for skills alone, which a plain figure does not have, so the blow awaited below shows
  // that it still attacks.
  stranger.startCycle = stranger.loopCycle = {2, 3};
  CharaParams fighter = walker();
  fighter.atkInterval = 60;
  begin({fighter}, {stranger}, {.autoFlag = true});
  ASSERT_TRUE(enemy().isPlain());
  EXPECT_FALSE(hero().isPlain());
  EXPECT_FALSE(enemy().special);
  const double heroHp = hero().hp;
  ASSERT_TRUE(playUntil([&] { return hero().hp < heroHp; }));
  EXPECT_EQ(heroHp - hero().hp, 100);
  // Leaves the stranger one hit point, so that the fight ends with the next blow to land.
  enemy().hp = 1;
  EXPECT_TRUE(playUntil([&] { return won; }, 3000));
  EXPECT_THAT(rig.missingFiles(), testing::IsEmpty());
}

}  // namespace
}  // namespace tulvex::battle
