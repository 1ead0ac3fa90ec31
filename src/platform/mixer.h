#pragma once

#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio.h"

namespace tulvex {

/// The playing sounds, each read from its file as it goes. Time passes for them either in `mix`, which a sound device
/// calls from its own thread, or in `skip`.
class Mixer : public Audio {
 public:
  static constexpr int kRate = 44100;

  Mixer();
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

 private:
  class Voice;

  /// Null unless it still plays.
  Voice* find(Channel channel) const;
  /// Keeps the sum under full scale.
  void limit(std::span<float> samples);

  mutable std::mutex mutex_;
  std::map<Channel, std::unique_ptr<Voice>> voices_;
  Channel last_ = 0;
  double gain_ = 1;  ///< Of the limiter.
};

}  // namespace tulvex
