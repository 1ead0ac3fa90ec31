/*
 * Drives Music and SoundEffects frame by frame against a device that only records what plays and
 * how loud. A call to the player reaches FakeAudio, which stores a voice under a new channel;
 * step() then moves the fades, and after() reads the levels back by file name. The end of a track
 * does not come by itself: a test calls runOut, which runs the callback that the player handed
 * over with the track. A voice in the map is a playing one, so a track that was let go is simply
 * missing from the result.
 */
#include "core/sound.h"

#include <filesystem>
#include <map>

#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

/// Keeps what plays by file name; "missing" cannot be loaded.
struct FakeAudio : Audio {
  struct Voice {
    std::string name;
    Playback playback;
    std::string path;
  };
  std::map<Channel, Voice> voices;
  // The newest channel. Numbers rise and are not reused, and 0 is kept for a failed load.
  Channel last = 0;

  Channel play(const std::string& file, Playback playback) override {
    // With no slash in the path, rfind gives npos, and adding one wraps to 0, so the whole text is
    // the name.
    const std::string name = file.substr(file.rfind('/') + 1);
    if (name == "missing") return 0;
    voices[++last] = {name, std::move(playback), file};
    return last;
  }
  void stop(Channel channel) override { voices.erase(channel); }
  void fadeOut(Channel, double) override {}
  void setVolume(Channel channel, double level) override {
    // Without the check, operator[] would create a voice for a stopped channel and make it look as
    // if it played.
    if (isPlaying(channel)) voices[channel].playback.volume = level;
  }
  double volume(Channel channel) const override { return voices.at(channel).playback.volume; }
  bool isPlaying(Channel channel) const override { return voices.contains(channel); }
  void update(double) override {}

  // Takes the voice out of the map before calling onEnd. The callback may then start the next
  // track in the same map, while the extracted node keeps the callback alive until it returns.
  void runOut(Channel channel) { voices.extract(channel).mapped().playback.onEnd(true); }
};

struct MusicTest : BareClient {
  using Levels = std::map<std::string, double>;
  FakeAudio audio;
  // Built from audio, which therefore has to be declared above it.
  Music music{audio, app.files};

  // Steps the given number of frames and returns the levels; 0 only looks at the present state.
  // Two voices of the same file would share one entry.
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
  // The first step leaves a fade at its start, so two steps of a fade over four frames give a
  // quarter, and five complete it.
  EXPECT_EQ(after(2), (Levels{{"a", 0.75}, {"b", 0.25}}));
  EXPECT_EQ(after(3), (Levels{{"b", 1}}));
  music.loadPlay("missing", 4);
  // A track that cannot be loaded leaves the old one playing at full volume.
  EXPECT_EQ(after(5), (Levels{{"b", 1}}));
}

TEST_F(MusicTest, AFadedTrackStaysSilentUntilItIsFreed) {
  music.loadPlay("a", 0);
  music.stop(4);
  after(5);
  music.loadPlay("a", 0);
  // The silent track still counts as the current one, so asking for the same name neither restarts
  // it nor raises it; only free() clears the way.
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
  // This is the playlist's entry, one channel before "town". It ends while it fades out, and its
  // callback must not start the next entry over the new music.
  audio.runOut(audio.last - 1);
  EXPECT_EQ(after(11), (Levels{{"town", 1}}));
}

TEST_F(MusicTest, AnInstantChangeLetsTheOldTrackGoInTheSameCall) {
  music.loadPlay("a", 0);
  music.loadPlay("b", 0);
  EXPECT_EQ(after(0), (Levels{{"b", 1}}));
  // Asked for by its name alone, the title's music comes with the app; the rest was downloaded.
  music.loadPlay("bgm/M0.wav", 0);
  EXPECT_EQ(audio.voices.at(audio.last).path, app.files.resourcePath("bgm/M0.wav"));
  music.loadPlay("bgm/M1.wav", 0);
  EXPECT_EQ(audio.voices.at(audio.last).path, app.files.documentPath("bgm/M1.wav"));
}

TEST_F(MusicTest, StoppingFadesOverAHundredFramesByDefaultAndAtOnceFrees) {
  music.loadPlay("a", 0);
  music.stop();
  EXPECT_EQ(after(1), (Levels{{"a", 1}}));
  EXPECT_EQ(after(99), (Levels{{"a", 0.01}}));
  EXPECT_EQ(after(1), (Levels{{"a", 0}})) << "it plays on, silent";
  EXPECT_EQ(music.filename, "a");

  // A stop over zero frames drops the voice and clears the name, whereas the faded track above
  // kept both.
  music.stop(0);
  EXPECT_TRUE(audio.voices.empty());
  EXPECT_EQ(music.filename, "");
}

TEST_F(MusicTest, ACrossFadeTakesTwentyFramesByDefault) {
  music.loadPlay("a", 0);
  music.loadPlay("b");
  EXPECT_EQ(after(11), (Levels{{"a", 0.5}, {"b", 0.5}}));
  EXPECT_EQ(after(10), (Levels{{"b", 1}}));
  // A change of volume during a change of track is the incoming one's.
  music.loadPlay("c");
  music.volchange(0.3);
  // The device gets the new level at once, with no step in between, while the player's own volume
  // stays 1.
  EXPECT_EQ(audio.volume(audio.last), 0.3);
  EXPECT_EQ(music.volume, 1);
}

TEST_F(MusicTest, APlaylistStartedWithAFadeFadesItsFirstEntryInAndStartsTheNextAtFullVolume) {
  music.loadPlayABLoop({"intro"}, {"x"}, 4);
  EXPECT_EQ(after(0), (Levels{{"intro", 0}}));
  EXPECT_EQ(after(5), (Levels{{"intro", 1}}));
  audio.runOut(audio.last);
  EXPECT_EQ(after(0), (Levels{{"x", 1}}));
  EXPECT_EQ(audio.voices.at(audio.last).playback.loops, 0) << "each entry plays once, and then the next";
}

TEST_F(MusicTest, TheStoredSwitchesSetTheVolumes) {
  using Volumes = std::pair<double, double>;  // of music and of effects
  // Only "0" silences; an empty file and a missing one count as switched on.
  const std::pair<const char*, Volumes> cases[]{{"0", {0, 0}}, {"1", {1, 1}}, {"", {1, 1}}, {nullptr, {1, 1}}};
  for (const auto& [stored, volumes] : cases) {
    SCOPED_TRACE(stored ? stored : "absent");
    for (const char* key : {"bgmVol", "seVol"}) {
      if (stored) app.files.dataSaveSys(key, stored);
      // The case before this one wrote the file, so it must go for the setting to be absent.
      if (!stored) std::filesystem::remove(app.files.documentPath(key));
    }
    // Fresh objects for each case, so that no track or volume carries over from the case before.
    FakeAudio device;
    Music player{device, app.files};
    SoundEffects effects{device, app.files};
    player.loadPlay("a", 0);
    EXPECT_EQ(device.volume(device.last), volumes.first);
    player.loadPlay("b", 4);
    for (int frame = 0; frame < 5; ++frame) {
      player.step();
      for (const auto& [channel, voice] : device.voices) {
        EXPECT_LE(voice.playback.volume, volumes.first) << "a fade goes only as far as the volume";
      }
    }
    EXPECT_EQ(device.volume(device.last), volumes.first);
    EXPECT_EQ(device.volume(effects.play("sound/click.wav", 2)), volumes.second);
    // The effect is the newest voice by now, and its repeat count must reach the device unchanged.
    EXPECT_EQ(device.voices.at(device.last).playback.loops, 2);
  }
}

}  // namespace
}  // namespace tulvex::tests
