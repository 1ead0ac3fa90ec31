#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace tulvex {

class Files;

/// The fanfare after a victory, which is music kept among the effects: its opening, then its loop.
inline constexpr std::string_view kVictoryFanfareOpening = "sound/SE1_intro.wav";
inline constexpr std::string_view kVictoryFanfareLoop = "sound/SE1_Main.wav";

/// Whether the game streams that downloaded sound as music, rather than decoding it whole as an effect.
bool playsAsMusic(std::string_view path);

/// Plays the downloaded sound effects.
class SoundEffects {
 public:
  SoundEffects(Audio& audio, const Files& files);

  double volume;  ///< Of the effects started from now on.

  /// 0 when nothing plays.
  Channel play(const std::string& filename, int loop = 0);
  void click() { play("sound/click.wav"); }
  void stop(Channel channel) { audio_.stop(channel); }
  void fadeOut(Channel channel, double ms = 1000) { audio_.fadeOut(channel, ms); }
  bool isPlay(Channel channel) const { return audio_.isPlaying(channel); }

 private:
  Audio& audio_;
  const Files& files_;
};

/// Plays one track at a time and cross-fades between them. Fades are counted in frames.
class Music {
 public:
  static constexpr double defVolume = 1;

  Music(Audio& audio, const Files& files);

  double volume;
  std::string filename;  ///< What was last asked for; asking for it again does nothing until `free`.

  void loadPlay(const std::string& file, int frames = 20);
  /// Plays the first list once, then the second over and over.
  void loadPlayABLoop(std::vector<std::string> intro, std::vector<std::string> loop, int frames = 20);
  /// Fades to silence, where the track plays on; with 0 frames it is freed at once.
  void stop(int frames = 100);
  void free();
  /// Sets how loud the present track is, without changing `volume`.
  void volchange(double level);
  void fadeFinish();
  bool isLoaded() const { return bgm_channel != 0 || next_bgm_channel != 0; }
  bool isPlay() const { return audio_.isPlaying(bgm_channel); }
  bool isFade() const { return fade_start_flag; }
  /// Called once a frame.
  void step();

 private:
  void changeTo(const std::string& file, Playback playback, int frames);
  void startFade(double target, int frames);
  void playEntry(size_t index, int frames);

  Audio& audio_;
  const Files& files_;
  Channel bgm_channel = 0, next_bgm_channel = 0;
  int fade_time = 0;
  double fade_end_volume = 0, fade_sub_volume = 0;
  bool fade_start_flag = false;
  std::vector<std::string> playlist_;
  size_t loopStart_ = 0;
};

}  // namespace tulvex
