/*
 * Plays skill effects on a puppet figure step by step and checks what the effect's track and clip
 * show after each step. Each test hands start() the key frames of an attack as JSON text; start()
 * puts them into `files`, builds the figure and leaves the effect still empty. From then on, at
 * plain pace, tick(2) moves the effect on by one frame, so the first tick(2) shows frame 2 of the
 * timeline.
 */
#include <gmock/gmock.h>

#include "tests/chara/puppet_show.h"
#include "ui/clip.h"

namespace tulvex::tests {
namespace {

using chara::Motion;
using testing::ElementsAre;

struct SkillEffectTest : PuppetShow {
  Ref<chara::SkillEffect> effect;

  /// Starts an attack whose timeline has these key frames and no `Anim`.
  void start(const std::string& frames) {
    // One test needs skill1 as it is here: listed, yet given no timeline below.
    files["file"] = R"({"file": {"attack": ["1"], "skill1": ["1"], "skill2": []}})";
    files["1/imgsetting"] = R"({"path": "image/108_Tank/"})";
    // `frames` lands inside the `Frame` object, so the text may also close that object and go on
    // with a sibling such as `Anim`, whose last braces are then supplied here.
    files["1/skill_data"] = R"({"attack": {"Frame": {)" + frames + "}}}";
    // The figure's own attack runs to key 90, past the longest effect timeline used here, which
    // ends at 60.
    build(R"("attack": {"keyframe": {"1": {"index": 1, "parts": {"base": {"x": 0}}}, "90": {"index": 90}}})");
    figure->changeMotion(Motion::Attack);
    effect = figure->skillEditView(layer, Motion::Attack, {}).at(0);
    playTo(2);
    ASSERT_TRUE(effect->empty()) << "it waits for the figure's second frame";
  }

