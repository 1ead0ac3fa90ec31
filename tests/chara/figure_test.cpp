/*
 * Tests how a figure plays its motions: easing, the morph at the start, loops, cues, the end
 * callback, flip books and what remains of broken data. Typically a test writes a motion as JSON,
 * lets `build` load it and starts it with `changeMotion`. Ticks then move the motion from frame to
 * frame, while `beats` steps the stage by milliseconds to turn the flip books.
 */
#include <gmock/gmock.h>

#include <set>

#include "tests/chara/puppet_show.h"

namespace tulvex::tests {
namespace {

using chara::Motion;
using testing::ElementsAre;
using testing::HasSubstr;

struct FigureTest : PuppetShow {
  chara::Part& arm() { return figure->rig->part(1); }

  /// The arm's picture now and after each of that many beats.
  std::vector<std::string> beats(int count, double ms) {
    // The picture before the first step is noted too, so the result has `count` + 1 entries.
    std::vector<std::string> shown{fileOf(*arm().image)};
    for (int i = 0; i < count; ++i) {
      room.stage.step(ms);
      shown.push_back(fileOf(*arm().image));
    }
    return shown;
  }
};

TEST_F(FigureTest, RefusesBrokenDataWithItsIdAndShowsAPlainFigureThatAttacks) {
  const auto rigOf = [](int first, int second) {
    const auto part = [](const std::string& name, int parent) {
      return R"({"name": ")" + name + R"(", "imgParams": {"x": 0, "y": 0}, "groupParams": {"x": 0, "y": 0, "p": )" +
             std::to_string(parent) + "}}";
    };
    return R"({"path": "x", "layer": [)" + part("a", first) + "," + part("b", second) + "]}";
  };
  // Parent 0 is the base. (2, 1) makes the two parts each other's parent, (0, 2) makes b its own,
  // and 3 and -1 point outside the list. The last case stores index 4 under key 1.
  const struct {
    std::string file, text, reason;
  } cases[] = {{"c_data", rigOf(2, 1), "parent loop"},
               {"c_data", rigOf(0, 2), "parent loop"},
               {"c_data", rigOf(0, 3), "bad parent index"},
               {"c_data", rigOf(-1, 0), "bad parent index"},
               {"c_data", "", "no rig"},
               {"m_data", R"({"walk": {"keyframe": {"1": {"index": 1}}}})", "idle"},
               {"m_data", R"({"idle": {"keyframe": {"1": {"index": 4}}}})", "bad index"}};
  for (const auto& [file, text, reason] : cases) {
    chara::Library broken([&](const std::string& path) {
      return path.ends_with(file + ".json") ? text : files[path.ends_with("c_data.json") ? "c_data" : "m_data"];
    });
    EXPECT_THAT(broken.character(77).refusal, testing::AllOf(HasSubstr("77"), HasSubstr(reason)));
    auto plain = layer->add<chara::Figure>(broken.character(77));
    std::vector<int> cues;
    plain->motionJudgFunc = [&](Motion, int step) { cues.push_back(step); };
    bool ended = false;
    plain->changeMotion(Motion::Attack, [&] { ended = true; });
    tick(10);
    EXPECT_EQ(plain->nowAnim(), Motion::Attack);
    EXPECT_EQ(fileOf(*plain->rig->part(1).image), "plain_figure.png");
    tick(100);
    EXPECT_TRUE(ended);
    EXPECT_THAT(cues, ElementsAre(1));
    EXPECT_FALSE(broken.character(77).hasActiveSkill);
    // Otherwise the layer would keep a figure whose data came from `broken`, which ends with this
    // pass.
    del(plain);
  }
  EXPECT_THAT(room.stage.pictures.substituted, testing::IsEmpty());

  // Its walk sways for as long as it walks.
  chara::Library broken([](const std::string&) { return std::string(); });
  auto walker = layer->add<chara::Figure>(broken.character(77));
  walker->changeMotion(Motion::Walk);
  tick(100);
  // One sample a tick: a still figure would leave a single value, and a switch between two poses
  // just two.
  std::set<double> leanings;
  std::set<std::pair<double, double>> sizes;
  for (int i = 0; i < 40; ++i, tick(1)) {
    leanings.insert(walker->rig->part(1).rotation);
    sizes.emplace(walker->rig->part(1).xScale, walker->rig->part(1).yScale);
  }
  EXPECT_GT(leanings.size(), 2);
  EXPECT_THAT(sizes, ElementsAre(std::pair(1.0, 1.0))) << "it keeps its size";

  // And it hops for joy for as long as the victory lasts.
  walker->changeMotion(Motion::Victory);
  tick(200);
  std::set<double> heights;
  for (int i = 0; i < 40; ++i, tick(1)) heights.insert(walker->rig->part(1).y);
  EXPECT_GT(heights.size(), 2);
}

// Broken effects cost the figure its effects, and nothing else.
TEST_F(FigureTest, KeepsAFigureWhoseEffectsAreBrokenWithoutThem) {
  files["file"] = R"({"file": {"attack": ["1"], "skill1": ["1"], "skill2": [], "a.skill": []}})";
  files["1/imgsetting"] = R"({"path": "image/108_Tank/"})";
  const std::string good = R"({"Frame": {"1": {"index": 1, "keyframe": 1, "keyObj": {}}}, "keylist": [1]})";
  for (const char* attack : {R"({"Frame": {"1": {"index": 7}}})", R"({"Frame": {"2": {"index": 2,
            "keyObj": {"1": {"baseImg": "firing", "AnimMin": 0, "AnimMax": 100000}}}}})"}) {
    files["1/skill_data"] = R"({"skill1": )" + good + R"(, "attack": )" + attack + "}";
    chara::Library fresh{[this](const std::string& path) {
      const size_t start = std::string("data/chara/1/").size();
      return files[path.substr(start, path.size() - start - std::string(".json").size())];
    }};
    EXPECT_EQ(fresh.character(1).refusal, "");
    // The intact skill1 goes as well: one broken effect empties the whole map, but the rig stays.
    EXPECT_THAT(fresh.character(1).effectData, testing::IsEmpty());
    EXPECT_EQ(fresh.character(1).rig.layer.size(), 2);
  }
  files["1/skill_data"] = R"({"skill1": )" + good + R"(, "attack": )" + good + "}";
  // The empty lists of skill2 and a.skill make no entry, so four names give two.
  EXPECT_EQ(library.character(1).effectData.size(), 2);
}

