#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "platform/audio.h"

struct SF_INFO;

namespace tulvex {

/// Whether the mixer plays a sound file of that header: a rate and channels that it can mix.
bool playable(const SF_INFO& info);
/// Whether it also plays as an effect, which is decoded whole: short enough, and small enough decoded.
bool playableAsEffect(const SF_INFO& info);

/// The playing sounds. Time passes for them either in `mix`, which a sound device calls from its own thread, or in
/// `skip`. `mix` never touches a file: an effect is decoded whole at its first play and kept for the run, and music
/// is read on ahead by `readAhead`, away from the lock that `mix` holds.
class Mixer : public Audio {
 public:
  static constexpr int kRate = 44100;

  /// What the decoded effects kept for the run may take together; the least lately played go first.
  static constexpr size_t kMostKeptBytes = size_t{256} << 20;

  /// An inaudible mixer reads only the files' headers, which is all that `skip` needs.
  explicit Mixer(bool audible = true, size_t mostKeptBytes = kMostKeptBytes);
  ~Mixer() override;

  Channel play(const std::string& file, Playback playback) override;
  void stop(Channel channel) override { fadeOut(channel, 0); }
  void fadeOut(Channel channel, double ms) override;
  void setVolume(Channel channel, double volume) override;
  double volume(Channel channel) const override;
  bool isPlaying(Channel channel) const override;
  /// Reports the sounds that have ended.
  void update(double ms) override;

  /// Fills the samples, left and right in turn, with what plays next.
  void mix(std::span<float> samples);
  void skip(double ms);
  /// Tops up what each stream has read ahead of `mix`.
  void readAhead();
  /// Calls `readAhead` from a thread of its own, often enough for `mix`, until the mixer goes.
  void keepReadingAhead();

 private:
  struct Clip;
  class Stream;
  class Voice;

  static std::shared_ptr<const Clip> readClip(const std::string& file, bool decode, bool effect);
  /// The decoded effect, kept once loaded, or null when it cannot be.
  std::shared_ptr<const Clip> clip(const std::string& file);
  std::unique_ptr<Voice> voiceOf(const std::string& file, const Playback& playback);
  /// Null unless it still plays.
  Voice* find(Channel channel) const;
  /// Keeps the sum under full scale.
  void limit(std::span<float> samples);

  /// A decoded effect, and when it was last asked for.
  struct KeptClip {
    std::shared_ptr<const Clip> clip;
    uint64_t lastPlayed = 0;
  };

  const bool audible_;
  const size_t mostKeptBytes_;
  std::map<std::string, KeptClip> clips_;  ///< Only the game's thread uses these three.
  size_t keptBytes_ = 0;
  uint64_t plays_ = 0;

  mutable std::mutex mutex_;  ///< Of the voices; never held across file work.
  std::map<Channel, std::unique_ptr<Voice>> voices_;
  Channel last_ = 0;
  double gain_ = 1;  ///< Of the limiter.

  std::mutex streamsMutex_;  ///< Of the list of streams, which `mix` never takes.
  std::vector<std::weak_ptr<Stream>> streams_;
  std::mutex readerMutex_;
  std::condition_variable readerWake_;
  bool readerStops_ = false;
  std::thread reader_;
};

}  // namespace tulvex