  Group& track() { return static_cast<Group&>(*effect->children().at(0)); }
  Clip& clip() { return static_cast<Clip&>(*track().children().at(0)); }
};

TEST_F(SkillEffectTest, BlendsFromFrameTwoAndEndsOnItsLastKey) {
  start(R"("1": {"index": 1, "keyObj": {"1": {"x": 154, "y": 8, "baseImg": "firing", "AnimMin": 7, "AnimMax": 7}}},
           "5": {"index": 5, "keyObj": {"1": {"x": 182, "xScale": 3, "rotation": 40}, "2": {"delFlag": 1}}},
           "6": {"index": 6, "keyObj": {"1": {"delFlag": 1}}}, "7": {"index": 7})");
  // A scale that only the later key has grows from 1, a turn from 0.
  for (const auto& [x, scale, turn] : {std::tuple{161, 1.5, 10}, {168, 2, 20}, {175, 2.5, 30}, {182, 3, 40}}) {
    // Keys 1 and 5 are four frames apart, so x grows by 28 / 4 = 7 a frame, while y stays 8
    // because key 5 omits it.
    tick(2);
    // Track 2 consists of a removal alone, so it adds no child.
    ASSERT_EQ(effect->children().size(), 1);
    EXPECT_DOUBLE_EQ(track().x, x);
    EXPECT_DOUBLE_EQ(track().y, 8);
    EXPECT_DOUBLE_EQ(track().xScale, scale);
    EXPECT_DOUBLE_EQ(track().rotation, turn);
  }
  EXPECT_EQ(fileOf(*clip().image), "firing7.png");
  // The scale of 3 sits on the track; the clip inside it keeps its own.
  EXPECT_EQ(clip().xScale, 1);
  EXPECT_DOUBLE_EQ(clip().bounds().bottom(), 0) << "it stands on the track's origin";
  // Key 6 removes the track, but the effect itself lives until its last key, 7.
  tick(2);
  EXPECT_TRUE(effect && effect->empty());
  tick(2);
  EXPECT_FALSE(effect);
  EXPECT_THAT(figure->bullet(), testing::IsEmpty());
}

TEST_F(SkillEffectTest, AFlipBookCountsDownAndStartsOverWhenItsRangeChanges) {
  start(R"("1": {"index": 1, "keyObj": {"1": {"baseImg": "firing", "AnimMin": 2, "AnimMax": 0, "AnimSpd": 0}}},
           "6": {"index": 6, "keyObj": {"1": {"baseImg": "charge", "AnimMin": 3, "AnimMax": 4, "AnimSpd": 0}}},
           "20": {"index": 20})");
  std::vector<std::string> shown;
  // With `AnimSpd` 0 each picture lasts one frame: 2, 1, 0, then 2 again at frame 5, where picture
  // 0 has no number in its file name. Key 6 then starts afresh at 3.
  for (int frame = 2; frame <= 7; ++frame) {
    tick(2);
    shown.push_back(fileOf(*clip().image));
  }
  EXPECT_THAT(shown,
              ElementsAre("firing2.png", "firing1.png", "firing.png", "firing2.png", "charge3.png", "charge4.png"));
  EXPECT_DOUBLE_EQ(clip().xScale, 1 / 0.7);
  EXPECT_DOUBLE_EQ(clip().yScale, 1 / 0.7);
  EXPECT_NEAR(clip().bounds().bottom(), 0, 1e-9) << "enlarged, it still stands on the track's origin";
}

// A hasted figure's flip-book turns its pages as much faster as the figure moves.
TEST_F(SkillEffectTest, AFlipBookTurnsAtItsFiguresPace) {
  start(R"("1": {"index": 1, "keyObj": {"1": {"baseImg": "firing", "AnimMin": 1, "AnimMax": 4, "AnimSpd": 20}}},
           "30": {"index": 30})");
  figure->animSpeed = [] { return 2.0; };
  std::vector<std::string> shown;
  for (int step = 0; step < 5; ++step) {
    tick(2);
    shown.push_back(fileOf(*clip().image));
  }
  EXPECT_THAT(shown, ElementsAre("firing1.png", "firing2.png", "firing3.png", "firing4.png", "firing1.png"));
}

// An effect that a moving track keeps past its last frame goes on showing that frame, its flip-book turning.
TEST_F(SkillEffectTest, AKeptEffectGoesOnTurningAtItsLastFrame) {
  start(R"("1": {"index": 1, "keyObj": {"1": {"baseImg": "firing", "AnimMin": 1, "AnimMax": 4, "AnimSpd": 0}}},
           "3": {"index": 3, "keyObj": {"1": {"baseImg": "firing", "AnimMin": 1, "AnimMax": 4, "AnimSpd": 0}}}},
           "Anim": {"moveList": {"k1": 1})");
  tick(20);
  std::set<std::string> shown;
  // Collecting into a set makes it irrelevant which picture tick(20) stopped on.
  for (int step = 0; step < 4; ++step, tick(2)) shown.insert(fileOf(*clip().image));
  EXPECT_EQ(shown.size(), 4);
}

TEST_F(SkillEffectTest, KeepsItsFiguresPaceAndCanBeHeldOrCutShort) {
  start(R"("1": {"index": 1, "keyObj": {"1": {"x": 1}}}, "60": {"index": 60, "keyObj": {"1": {"x": 60}}})");
  figure->animSpeed = [] { return 1.5; };
  // x equals the frame number here: four steps at pace 1.5 are 6 frames, and 1 + 6 = 7.
  tick(8);
  EXPECT_DOUBLE_EQ(track().x, 7);
  effect->motionPlayFlag = false;
  tick(8);
  EXPECT_DOUBLE_EQ(track().x, 7);

  EXPECT_THAT(figure->skillEditView(layer, Motion::Skill1, {}), testing::IsEmpty()) << "listed, but has no timeline";
  figure->skillEditView(layer, Motion::Attack, {});
  EXPECT_EQ(figure->bullet().size(), 2);
  figure->removeSkillEffect();
  EXPECT_EQ(layer->children().size(), 1);
}

// An effect that outlives its figure plays on at the plain pace, no longer its figure's.
TEST_F(SkillEffectTest, PlaysOnAtThePlainPaceOnceItsFigureIsGone) {
  start(R"("1": {"index": 1, "keyObj": {"1": {"x": 1}}}, "60": {"index": 60, "keyObj": {"1": {"x": 60}}})");
  figure->animSpeed = [] { return 1.5; };
  tick(8);
  ASSERT_DOUBLE_EQ(track().x, 7);
  del(figure);
  // Four steps at pace 1 lead from 7 to 11; at pace 1.5 they would lead to 13.
  tick(8);
  EXPECT_DOUBLE_EQ(track().x, 11);
}

}  // namespace
}  // namespace tulvex::tests
