/*
 * Checks the older toolkit by what can be observed from outside: the frames a clip shows, the text
 * a dump prints, the place a node has reached. Tests that need a stage run on the bare client and
 * move time on with client.step(), at sixty steps a second. The others call a function and compare
 * its result.
 */
#include "legacy/older_toolkit.h"

#include "core/json.h"
#include "legacy/movie_clip.h"
#include "legacy/older_files.h"
#include "legacy/pex.h"
#include "legacy/sprite_sheets.h"
#include "places.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

using namespace legacy;
using OlderToolkit = BareClient;

TEST_F(OlderToolkit, AMovieClipPlaysItsPassesInEitherDirection) {
  auto clip = layer->add<MovieClip>(numberedPictures("image/font/lv", 1, 4));
  // Reads before it steps, so the first digit is the frame shown before time has moved.
  const auto frames = [&](int count) {
    std::string seen;
    for (; count > 0; --count, client.step()) seen += std::to_string(clip->currentFrame());
    return seen;
  };
  // A start beyond the end runs over the last frame: 3, 4, 1 is one pass, and after two of them
  // the clip rests on frame 1.
  clip->play({{.startFrame = 3, .endFrame = 1, .loop = 2}});
  EXPECT_EQ(frames(8), "34134111");
  clip->setLabels({{"rest", 2}});
  clip->stopAtFrame("rest");
  // An unknown label must leave the clip on frame 2.
  clip->stopAtFrame("unknown");
  EXPECT_EQ(frames(2), "22");
  clip->reverse({{.loop = 1, .remove = true}});
  // The fourth step ends the pass and removes the clip, which empties the reference; a fifth read
  // would have nothing to read from.
  EXPECT_EQ(frames(4), "4321");
  EXPECT_FALSE(clip);

  // A clip played without a range loops through all of its frames.
  clip = layer->add<MovieClip>(numberedPictures("image/font/lv", 1, 4));
  clip->play();
  EXPECT_EQ(frames(6), "123412");
}

TEST_F(OlderToolkit, ASpritePlaysItsPartOfASheetOnce) {
  SpriteInfo sheets;
  // The sheet has not been cut into pictures yet, so there is no sprite to return.
  EXPECT_FALSE(sheets.newSprite(layer, "image/mask/mask_100.png", "run", {}));
  sheets.newSpriteSet(app.stage, "image/mask/mask_100.png", 50, 50, 1, 9);
  auto sprite =
      sheets.newSprite(layer, "image/mask/mask_100.png", "run", {.first = 2, .count = 9, .time = 300, .loops = 1});
  std::string events;
  sprite->handlers = {{"next", [&] { events += "next "; }}, {"end", [&] { events += "end"; }}};
  sprite->play();
  // Sixty steps last about a second, over three times the 300 ms asked for, so an unwanted second
  // pass would show up in the events.
  client.step(60);
  EXPECT_EQ(events, "next next end");
  EXPECT_EQ(sprite->width(), 50);
}

TEST_F(OlderToolkit, AnEmitterFileBecomesNamedNumbers) {
  ResourceFiles(sandbox.home()).dataSave("fire.pex", R"(<?xml version="1.0"?><particleEmitterConfig>
    <texture name="fire_1.png"/><gravity x="-1.5" y="2"></gravity><startColor red="0.5"/>
    <particleLifeSpan value="0"/></particleEmitterConfig>)");
  const Files files(sandbox.home(), {sandbox.home()});
  const auto emitter = pex::load(files, "fire.pex").value();
  EXPECT_EQ(emitter.textureFileName, "fire_1.png");
  // An attribute's name is joined to its element's, but "value" adds nothing. The life span of 0
  // comes back as 1, under both spellings.
  EXPECT_EQ(emitter.values, (std::map<std::string, double>{{"gravityx", -1.5},
                                                           {"gravityy", 2},
                                                           {"startColorRed", 0.5},
                                                           {"particleLifeSpan", 1},
                                                           {"particleLifespan", 1}}));
  EXPECT_FALSE(pex::load(files, "none.pex"));
}

