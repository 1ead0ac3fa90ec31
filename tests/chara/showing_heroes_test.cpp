/*
 * Tests the presentation of heroes, the preview that taps lead through its motions, and the
 * speaker of voice lines. A presentation silences the music, shows its cards in turn and calls the
 * caller's action when the last one is closed, so the tests count those calls and watch the
 * volume. When a second presentation or a change of scene cuts it short, the action is not called,
 * but the volume still comes back.
 */
#include <filesystem>

#include "chara/library.h"
#include "chara/preview.h"
#include "chara/speaker.h"
#include "chara/staging.h"
#include "places.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

using chara::Motion;
using chara::stagingHeroes;
using Type = chara::StagingEntry::Type;

constexpr int kFramesUntilReady = 215;

/// A client that reads its downloads straight from the painted content.
struct ShowingHeroes : BareClient {
  int ends = 0;
  const Action countEnd = [this] { ++ends; };

  ShowingHeroes() {
    std::filesystem::create_directories(app.files.documentPath("."));
    for (const char* folder : {"image", "sound"}) {
      std::filesystem::create_directory_symlink(places::content() + "/served/" + folder,
                                                app.files.documentPath(folder));
    }
  }
};

TEST_F(ShowingHeroes, EachCardWaitsForItsIntroAndATap) {
  stagingHeroes(app, {{10006, Type::rankUp, 4}, {10022, Type::changeInfo}}, countEnd);
  EXPECT_EQ(app.bgm.volume, 0);
  client.step(60);
  client.tap(kScreenCenter);
  EXPECT_EQ(app.bgm.volume, 1) << "any tap brings the music back";
  // The early tap fell into the intro and did not close the card, which is still there after the
  // full count of frames.
  client.step(kFramesUntilReady - 60);
  EXPECT_TRUE(shows(client, "ランク4になりました！"));

  // Two taps with no frame between them close one card, not two: the second is shown afterwards,
  // and the callback has not come.
  for (int tap = 0; tap < 2; ++tap) {
    app.stage.input.press(kScreenCenter);
    app.stage.input.release(kScreenCenter);
  }
  client.step(kFramesUntilReady + 8);
  EXPECT_FALSE(shows(client, "ランク4"));
  EXPECT_TRUE(shows(client, "既に仲間なので情報に還元されました"));
  EXPECT_EQ(ends, 0);
  client.tap(kScreenCenter);
  client.tap(kScreenCenter);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(shows(client, "既に仲間"));
  EXPECT_EQ(client.missingFiles(), std::vector<std::string>{});

  // With no card to show, the callback comes at once, before another frame is stepped.
  stagingHeroes(app, {}, countEnd);
  EXPECT_EQ(ends, 2);
}

TEST_F(ShowingHeroes, ASecondPresentationEndsTheFirstAndGivesTheVolumeBack) {
  // If this callback ever ran, `ends` would be at least 100; the check for 1 below proves that it
  // does not.
  stagingHeroes(app, {{10001, Type::rankUp, 2}}, [this] { ends += 100; });
  client.step(30);
  stagingHeroes(app, {{10002}}, countEnd);
  client.step(kFramesUntilReady);
  client.tap(kScreenCenter);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(app.bgm.volume, 1);
  EXPECT_FALSE(shows(client, "ランク2"));
}

// The presentation belongs to the scene below it: the back key waits for it, so that the caller's follow-up still
// comes; a scene that goes all the same takes the presentation with it.
TEST(ShowingHeroesOverAScene, HoldsTheBackKeyAndEndsWithItsScene) {
  Sandbox sandbox{{.veteran = true}};
  Client client{sandbox};
  App& app = client.app;
  tools::play(client, "home");
  const size_t layers = app.stage.content->children().size();
  int ends = 0;
  stagingHeroes(app, {{10003}}, [&] { ++ends; });
  tools::play(client, "back\nwait 20");
  EXPECT_EQ(app.stage.native->children().size(), 0u) << "the home screen asks nothing";
  client.step(kFramesUntilReady);
  client.tap(kScreenCenter);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(app.gm.BACKKEYFLAG);
  tools::play(client, "wait 20\nback");
  EXPECT_EQ(app.stage.native->children().size(), 1u) << "the back key works again";
  // Clears away what the back key brought up, so that the second half starts from the bare home
  // screen.
  app.stage.native->clear();

  stagingHeroes(app, {{10003}}, [&] { ++ends; });
  // The scene changes while the card is still up. `ends` must stay at 1, yet the layers, the
  // volume and the back key must be as they were before.
  ASSERT_TRUE(app.gm.setView("mode_gacha"));
  tools::play(client, "wait scene mode_gacha\nwait idle");
  EXPECT_EQ(app.stage.content->children().size(), layers);
  EXPECT_EQ(app.bgm.volume, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(app.gm.BACKKEYFLAG) << "the next scene finds the back key as the one before had it";
}

TEST_F(ShowingHeroes, TapsTakeAPreviewThroughItsMotionsAndEffects) {
  const auto preview = app.stage.content->add<chara::Preview>(app.state<chara::Library>().character(10001));
  // A tap moves one place down this list; the number tells how many effects are running right
  // after it.
  const std::pair<Motion, size_t> cycle[] = {{Motion::Walk, 0},   {Motion::Attack, 1}, {Motion::Skill1, 1},
                                             {Motion::Skill2, 1}, {Motion::ASkill, 1}, {Motion::Idle, 0}};
  for (const auto& [motion, effects] : cycle) {
    client.tap({115, 315});
    EXPECT_EQ(preview->figure()->nowAnim(), motion);
    EXPECT_EQ(preview->figure()->bullet().size(), effects);
    EXPECT_GT(preview->figure()->frame(), 1);
  }
}

TEST_F(ShowingHeroes, ALineCutsOffTheOneBefore) {
  chara::Speaker speaker(app.state<chara::Library>().voices(10010), app.sound, app.platform.random);
  // Channels are numbered in the order of their use.
  const Channel other = app.sound.play("sound/click.wav");
  speaker.say(chara::Voice::Decide);
  EXPECT_TRUE(app.sound.isPlay(other + 1));
  speaker.sayAnything();
  // The click plays on, so the speaker stops its own line and not the other sounds. With the click
  // on channel n, the lines take n + 1 and then n + 2.
  EXPECT_TRUE(app.sound.isPlay(other));
  EXPECT_FALSE(app.sound.isPlay(other + 1));
  EXPECT_TRUE(app.sound.isPlay(other + 2));
}

}  // namespace
}  // namespace tulvex::tests
