#include "core/sound.h"

#include <map>

#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

/// Keeps what plays by file name; "missing" cannot be loaded.
struct FakeAudio : Audio {
  struct Voice {
    std::string name;
    Playback playback;
  };
  std::map<Channel, Voice> voices;
  Channel last = 0;

  Channel play(const std::string& file, Playback playback) override {
    const std::string name = file.substr(file.rfind('/') + 1);
    if (name == "missing") return 0;
    voices[++last] = {name, std::move(playback)};
    return last;
  }
  void stop(Channel channel) override { voices.erase(channel); }
  void fadeOut(Channel, double) override {}
  void setVolume(Channel channel, double level) override {
    if (isPlaying(channel)) voices[channel].playback.volume = level;
  }
  double volume(Channel channel) const override { return voices.at(channel).playback.volume; }
  bool isPlaying(Channel channel) const override { return voices.contains(channel); }
  void update(double) override {}

  void runOut(Channel channel) { voices.extract(channel).mapped().playback.onEnd(true); }
};

struct MusicTest : BareClient {
  using Levels = std::map<std::string, double>;
  FakeAudio audio;
  Music music{audio, app.files};

  Levels after(int frames) {
    while (frames-- > 0) music.step();
    Levels levels;
    for (const auto& [channel, voice] : audio.voices) levels[voice.name] = voice.playback.volume;
    return levels;
  }
};

TEST_F(MusicTest, CrossFadesAndThenLetsTheOldTrackGo) {
  music.loadPlay("a", 0);
  music.loadPlay("b", 4);
  EXPECT_EQ(after(2), (Levels{{"a", 0.75}, {"b", 0.25}}));
  EXPECT_EQ(after(3), (Levels{{"b", 1}}));
  music.loadPlay("missing", 4);
  EXPECT_EQ(after(5), (Levels{{"b", 1}}));
}

TEST_F(MusicTest, AFadedTrackStaysSilentUntilItIsFreed) {
  music.loadPlay("a", 0);
  music.stop(4);
  after(5);
  music.loadPlay("a", 0);
  EXPECT_EQ(after(1), (Levels{{"a", 0}}));
  music.free();
  music.loadPlay("a", 0);
  EXPECT_EQ(after(0), (Levels{{"a", 1}}));
}

TEST_F(MusicTest, APlaylistRepeatsItsSecondPartUntilOtherMusicIsAskedFor) {
  music.loadPlayABLoop({"intro"}, {"x", "y"}, 0);
  for (const char* next : {"x", "y", "x"}) {
    audio.runOut(audio.last);
    EXPECT_EQ(after(0), (Levels{{next, 1}}));
  }
  music.loadPlay("town", 10);
  audio.runOut(audio.last - 1);
  EXPECT_EQ(after(11), (Levels{{"town", 1}}));
}

}  // namespace
}  // namespace tulvex::tests