TEST_F(FigureTest, APartWithoutPicturesPlaysOnEmpty) {
  files["c_data"].replace(files["c_data"].find("108_Tank"), 8, "nowhere");
  build(R"("walk": {"keyframe": {"1": {"index": 1, "img": {"firing": {"min": 1, "max": 3, "spd": 50}}}}})");
  figure->changeMotion(Motion::Walk);
  tick(10);
  EXPECT_THAT(beats(1, 50), ElementsAre("", ""));
}

TEST_F(FigureTest, APartsPicturesShareItsPlacementAndAreDrawnLargerByOneOverPointSeven) {
  files["c_data"] = R"({"path": "108_Tank", "layer": [
    {"name": "firing", "groupParams": {"x": 10, "y": -93, "p": 0},
     "imgParams": {"x": 3, "y": -4, "rotation": 25, "xScale": 1.4}}]})";
  build(R"("walk": {"keyframe": {"1": {"index": 1}}})");
  const Image& picture = *figure->rig->part(1).image;
  // 1.4 / 0.7 = 2. The data names no yScale, so the xScale serves for both directions.
  EXPECT_DOUBLE_EQ(picture.xScale, 2);
  EXPECT_DOUBLE_EQ(picture.yScale, 2);
  EXPECT_DOUBLE_EQ(picture.rotation, 25);
  EXPECT_DOUBLE_EQ(picture.x, 3);
  EXPECT_DOUBLE_EQ(picture.y, -4);
}

