/*
 * Plays single skill scripts in small staged fights and checks whom they hurt, by how much, which
 * states they give and what becomes of the copies a unit makes of itself. In most tests the
 * fixture stages a fight, fires a skill's numbered cues by hand and steps the battle on, so no
 * attack motion has to reach the cue first. While it steps, it gathers the states it sees on the
 * units into one set, which the next staging clears. Other tests go through the fight itself, call
 * the clone and range functions directly, or sweep the whole script registry for rows no motion
 * cues and for missing files.
 */
#include <set>

#include "battle/clones.h"
#include "battle/scripts/choices.h"
#include "battle/scripts/registry.h"
#include "battle/targeting.h"
#include "tests/battle/skirmish.h"
#include "tools/random_fights.h"

namespace tulvex::battle {
namespace {

using enum Skill;
using testing::ElementsAre;
using testing::IsEmpty;

/// A caster and an ally against three foes. Of those the first is in range and the second in the widened range.
class Scripts : public Skirmish {
 protected:
  // Starts a new fight, so one test can call it repeatedly. The record of states is emptied too,
  // or those of the previous case would show up in the next one's expected string. A test that
  // passes fewer than three foes must not call wounds(), which reads all three.
  void meet(int caster, std::vector<CharaParams> foes = {dummy(), dummy(), dummy()}) {
    begin({dummy(caster), dummy()}, std::move(foes));
    seen.clear();
    steps();
    battle().field.refreshTeamList();
  }

  /// Cues the steps in turn, and lets what they start play out.
  void cue(Unit& caster, Skill skill, int first, int last, int thenSteps = 200) {
    // Ten steps separate two cues, and the longer wait follows the last alone: cues 1 to 4 with
    // the default take 10 + 10 + 10 + 200 = 230 steps. A small thenSteps lets a test look at the
    // fight while the last cue is still at work.
    for (int step = first; step <= last; ++step) {
      script::runCue(battle(), caster, skill, step);
      watch(step == last ? thenSteps : 10);
    }
  }

  void watch(int count) {
    // Indexed by the number of the state's kind, so the order must follow that enum, and a kind
    // beyond the sixteen entries would read past the end. A kind left blank here would appear as a
    // bare "e1:".
    constexpr std::array kNames{"+",     "-",          "stop",      "launch",  "fire",    "aura",
                                "drain", "barrier",    "confusion", "noSkill", "noMagic", "invincible",
                                "",      "magicProof", "",          ""};
    for (int i = 0; i < count; ++i) {
      // Looking after every single step catches states that run out long before the test compares
      // them. Steps taken outside this method add nothing to the record.
      steps();
      for (const Unit* unit : units) {
        for (const AbnormalState& state : unit->abn) {
          std::string name = (unit->type == Side::Player ? "h" : "e") + std::to_string(unit->index) + ":";
          // A state without power goes by its kind, one with power by its stat and amount: a
          // stopped first foe gives "e1:stop", and one whose def is lowered by ten gives
          // "e1:def-10". The set keeps one entry however many steps the state lasts.
          seen.insert(name + (state.power == 0 ? kNames[static_cast<size_t>(state.kind)]
                                               : std::string(nameOf(state.stat)) + numberText(state.power)));
        }
      }
    }
  }

  // Counts down from the 10000 life points a dummy starts with, so damage comes out positive and
  // several hits add up.
  std::vector<double> wounds() { return {10000 - enemy(1).hp, 10000 - enemy(2).hp, 10000 - enemy(3).hp}; }
  // The set is sorted, so expected strings must list their states alphabetically and not in the
  // order they were given: "e1:matk-20" stands before "e1:mr-30".
  std::string statesSeen() const { return join(std::vector(seen.begin(), seen.end()), " "); }

