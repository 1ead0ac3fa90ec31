#include "platform/mixer.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/owned.h"

namespace tulvex {
namespace {

constexpr size_t kMaxEffects = 64;
constexpr sf_count_t kBlockFrames = 2048;
/// A sound that is stopped, or changes its volume, gets there over this time rather than at once, which would click.
constexpr double kRampMs = 5;
/// The loudest the sum may be. Louder moments are turned down at once and let go slowly, so that many sounds at once
/// duck the rest rather than being cut off at full scale.
constexpr float kCeiling = 0.9F;
constexpr double kLetGoMs = 150;

}  // namespace

class Mixer::Voice {
 public:
  Voice(const std::string& file, Playback how)
      : playback(std::move(how)), file_(sf_open(file.c_str(), SFM_READ, &info_)) {}

  Playback playback;

  bool told = false;  ///< Whether its end has been reported.

  bool loaded() const { return file_ && info_.frames > 0 && info_.samplerate > 0; }
  /// Stopped or faded out, which is reported at once, though a stopped sound still dies away for a moment.
  bool stopped() const { return cut_ || fade_ <= 0; }
  bool over() const { return stopped() || ranOut(); }
  /// Nothing more to mix.
  bool silent() const { return fade_ <= 0 || ranOut(); }

  void fadeOut(double ms) {
    cut_ = ms <= 0;
    fadePerMs_ = fade_ / std::max(ms, kRampMs);
  }

  void advance(double ms) {
    position_ += ms * info_.samplerate / 1000;
    fade_ -= ms * fadePerMs_;
  }

  void addTo(std::span<float> samples) {
    const double volume = std::clamp(playback.volume, 0.0, 1.0), ramp = 1000.0 / kRate / kRampMs;
    for (size_t i = 0; i + 1 < samples.size() && !silent(); i += 2) {
      for (; read_ <= static_cast<sf_count_t>(position_) + 1; ++read_) before_ = std::exchange(after_, nextFrame());
      level_ += std::clamp(volume - level_, -ramp, ramp);
      const double share = position_ - std::floor(position_), gain = level_ * std::max(fade_, 0.0);
      samples[i] += static_cast<float>(gain * (before_.left + (after_.left - before_.left) * share));
      samples[i + 1] += static_cast<float>(gain * (before_.right + (after_.right - before_.right) * share));
      advance(1000.0 / kRate);
    }
  }

 private:
  struct Frame {
    float left = 0, right = 0;
  };

  /// Goes on from the start when the file ends.
  Frame nextFrame() {
    if (next_ == block_.size() && !readBlock()) {
      sf_seek(file_.get(), 0, SEEK_SET);
      if (!readBlock()) return {};
    }
    const float* frame = &block_[next_];
    next_ += info_.channels;
    return {frame[0], frame[info_.channels > 1 ? 1 : 0]};
  }

  bool readBlock() {
    block_.resize(kBlockFrames * info_.channels);
    block_.resize(std::max<sf_count_t>(sf_readf_float(file_.get(), block_.data(), kBlockFrames), 0) * info_.channels);
    next_ = 0;
    return !block_.empty();
  }

  bool ranOut() const {
    return playback.loops >= 0 && position_ >= static_cast<double>(info_.frames) * (playback.loops + 1.0);
  }

  SF_INFO info_{};
  Owned<SNDFILE, sf_close> file_;
  std::vector<float> block_;
  size_t next_ = 0;
  sf_count_t read_ = 0;
  Frame before_, after_;
  double position_ = 0;  ///< In the file's frames, counting on through the repeats.
  double fade_ = 1, fadePerMs_ = 0;
  double level_ = std::clamp(playback.volume, 0.0, 1.0);  ///< Follows the volume without jumps.
  bool cut_ = false;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

Channel Mixer::play(const std::string& file, Playback playback) {
  auto voice = std::make_unique<Voice>(file, std::move(playback));
  if (!voice->loaded()) {
    missing.insert(file);
    return 0;
  }
  const std::lock_guard lock(mutex_);
  if (voices_.size() >= kMaxEffects && !voice->playback.stream) return 0;
  voices_[++last_] = std::move(voice);
  return last_;
}

Mixer::Voice* Mixer::find(Channel channel) const {
  const auto found = voices_.find(channel);
  return found == voices_.end() || found->second->over() ? nullptr : found->second.get();
}

void Mixer::fadeOut(Channel channel, double ms) {
  const std::lock_guard lock(mutex_);
  if (Voice* voice = find(channel)) voice->fadeOut(ms);
}

void Mixer::setVolume(Channel channel, double volume) {
  const std::lock_guard lock(mutex_);
  if (Voice* voice = find(channel)) voice->playback.volume = volume;
}

double Mixer::volume(Channel channel) const {
  const std::lock_guard lock(mutex_);
  const Voice* voice = find(channel);
  return voice ? voice->playback.volume : 0;
}

bool Mixer::isPlaying(Channel channel) const {
  const std::lock_guard lock(mutex_);
  return find(channel) != nullptr;
}

void Mixer::update(double) {
  std::vector<std::pair<std::function<void(bool)>, bool>> ends;
  std::vector<std::unique_ptr<Voice>> done;  // closed after the lock, which the sound device waits for
  {
    const std::lock_guard lock(mutex_);
    for (auto& [channel, voice] : voices_) {
      if (voice->over() && !std::exchange(voice->told, true))
        ends.emplace_back(voice->playback.onEnd, !voice->stopped());
      if (voice->told && voice->silent()) done.push_back(std::move(voice));
    }
    std::erase_if(voices_, [](const auto& entry) { return !entry.second; });
  }
  for (const auto& [onEnd, ranOut] : ends) {
    if (onEnd) onEnd(ranOut);
  }
}

void Mixer::mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0F);
  const std::lock_guard lock(mutex_);
  for (auto& [channel, voice] : voices_) voice->addTo(samples);
  limit(samples);
}

void Mixer::limit(std::span<float> samples) {
  const double letGo = std::exp(-1000.0 / kRate / kLetGoMs);
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    const float loudest = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
    gain_ = 1 - (1 - gain_) * letGo;
    if (loudest * gain_ > kCeiling) gain_ = kCeiling / loudest;
    samples[i] = std::clamp(static_cast<float>(samples[i] * gain_), -kCeiling, kCeiling);
    samples[i + 1] = std::clamp(static_cast<float>(samples[i + 1] * gain_), -kCeiling, kCeiling);
  }
}

void Mixer::skip(double ms) {
  const std::lock_guard lock(mutex_);
  for (auto& [channel, voice] : voices_) {
    if (!voice->silent()) voice->advance(ms);
  }
}

}  // namespace tulvex
