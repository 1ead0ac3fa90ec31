#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace tulvex {

/// One playing of a sound or stream. Never reused, so an old one cannot stop a newer sound. 0 is none.
using Channel = int;

/// How to play a file.
struct Playback {
  int loops = 0;  ///< Repeats after the first time; -1 is without end.
  double volume = 1;
  bool stream = false;                    ///< Music, which finds a channel however many effects play.
  std::function<void(bool ended)> onEnd;  ///< From `update`: true when it ran out, false when it was stopped.
};

/// The sound output.
class Audio {
 public:
  virtual ~Audio() = default;

  /// 0 when the file cannot be loaded or no channel is free.
  virtual Channel play(const std::string& file, Playback playback) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void fadeOut(Channel channel, double ms) = 0;
  virtual void setVolume(Channel channel, double volume) = 0;
  virtual double volume(Channel channel) const = 0;
  virtual bool isPlaying(Channel channel) const = 0;
  /// Holds every sound where it is, while the app is suspended.
  virtual void setPaused(bool) {}
  /// Called each frame with the time that has passed.
  virtual void update(double ms) = 0;

  /// Files that could not be loaded, for the tools to report.
  std::set<std::string> missing;
};

/// The sound device, or silence when there is none.
std::unique_ptr<Audio> openAudioDevice();
/// Plays nothing, but lets each file last as long as its header says, on the clock given to `update`.
std::unique_ptr<Audio> makeSilentAudio();

}  // namespace tulvex
