/*
 * Checks how server JSON becomes battle records: the formulas for one character, the reading of
 * enemy waves with their fixes, and souls applied after a round trip through the replay format.
 * The tests share one base record and add or override the fields they are about.
 */
#include <gmock/gmock.h>

#include "battle/lineup.h"

namespace tulvex::battle {
namespace {

using testing::ElementsAre;

// The base mixes numbers, numbers in strings and lists in strings, and all must be read alike. The
// fields go in last, after a comma, so they must not be empty.
Json sumWith(const std::string& fields) {
  return Json::parse(R"({"STR":33,"INT":"10","hpRecover":0,"def":100,"ac":10,"maxhp":999,"atk":100,"attackType":"p",
                        "startCycle":"[0,2]","loopCycle":[3],"skill2power":[1.5],"skill2lvColor":"7",)" +
                     fields + "}");
}

TEST(Records, ServerTotalsBecomeBattleValues) {
  const CharaParams slow = makeCharaParams(sumWith(R"("AGI":100,"hp_par":50,"en_par":30)"), 10001, "10001");
  EXPECT_EQ(slow.def, 111) << "100 x 1.1 lies just above 110";
  EXPECT_EQ(slow.hpRecover, 9);
  EXPECT_EQ(slow.energyRecoverPlus, 4);
  // 15 + 0.015 x 100. At AGI 2000 the same sum gives 45, and the cap of 25 applies.
  EXPECT_EQ(slow.speed, 16.5);
  EXPECT_EQ(slow.atkInterval, 185);
  EXPECT_EQ(slow.hp, 499.5);
  EXPECT_EQ(slow.energy, 300);
  EXPECT_THAT(slow.startCycle, ElementsAre(0, 2));
  EXPECT_EQ(slow.skill(Skill::Skill1).lv, 7);
  // Only one power is given, and one that is lacking reads as 0.
  EXPECT_EQ(slow.skill(Skill::Skill1).power(2), 0);

  const CharaParams fast = makeCharaParams(sumWith(R"("AGI":2000)"), 10001, "10001");
  EXPECT_EQ(fast.speed, 25);
  EXPECT_EQ(fast.atkInterval, 50);
  EXPECT_THROW(makeCharaParams(sumWith(R"("AGI":"many")"), 10001, "10001"), Unusable);
}

TEST(Records, EnemiesTakeTheirEntryAndItsFixesUpToTheFirstGap) {
  // Wave 2 has entries 1 and 3 but no 2, so reading stops after the first.
  const auto waves = readWaves(Json::parse(R"({"1":{"1":{"no":20001}},
      "2":{"1":{"no":20002,"lv":"8","gold":"30","drop":[5,5],"fix":{"ac":0,"maxhp":40}},"3":{"no":20003}}})"));
  ASSERT_EQ(waves.size(), 2);
  ASSERT_EQ(waves[1].size(), 1);
  const CharaParams enemy = makeCharaParams(sumWith(R"("AGI":0)"), waves[1][0]);
  EXPECT_EQ(enemy.dataIndex, "2_1");
  EXPECT_EQ(enemy.lv, 8);
  EXPECT_EQ(enemy.gold, 30);
  EXPECT_THAT(enemy.drop, ElementsAre(5, 5));
  EXPECT_EQ(enemy.def, 100) << "fixes come before the formulas";
  EXPECT_EQ(enemy.hp, 40);
}

TEST(Records, SoulsChangeARecordOnceAndTheReplayKeepsItExactly) {
  Lineup lineup{.playerList = {makeCharaParams(sumWith(R"("AGI":7,"atb":3,"color":5)"), 10001, "10001"),
                               makeCharaParams(sumWith(R"("AGI":7,"atb":1)"), 10002, "10002")},
                .enemyList = {{}},
                .dragonSoul = readSouls(Json::parse(R"({"1":{"no":30001,"usetype":3,"atk":1.1,"ac":2,"maxhp":30,
                                                     "atkInterval":0.1,"startCycle":"[0]/[2]/[3]"}})"))};
  // Stored before the souls are applied, so the replay applies them once to the bare values.
  Lineup stored = readReplayUnits(Json::parse(replayUnits(lineup).dump()));
  stored.applySouls();

  const CharaParams& helped = stored.playerList[0];
  // 100 x 1.1 lies just above 110 and is rounded up.
  EXPECT_EQ(helped.atk, 111);
  EXPECT_EQ(helped.ac, 12);
  EXPECT_EQ(helped.hp, 1029);
  EXPECT_EQ(helped.atkInterval, 50);
  EXPECT_THAT(helped.startCycle, ElementsAre(2));
  EXPECT_EQ(helped.speed, 15 + 0.015 * 7);
  ASSERT_TRUE(helped.cloneBase);
  // Clones build on the values from before the souls.
  EXPECT_EQ(helped.cloneBase->atk, 100);
  EXPECT_EQ(stored.playerList[1].atk, 100);
  EXPECT_EQ(toJson(stored.dragonSoul).dump(), toJson(lineup.dragonSoul).dump());
}

}  // namespace
}  // namespace tulvex::battle