TEST_F(FigureTest, EasesBetweenKeysAndTowardRestWhereAKeyIsSilent) {
  build(R"("attack": {"keyframe": {
    "1": {"index": 1, "parts": {"firing": {"rotation": 10, "x": 32}, "ball": {"alpha": 0.2}, "stranger": {"x": 1}}},
    "21": {"index": 21, "parts": {"firing": {"xScale": 1.5}, "ball": {"alpha": 0.6}, "base": {"y": -80, "x": 20}}}}})");
  figure->addShadow();
  figure->facing = -1;
  // Without a callback the figure would return to idle when the attack ends, and frame 30 below
  // would be one of idle's.
  figure->changeMotion(Motion::Attack, [] {});
  playTo(11);
  // Frame 11 is halfway from key 1 to key 21. The rotation goes from 10 to its rest at 0, which
  // gives 5; x goes from 32 to 10 - (-2) = 12, which gives 22; y is in neither key and stays at
  // -93 - (-63) = -30.
  EXPECT_DOUBLE_EQ(arm().rotation, 5);
  EXPECT_DOUBLE_EQ(arm().x, 22) << "it rests at 12 within its parent";
  EXPECT_DOUBLE_EQ(arm().y, -30);
  EXPECT_DOUBLE_EQ(arm().xScale, 1.25);
  EXPECT_DOUBLE_EQ(figure->rig->part(2).alpha, 0.4);
  EXPECT_DOUBLE_EQ(figure->bottomShadow->alpha, 0.4) << "half strength at a lift of 40";
  EXPECT_DOUBLE_EQ(figure->bottomShadow->x, -4);
  playTo(30);
  // Frame 20, the last before the key, had eased to 10 * 1 / 20 = 0.5. Key 21 does not name the
  // rotation, so it stays there instead of jumping to 0.
  EXPECT_DOUBLE_EQ(arm().rotation, 0.5) << "the last key leaves what it does not name";
}

TEST_F(FigureTest, MorphsInForThreeTicksAndThenPlaysAFrameEverySecondTick) {
  build(R"("attack": {"keyframe": {"1": {"index": 1, "parts": {"firing": {"rotation": 24, "x": 50}, "base": {"y": 6}}},
                                   "9": {"index": 9}}})");
  figure->changeMotion(Motion::Attack);
  std::vector<int> frames, angles;
  for (int i = 0; i < 7; ++i) {
    tick();
    EXPECT_EQ(arm().x, 50);
    EXPECT_EQ(figure->rig->joint(0).y, 6) << "the base takes its place at once too";
    frames.push_back(figure->frame());
    angles.push_back(static_cast<int>(arm().rotation + 0.5));
  }
  // Negative frames are the morph, which steps from -2 straight to 1. The rotation is spread over
  // it, while the position is not.
  EXPECT_THAT(frames, ElementsAre(-3, -3, -2, 1, 2, 2, 3));
  EXPECT_THAT(angles, ElementsAre(0, 10, 20, 24, 24, 24, 24));

  figure->motionPlayFlag = false;
  tick(8);
  EXPECT_EQ(figure->frame(), 3);
  figure->motionPlayFlag = true;
  figure->animSpeed = [] { return 1.5; };
  // Four ticks at 1.5 times the speed make three frames instead of two, from 3 to 6. The paused
  // ticks are not made up for.
  tick(4);
  EXPECT_EQ(figure->frame(), 6);
}

TEST_F(FigureTest, ALoopPlaysItsFirstKeyAndItsCuesOnEveryPass) {
  build(R"("walk": {"loop": 1, "action": {"1": [7], "3": [8, 9]}, "keyframe": {
    "1": {"index": 1, "parts": {"ball": {"x": 5}}}, "3": {"index": 3, "parts": {"ball": {"x": 9}}}}})");
  std::vector<std::pair<int, double>> heard;
  // Noting the ball's place shows the order: a key's pose is set before its cues are called, 5 at
  // frame 1 and 9 at frame 3.
  figure->motionJudgFunc = [&](Motion, int step) { heard.emplace_back(step, figure->rig->part(2).x); };
  figure->changeMotion(Motion::Walk);
  tick(13);
  EXPECT_EQ(heard, (decltype(heard){{7, 5}, {8, 9}, {9, 9}, {7, 5}, {8, 9}, {9, 9}}));
}

