/*
 * Plays short inline JSON stories in the test game and checks the pictures, text and music they
 * leave. Most tests call start, which runs the story to its first tick, then move time on with
 * play scripts or client.step, 60 steps to the second. The end callbacks raise ended, so its value
 * shows whether and how often a story ended.
 */
#include "menus/stories.h"
#include "menus/story_player.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

struct Story : VeteranGame {
  int ended = 0;

  void SetUp() override { play("home"); }
  /// Returns just after the first tick.
  void start(const std::string& steps) {
    makeADV(app, parseStory(steps), [this] { ++ended; });
    play("wait adv/window.png");
  }
  Point placeOf(const std::string& picture) const { return tools::find(app.stage, false, picture).value().center; }
  /// Each speech tail is two wedges, its outline and its fill.
  static int wedgesIn(const Node& node) {
    const auto* shape = dynamic_cast<const Shape*>(&node);
    // A node that is no Shape counts 0 and a polygon 1; groups add the counts of their children,
    // however deep.
    int count = shape && shape->form == Shape::Form::Polygon;
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
      for (const Node* child : group->children()) count += wedgesIn(*child);
    }
    return count;
  }
};

TEST_F(Story, TypesALineWhichOneTapCompletesAndTheNextLeaves) {
  start(R"([{"text":"あいうえおかきくけこさしすせそ￥ｎmastersname"},{"text":"終"}])");
  client.step(8);
  EXPECT_TRUE(shows(client, "あいうえお"));
  EXPECT_FALSE(shows(client, "あいうえおか"));
  play("tap 160 200");
  EXPECT_TRUE(shows(client, "そ\nベテラン"));
  play("tap 160 200\nexpect \"終\"\ntap 160 200");
  // The last tap does not end the story at once; the callback comes within the next half second.
  EXPECT_EQ(ended, 0);
  client.step(30);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(app.gm.front_adv->empty());
  EXPECT_EQ(app.gm.NOWVIEDATA.view, "mode_home");  // the taps did not reach the town
}

TEST_F(Story, WaitsForMotionsAndKeepsAReplacedPicturesPlace) {
  start(R"([{"newimg":[{"name":"a","file":"soul/30001_1","p":{"x":40,"y":240}}],
             "transition":[{"name":"a","p":{"x":200}},{"name":"nobody","m":"jump"}],"pos":[{"name":"nobody"}],"auto":0},
            {"newimg":[{"name":"a","file":"soul/30001_2"}],"transition":[{"name":"a","m":"shake"}],"text":"次","auto":false},
            {"del":[{"name":"a"},{"name":"nobody"}],"text":""}])");
  // The move takes a second and the tap at tick 20 must not cut it short: 次 is missing at tick 40
  // and there by tick 100.
  play("wait 20\ntap 160 200\nwait 20\nexpect no \"次\"\nwait 60\nexpect \"次\"\nexpect no soul/30001_1.png");
  // The second picture gives no p, so it takes over the place the first had reached.
  EXPECT_EQ(placeOf("soul/30001_2.png"), (Point{200, 240}));
  play("tap 160 200\nexpect no \"次\"\nexpect no soul/30001_2.png");
}

TEST_F(Story, ATailStandsAtItsPlaceOrUnderAShownPictureOnly) {
  start(R"([{"newimg":[{"name":"a","file":"soul/30001_1","p":{"x":40,"y":240}}],
             "pos":[{"x":100},{"name":"a"},{"name":"nobody"}],"text":"一"}])");
  // No picture is called nobody, so only two of the three entries draw a tail; a third would make
  // 6.
  EXPECT_EQ(wedgesIn(*app.gm.front_adv), 2 * 2);
}

TEST_F(Story, AMotionTakesItsEasing) {
  start(R"([{"newimg":[{"name":"a","file":"soul/30001_1","p":{"x":0,"y":100}},
                       {"name":"b","file":"soul/30001_2","p":{"x":0,"y":300}},
                       {"name":"c","file":"soul/30001_3","p":{"x":0,"y":400}}],
             "transition":[{"name":"a","p":{"x":200,"transition":"outQuad"}},
                           {"name":"b","p":{"x":200,"transition":"easing.inQuad"}},
                           {"name":"c","p":{"x":200,"transition":"sideways"}}]}])");
  client.step(30);  // half of the second
  // Half way, outQuad gives 1 - 0.5 * 0.5 = 0.75 of 200, inQuad gives 0.25, and the unknown name
  // falls back to linear.
  EXPECT_NEAR(placeOf("soul/30001_1.png").x, 150, 1);
  EXPECT_NEAR(placeOf("soul/30001_2.png").x, 50, 1);
  EXPECT_NEAR(placeOf("soul/30001_3.png").x, 100, 1);
  EXPECT_EQ(easeNamed("inOutElastic"), Ease::InOutElastic);
  EXPECT_EQ(easeNamed("outBounce"), Ease::OutBounce);
  EXPECT_EQ(easeNamed("Quad"), std::nullopt);
}

TEST_F(Story, OnlyAShakeMovesAPictureToAndFro) {
  start(R"([{"newimg":[{"name":"a","file":"soul/30001_1","p":{"x":100,"y":100}},
                       {"name":"b","file":"soul/30001_2","p":{"x":100,"y":300}}],
             "transition":[{"name":"a","m":"shake"},{"name":"b","m":"rev"}]}])");
  client.step(2);
  EXPECT_LT(placeOf("soul/30001_1.png").x, 98);
  EXPECT_EQ(placeOf("soul/30001_2.png").x, 100);
}

TEST_F(Story, SkipLeavesLaterCommandsOut) {
  start(R"([{"bgm":"M6","transition":[],"text":"一"},{"bgm":"M3"}])");
  play("tap adv/skip.png\ntap 290 20\nwait 60");
  EXPECT_EQ(ended, 1);
  // Only the second command sets M3, so M6 shows that it never ran.
  EXPECT_EQ(app.bgm.filename, "bgm/M6.wav");
}

TEST_F(Story, CountsAsReadOnlyAtItsEndAndThenBringsBackTheMusic) {
  EXPECT_FALSE(checkExistADV(app, 1618));
  EXPECT_FALSE(checkExistADV(app, 9999));
  EXPECT_FALSE(checkExistADV(app, 9999, "campStart"));
  // Adds 1 only if the story is already marked read, so the mark must be set before the callback
  // runs.
  readCheckADV(app, StoryText{9998, R"([{"bgm":"M6"}])"}, [this] { ended += app.local.isStoryRead(9998); });
  play("wait 60");
  EXPECT_FALSE(app.local.isStoryRead(9998));
  play("tap 160 200\nwait 40");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(app.bgm.filename, "bgm/M1.wav");
}

TEST_F(Story, OneThatCannotBePlayedStillEnds) {
  // Empty text, an empty list, cut-off JSON and a bare number must each call back at once, with no
  // tick between.
  for (const char* data : {"", "[]", "[{\"text\":", "7"}) readCheckADV(app, StoryText{9998, data}, [this] { ++ended; });
  readCheckADV(app, std::nullopt, [this] { ++ended; });
  EXPECT_EQ(ended, 5);
}

}  // namespace
}  // namespace tulvex::tests