TEST(OlderFiles, ADumpListsEveryMapWithinAMapAndPrintingStopsAtTheSecondLevel) {
  const Json nested = Json::parse(R"({"a":1,"b":{"c":"x","d":{"e":true}}})");
  const std::string twoLevels = "[a] => (number)1\n[b] => (table)\n\t[c] => (string)x\n\t[d] => (table)\n";
  EXPECT_EQ(var_dump(nested), twoLevels + "\t\t[e] => (boolean)true\n");
  EXPECT_EQ(print_ro(nested), "-----print_r start-----\n" + twoLevels + "-----print_r end-----");
  EXPECT_EQ(var_dump(Json::parse("5")), "(number)5\n");
}

TEST(OlderFiles, APictureNameIsTheJapaneseOneOrElseTheEnglishOne) {
  EXPECT_EQ(setImgName("image/ui/title", "ja"), "image/ui/title.png");
  EXPECT_EQ(setImgName("image/ui/title", "en"), "image/ui/title_e.png");
}

TEST(OlderMotions, ALocalTimeCountsItsMonthsFromOne) {
  const int64_t now = 1'780'000'000;
  const auto firstOf = [&](int month) { return mkTime(now, {.year = 2026, .month = month, .day = 1, .hour = 12}); };
  // With months counted from zero the same calls would measure March and give 31 days.
  EXPECT_EQ(firstOf(3) - firstOf(2), 28 * 86'400) << "February of 2026 has 28 days";
}

TEST(OlderMotions, ACourseGoesFromOnePointToTheOtherInStepsOrAtAStepLength) {
  // The first way is 3 across and 4 down, 5 long, so five steps of 0.6 and 0.8. The second goes
  // straight up, which is -90 degrees because y grows downwards.
  struct Case {
    Point from, to;
    double speed;
    Course course;
  };
  // A positive speed divides the way into that many steps; a negative one is the length of a step.
  for (const auto& [from, to, speed, course] :
       {Case{{10, 20}, {13, 24}, 5, {5, 53.130102, 0.6, 0.8}}, Case{{10, 20}, {10, 10}, -2, {10, -90, 0, -2}}}) {
    SCOPED_TRACE(speed);
    const Course got = getAngle(from, to, speed);
    EXPECT_NEAR(got.distance, course.distance, 1e-6);
    EXPECT_NEAR(got.angle, course.angle, 1e-6);
    EXPECT_NEAR(got.stepX, course.stepX, 1e-6);
    EXPECT_NEAR(got.stepY, course.stepY, 1e-6);
  }
}

TEST_F(OlderToolkit, ALoopOfStatesReturnsToItsStart) {
  auto node = layer->addGroup().at(5, 0);
  roopMotion(node, 100, {{.x = 10}, {.x = 20}});
  // Six steps are the 100 ms of one state. The third leg leads back to the starting 5 before the
  // round begins again.
  for (const double x : {10, 20, 5, 10}) {
    client.step(6);
    EXPECT_EQ(node->x, x);
  }
}

TEST_F(OlderToolkit, ASectorRunsClockwiseFromTheTop) {
  const auto chart = makePieChart(layer, 450, 10);
  EXPECT_TRUE(chart->children()[0]->covers({3, -3}));
  EXPECT_FALSE(chart->children()[0]->covers({-3, -3}));
}

TEST_F(OlderToolkit, AWaitForASoundIsPromisedOnlyWhileOnePlaysAndEndsOnce) {
  int ends = 0;
  // Channel 0 means that nothing plays: the call is refused and its action must not run, or the
  // count below would be 2.
  EXPECT_FALSE(isFinishWait(app, 0, [&] { ++ends; }));
  const Channel channel = app.platform.audio->play(places::content() + "/served/sound/click.wav", {});
  ASSERT_NE(channel, 0);
  EXPECT_TRUE(isFinishWait(app, channel, [&] { ++ends; }));
  client.step(120);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace tulvex::tests