TEST_F(FigureTest, EndsOnceUnlessACueHasChangedTheMotionOrRemovedTheFigure) {
  build(R"("attack": {"action": {"3": [1, 2]}, "keyframe": {"1": {"index": 1}, "3": {"index": 3}}})");
  int ends = 0;
  figure->changeMotion(Motion::Attack, [&] { ++ends; });
  // Asking for the motion that already plays changes nothing, so this callback is dropped; had it
  // replaced the first, `ends` would be 100.
  figure->changeMotion(Motion::Attack, [&] { ends += 100; });
  tick(20);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(figure->nowAnim(), Motion::Attack);

  figure->changeMotion(Motion::Die);
  EXPECT_EQ(figure->nowAnim(), Motion::Idle) << "in place of a motion that it lacks";
  figure->changeMotion(Motion::Attack);
  tick(20);
  EXPECT_EQ(figure->nowAnim(), Motion::Idle) << "by default";

  // The cues lie on the last frame, so the interruption comes just before the end would be
  // reported. Removal goes second, because `tick` reaches the figure through its layer.
  for (const Action& interrupt :
       {Action([&] { figure->changeMotion(Motion::Idle); }), Action([&] { figure->remove(); })}) {
    figure->motionJudgFunc = [&](Motion, int) { interrupt(); };
    figure->changeMotion(Motion::Attack, [&] { ++ends; });
    tick(20);
    EXPECT_EQ(ends, 1);
  }
}

TEST_F(FigureTest, EndsOnItsLastKeyWhateverItsStoredKeyListSays) {
  // The list stops at 1 but the keys run to 10. The end must come once, at frame 10, with the last
  // key's pose already set.
  build(R"("victory": {"keylist": [1], "keyframe": {"1": {"index": 1, "parts": {}},
                                                    "10": {"index": 10, "parts": {"ball": {"x": 9}}}}})");
  std::vector<std::pair<int, double>> ends;
  figure->changeMotion(Motion::Victory, [&] { ends.emplace_back(figure->frame(), figure->rig->part(2).x); });
  tick(40);
  EXPECT_EQ(ends, (decltype(ends){{10, 9}}));
}

TEST_F(FigureTest, AFlipBookRunsThroughOtherMotionsUntilAKeyStopsIt) {
  build(R"("attack": {"keyframe": {"1": {"index": 1, "img": {"firing": {"min": 2, "max": 0, "spd": 160}}}}},
           "skill1": {"keyframe": {"1": {"index": 1, "img": {"firing": {"min": 7, "max": 9, "spd": 80}}}}},
           "damage": {"keyframe": {"1": {"index": 1, "img": {"firing": {"min": 5}}}}})");
  const auto play = [&](Motion motion) {
    figure->changeMotion(motion, [] {});
    // Three ticks of morph and a fourth bring the figure to frame 1, where the key takes effect.
    tick(4);
  };
  play(Motion::Attack);
  EXPECT_THAT(beats(3, 160), ElementsAre("firing2.png", "firing1.png", "firing.png", "firing2.png"));
  play(Motion::Skill1);
  // The attack's book is still running, so skill1's pictures are not taken up. At skill1's 80 ms
  // this beat would have turned two pages, not one.
  EXPECT_THAT(beats(1, 160), ElementsAre("firing2.png", "firing1.png"));
  play(Motion::Damage);
  EXPECT_THAT(beats(1, 160), ElementsAre("firing5.png", "firing5.png"));
  play(Motion::Idle);
  EXPECT_EQ(fileOf(*arm().image), "firing.png");
  play(Motion::Skill1);
  // No book is running now, so skill1 starts its own. The part has the pictures 0 to 8: 9 shows
  // nothing, and the book goes on to 7.
  EXPECT_THAT(beats(3, 80), ElementsAre("firing7.png", "firing8.png", "", "firing7.png"));
  figure->remove();
  EXPECT_THAT(beats(1, 80), ElementsAre("firing7.png", "firing7.png"));
}

}  // namespace
}  // namespace tulvex::tests