  std::set<std::string> seen;
};

TEST_F(Scripts, HitWhomTheyShouldForHowMuchWithWhichStates) {
  struct Case {
    int no;
    Skill skill;
    int steps;
    std::vector<double> wounds;
    const char* states;
  };
  // A random pick takes the second of a list.
  const Case cases[] = {
      {10031, Attack, 2, {100, 0, 0}, ""},
      {10031, Special, 4, {110, 110, 0}, ""},
      {10031, Skill2, 2, {0, 0, 0}, "e1:stop"},
      {10032, Skill1, 2, {210, 210, 210}, ""},
      {10032, Skill2, 2, {0, 0, 0}, "e1:def-10 e1:mr-20 e2:def-10 e2:mr-20 e3:def-10 e3:mr-20"},
      {10001, Special, 5, {110, 110, 110}, "e1:stop e2:stop e3:stop"},  // of three waves one strikes
      {10002, Attack, 1, {200, 0, 0}, ""},
      {10002, Skill2, 3, {138, 138, 138}, ""},
      {10004, Special, 7, {208, 208, 208}, ""},
      {10005, Attack, 1, {200, 0, 0}, ""},
      {10005, Skill2, 2, {0, 0, 0}, "e2:stop"},
      {10007, Skill1, 2, {0, 210, 0}, "e2:launch e2:stop"},
      {10009, Skill2, 2, {0, 0, 0}, "h1:barrier h2:barrier"},
      {10010, Special, 4, {207 + 237, 0, 0}, "e1:matk-20 e1:mr-30"},
      {10013, Special, 3, {0, 279, 0}, ""},
      {10017, Special, 2, {0, 0, 210}, ""},  // the "front" foe stands in the rear
      {10019, Special, 4, {110, 110, 110}, ""},
      {10024, Special, 14, {385, 275, 0}, ""},
      {10025, Skill1, 1, {110, 0, 0}, "e1:stop"},
      {10027, Special, 3, {0, 0, 0}, "e1:matk-10 e2:matk-10 e3:matk-10"},
      {10028, Special, 7, {0, 0, 176}, ""},
      {10030, Special, 4, {210, 210, 210}, "e1:def-20 e2:def-20 e3:def-20"},
      {10030, Skill1, 2, {0, 0, 0}, "e2:launch e2:stop"},
      {10030, Skill2, 2, {0, 0, 0}, "h2:animSpeed0.12 h2:atk10 h2:matk20"},
      {20003, Skill1, 1, {200, 0, 0}, "e1:def-50 e1:stop"},
      {20006, Skill1, 1, {200, 200, 200}, ""},
      {20008, Skill1, 1, {150, 150, 0}, ""},  // the blast reaches 60 points
      {20009, Skill1, 1, {240, 0, 0}, ""},
      {20500, Special, 1, {200, 200, 200}, ""},
      {20500, Skill2, 1, {0, 100, 0}, ""},
      {20501, Special, 3, {120, 120, 0}, ""},
      {20501, Skill2, 1, {0, 0, 0}, "h1:barrier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.no << ", skill " << static_cast<int>(c.skill));
    meet(c.no);
    const Point home = hero().position();
    // Busy, as it would be with the skill's motion, so that it picks no new target between the cues.
    hero().actionMotion = true;
    hero().changeMotion(Motion::Victory, Unit::stay);
    // Cues run from 1 up to the case's count, so a wound is the sum over all of them. For 10010
    // that is 207 + 237 = 444 on the first foe.
    cue(hero(), c.skill, 1, c.steps);
    EXPECT_EQ(wounds(), c.wounds);
    EXPECT_EQ(statesSeen(), c.states);
    // The other casters must be back where they began once the cues have played out, even those
    // that leap at their foe; this one is exempt.
    if (c.no != 10019) {
      EXPECT_EQ(hero().position(), home);
    }
  }
}

TEST_F(Scripts, ConfusionTurnsAScriptOnItsOwnSideButNotOnItself) {
  meet(10003);
  battle().states.give(hero(), StateKind::Confusion, 20000);
  // Just the third cue is fired. Its 210 points fall on the ally, while the foes and the confused
  // caster itself keep their full life.
  cue(hero(), Special, 3, 3);
  EXPECT_THAT(wounds(), ElementsAre(0, 0, 0));
  EXPECT_EQ(hero(1).hp, 10000);
  EXPECT_EQ(hero(2).hp, 10000 - 210);
}

TEST_F(Scripts, TheLifeTransferNeverKills) {
  meet(10006);
  // With 4 points the caster can give 3 and still keep 1. The ally gets exactly what was given,
  // 100 + 3 = 103.
  hero(1).maxhp = hero(1).hp = 4;
  hero(2).hp = 100;
  cue(hero(), Skill2, 2, 2);
  EXPECT_EQ(hero(1).hp, 1);
  EXPECT_EQ(hero(2).hp, 103);
}

TEST_F(Scripts, CastersOnTheMoveOrWindingUpCannotBeStruck) {
  // The step named is the one that makes the caster untouchable, and the next one ends that. Five
  // steps after the first cue the blow does 0, and after the second the full 100.
  for (const auto& [no, skill, step] : {std::tuple{10007, Skill2, 2}, {10011, Skill2, 2}, {20500, Skill1, 1}}) {
    meet(no);
    cue(hero(), skill, step, step, 5);
    EXPECT_EQ(strike(enemy(), hero(), 100), 0) << no;
    cue(hero(), skill, step + 1, step + 1);
    EXPECT_EQ(strike(enemy(), hero(), 100), 100) << no;
  }
}

// The nine arrows of the rain leave a tenth of a second apart, and so land one by one.
TEST_F(Scripts, TheRainOfArrowsFallsOneAtATime) {
  meet(10013);
  script::runCue(battle(), hero(), Special, 2);
  std::vector<int> landings;
  for (int step = 1; step <= 200; ++step) {
    const double before = enemy(2).hp;
    steps();
    // Two arrows landing in the same step would count once, so the count of nine below also proves
    // that they land apart.
    if (enemy(2).hp < before) landings.push_back(step);
  }
  // From heights up to 20 points apart, which is two steps of their fall.
  ASSERT_EQ(landings.size(), 9);
  // Nine landings have eight gaps of six steps, so first and last lie 48 steps apart, give or take
  // the two steps that the differing heights allow.
  EXPECT_NEAR(landings.back() - landings.front(), 8 * 6, 2) << testing::PrintToString(landings);
}

// The whirlwind grows to its full height in a second, and rises 40 points as it does.
TEST_F(Scripts, AnEffectMovesToAndByItsGoals) {
  meet(10007);
  script::runCue(battle(), hero(), Skill1, 2);
  const auto objects = battle().field.objects();
  const auto wind = std::ranges::find(objects, FieldObject::ObjType::Sprite, &FieldObject::objtype);
  ASSERT_NE(wind, objects.end());
  const double y = (*wind)->y;
  // Read before any step is taken, so this is the size at which the effect starts.
  EXPECT_EQ((*wind)->yScale, 0.01);
  // A second is 60 steps, and one more brings the effect to its goal. The comparison is exact
  // because it must end on the goal itself and not merely near it. Up is towards smaller y.
  steps(61);
  EXPECT_EQ(std::pair((*wind)->y, (*wind)->yScale), std::pair(y - 40, 1.0));
}

TEST_F(Scripts, TheInterceptorStopsShots) {
  meet(10010, {dummy(10002), dummy(), dummy()});
  enemy().x = 210;
  // One step only, so that the note is still on its way when the foe shoots.
  cue(hero(), Skill1, 2, 2, 1);
  // The 200 steps that follow are enough for this shot to be stopped and for the note to be gone
  // before the second one.
  cue(enemy(), Attack, 1, 1);
  EXPECT_EQ(hero().hp, 10000);
  cue(enemy(), Attack, 1, 1);
  EXPECT_EQ(hero().hp, 10000 - 200) << "the note has flown past";
}

TEST_F(Scripts, TheCoinBeamFreesTheFieldDrainsItsCasterAndLetsItDie) {
  meet(10011);
  hero().special = true;
  // Here the special is fired through the fight, with its energy and its motion, because the test
  // is about the field being released and about what the motion leaves behind.
  fight->fillEnergy(10011);
  ASSERT_TRUE(fight->fireSpecial(10011));
  ASSERT_TRUE(playUntil([&] { return enemy(3).hp < 10000; }));
  EXPECT_THAT(wounds(), ElementsAre(126, 126, 126));
  EXPECT_FALSE(battle().specials.isSpecialRunning());
  EXPECT_LT(hero().hp, 10000);

  // More than the caster has left. It must still be able to fade out after the beam.
  strike(enemy(), hero(), 20000);
  EXPECT_TRUE(playUntil([&] { return hero().fadedOut; }));
}

TEST_F(Scripts, ClonesStartFromTheRecordWithoutSoulsAndGoWithTheirTimeOrMaster) {
  FightSetup souls;
  souls.lineup.dragonSoul[1] = {.no = 30001, .modifiers = {{Stat::def, 40}}};
  CharaParams speaker = dummy(10028);
  speaker.voiceFile = speaker.no;
  begin({speaker, dummy(10016)}, {dummy(), dummy(), dummy()}, souls);
  // The clone is alive after these 600 steps and gone after the single one taken further down,
  // which pins its lifetime to the step.
  cue(hero(1), Skill1, 1, 1, 600);
  const Unit& clone = *hero(1).clonPointa.at(0);
  EXPECT_EQ(hero(1).def, 40);
  // The soul's 40 def reaches the master but not the clone, which is built from the character's
  // record.
  EXPECT_EQ(std::tuple(clone.def, clone.atk, clone.maxhp, clone.aliveFlag), std::tuple(0, 50, 5000, true));
  // The master's line is a draw; its clone keeps the voice file but never speaks, so it draws nothing.
  const size_t drawn = draws().size();
  battle().sounds.voice(hero(1), Attack);
  ASSERT_EQ(draws().size(), drawn + 1);
  battle().sounds.voice(clone, Attack);
  battle().sounds.deathCry(clone);
  EXPECT_EQ(draws().size(), drawn + 1) << "a clone spoke";
  steps();
  EXPECT_FALSE(clone.aliveFlag);

  cue(hero(2), Skill1, 2, 2, 1);
  Unit& shadow = *hero(2).clonPointa.at(0);
  hero(2).x = 170;
  steps();
  // The shadow is carried along when its master moves, keeping 2 points beside it: 170 + 2.
  EXPECT_EQ(shadow.x, 172);
  cue(hero(2), Special, 2, 2, 1);
  // The first foe takes 110 from the master and 110 from the shadow, the second just the shadow's
  // 110. The shadow is used up by it.
  EXPECT_THAT(wounds(), ElementsAre(220, 110, 0)) << "the master strikes its target, the shadow all around it";
  EXPECT_FALSE(shadow.aliveFlag);

  cue(hero(1), Skill2, 1, 1, 1);
  strike(enemy(), hero(1), 20000);
  EXPECT_FALSE(hero(1).clonPointa.at(1)->aliveFlag);
  // By now one hero has fallen and two clones and a shadow are gone as well.
  EXPECT_EQ(fight->tally().clearGrade, 2);
}

TEST_F(Scripts, AClonesPlaceCountsTheWayItsMasterLooksAndItTakesTheStatsAndCyclesItIsGiven) {
  meet(10028);
  struct Case {
    Side side;
    int direction;
    ClonPlace place;
    Point at;
  };
  // The offsets px and py are turned round when the side and the direction together face left: a
  // player looking left gets 100 - 50 = 50 and 240 - 10 = 230, and so does an enemy with direction
  // 1. The result is then held within the field: 240 - 70 = 170 becomes 180, 240 + 200 = 440
  // becomes 320, and an x of 400 becomes 320. With no place given, the clone stands 60 points
  // ahead.
  const Case cases[] = {
      {Side::Player, 1, {.px = 50, .py = 10}, {150, 250}},
      {Side::Player, -1, {.px = 50, .py = 10}, {50, 230}},
      {Side::Enemy, 1, {.px = 50, .py = 10}, {50, 230}},
      {Side::Enemy, -1, {.px = 50, .py = -70}, {150, 180}},
      {Side::Player, -1, {.x = 400, .py = -200}, {320, 320}},
      {Side::Player, 1, {.x = 30, .y = 400}, {30, 320}},
      {Side::Player, 1, {}, {160, 240}},
  };
  for (const Case& c : cases) {
    Unit& master = c.side == Side::Player ? hero() : enemy();
    master.moveTo({100, 240});
    master.direction = c.direction;
    createClon(battle(), master,
               {.type = ClonType::Clon,
                .time = 1000,
                .hp = 500,
                .stats = {{Stat::def, 7}},
                .startCycle = Cycle{3},
                .place = c.place});
    const Unit& clone = *master.clonPointa.back();
    EXPECT_EQ(clone.position(), c.at) << c.direction << " " << c.place.px.value_or(0);
    // Measured from where the clone really stands, after the limits were applied: in the fourth
    // case -60 and not the -70 asked for.
    EXPECT_EQ(clone.offset, (Point{c.at.x - 100, c.at.y - 240}));
  }
  // The clone of the last case. What the call gave replaces the master's values, and what it left
  // out, such as atk and the loop cycle, is the master's own.
  const Unit& clone = *hero().clonPointa.back();
  EXPECT_EQ(std::tuple(clone.hp, clone.maxhp, clone.def, clone.atk), std::tuple(500, 500, 7, 100));
  EXPECT_THAT(clone.startCycle, ElementsAre(3));
  EXPECT_EQ(clone.loopCycle, hero().loopCycle);
}

TEST_F(Scripts, AClonePaysNoLifeBackRegainsNothingHasNoSpecialAndIsKeyedAfterItsMaster) {
  CharaParams master = dummy(10028);
  master.hpAbsorption = 30;
  master.hpRecover = 7;
  master.energyRecover = 9;
  master.special = true;
  master.dataIndex = "10028";
  begin({master}, {dummy()});
  // The master counts as the first of its name, so its first clone is "10028_2" and the next
  // "10028_3".
  for (int made = 2; made <= 3; ++made) {
    createClon(battle(), hero(), {.type = ClonType::Clon, .time = 1000, .hp = 500});
    const Unit& clone = *hero().clonPointa.back();
    EXPECT_EQ(std::tuple(clone.hpAbsorption, clone.hpRecover, clone.energyRecover, clone.special),
              std::tuple(0, 0, 0, false));
    EXPECT_EQ(clone.dataIndex, "10028_" + std::to_string(made));
  }
  EXPECT_EQ(std::tuple(hero().hpAbsorption, hero().hpRecover, hero().special), std::tuple(30, 7, true));
}

// A shadow goes through its master's skills with it, but only the master's do anything: here a strengthening of
// itself and a weakening of its foe.
TEST_F(Scripts, AShadowsSkillsAreOnlyMotions) {
  begin({dummy(10001)}, {dummy()});
  createClon(battle(), hero(), {.type = ClonType::Shadow, .time = 100000, .hp = 500});
  const Unit& shadow = *hero().clonPointa.back();
  // Set by hand, since the skills are performed directly and the weakening needs a foe to land on.
  hero().attackTarget = &enemy();
  for (const Skill skill : {Skill1, Skill2}) {
    hero().perform(skill, [](Unit& unit) { unit.changeMotion(Motion::Idle); });
    steps(200);
  }
  // If the shadow's skills took effect as well, it would have a state of its own and the foe would
  // have more than one.
  EXPECT_EQ(std::tuple(hero().abn.size(), shadow.abn.size(), enemy().abn.size()), std::tuple(1, 0, 1));
}

TEST_F(Scripts, TargetKindsChooseFoesByGenderAndFlightAndAWideningIsUndoneToTheFirstReach) {
  CharaParams flier = dummy(), woman = dummy();
  flier.gender = Gender::Male;
  flier.fly = 1;
  woman.gender = Gender::Female;
  meet(10031, {flier, woman, dummy()});
  const script::Cast cast{.battle = &battle(), .caster = &hero(), .target = nullptr, .action = Attack, .step = 1};
  const auto indexes = [&](const script::Choice& choice) {
    std::vector<int> found;
    for (const Unit* unit : choice(cast)) found.push_back(unit->index);
    // Sorted because the tests are about who is chosen, not in which order.
    std::ranges::sort(found);
    return found;
  };
  // The third foe, left with a dummy's gender, is in neither this list nor the next.
  EXPECT_THAT(indexes(script::maleFoes), ElementsAre(1));
  EXPECT_THAT(indexes(script::femaleFoes), ElementsAre(2));
  EXPECT_THAT(indexes(script::flyingFoes), ElementsAre(1));
  EXPECT_THAT(indexes(script::groundFoes), ElementsAre(2, 3));
  enemy(1).aliveFlag = false;
  EXPECT_THAT(indexes(script::flyingFoes), IsEmpty());

  hero().range = 120;
  specialRange(hero(), Widening::Set);
  EXPECT_EQ(hero().range, 160);
  // Widenings add up, 40 points at a time, but a single end takes back all of them: 120, 160, 200
  // and then 120 again, not 160.
  specialRange(hero(), Widening::Set);
  EXPECT_EQ(hero().range, 200);
  specialRange(hero(), Widening::End);
  EXPECT_EQ(hero().range, 120);
  meet(10014);
  hero().range = 0;
  cue(hero(), Special, 1, 2);
  EXPECT_THAT(wounds(), ElementsAre(0, 0, 0)) << "out of reach even when widened";
  EXPECT_EQ(hero().range, 0);
  hero().range = 60;
  cue(hero(), Special, 2, 2);
  // The first run of the special noted a reach of 0, and that value outlives the end of the
  // widening. So the 60 set in between is dropped.
  EXPECT_EQ(hero().range, 0) << "the reach that it had at its first widening";
}

TEST_F(Scripts, TheTrapNursesDynamiteBlastsAndHerTrapsReadTheSecondSkill) {
  meet(10025);
  cue(hero(), Special, 2, 2);
  EXPECT_THAT(wounds(), ElementsAre(55, 55, 55));
  EXPECT_EQ(statesSeen(), "e1:stop e2:stop e3:stop");

  for (const double chance : {0, 100}) {
    meet(10025, {dummy()});
    // The two skills get opposite chances, so reading the wrong one fails both times: at 0 it
    // would stop the foe, at 100 it would not.
    hero().skill(Skill2) = {.powers = {100 - chance, 100 - chance, 100 - chance}};
    hero().skill(Skill1).powers[2] = chance;
    cue(hero(), Skill2, 1, 1);
    EXPECT_EQ(statesSeen(), chance > 0 ? "e1:stop" : "");
  }
}

TEST_F(Scripts, EveryRowIsCuedByItsMotion) {
  const std::pair<Skill, Motion> motions[] = {
      {Attack, Motion::Attack}, {Special, Motion::ASkill}, {Skill1, Motion::Skill1}, {Skill2, Motion::Skill2}};
  for (const script::Scripts& scripts : script::allScripts()) {
    const chara::CharaData& character = rig.characters.character(scripts.id);
    for (const auto& [skill, motion] : motions) {
      // An enemy without an active skill has no motion that must carry the cues of a special.
      if (skill == Special && !character.hasActiveSkill && scripts.id >= kFirstEnemy) continue;
      std::set<int> cued;
      for (const auto& [frame, cues] : character.motion(motion).action) cued.insert(cues.begin(), cues.end());
      for (const script::Row& row : scripts.of(skill)) {
        // Both ends of a row's range of steps must be cued by some frame of the motion, unless the
        // range is open to the last cue. Steps in between are not checked.
        EXPECT_TRUE(cued.contains(row.steps.first) &&
                    (row.steps.last == script::kLastCue || cued.contains(row.steps.last)))
            << scripts.id << " " << nameOf(motion) << " " << row.steps.first;
      }
    }
  }
}

TEST_F(Scripts, EveryPictureAndSoundTheyNameExists) {
  for (const script::Scripts& scripts : script::allScripts()) {
    meet(scripts.id);
    for (const Skill skill : {Attack, Special, Skill1, Skill2}) {
      // Fourteen is the highest step used in the table of cases above. The cues go off in one
      // burst, and the steps after them let what they started ask for its files.
      for (int step = 1; step <= 14; ++step) script::runCue(battle(), hero(), skill, step);
      steps(100);
    }
  }
  EXPECT_THAT(rig.missingFiles(), IsEmpty());
}

TEST(RandomFights, EndAndReplayStepForStep) { EXPECT_THAT(tools::runRandomFights(16, 1).faults, IsEmpty()); }

}  // namespace
}  // namespace tulvex::battle
