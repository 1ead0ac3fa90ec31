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

}  // namespace

class Mixer::Voice {
 public:
  Voice(const std::string& file, Playback how)
      : playback(std::move(how)), file_(sf_open(file.c_str(), SFM_READ, &info_)) {}

  Playback playback;

  bool loaded() const { return file_ && info_.frames > 0 && info_.samplerate > 0; }
  bool stopped() const { return fade_ <= 0; }
  bool over() const {
    return stopped() ||
           (playback.loops >= 0 && position_ >= static_cast<double>(info_.frames) * (playback.loops + 1.0));
  }

  void fadeOut(double ms) { ms > 0 ? fadePerMs_ = fade_ / ms : fade_ = 0; }

  void advance(double ms) {
    position_ += ms * info_.samplerate / 1000;
    fade_ -= ms * fadePerMs_;
  }

  void addTo(std::span<float> samples) {
    const double volume = std::clamp(playback.volume, 0.0, 1.0);
    for (size_t i = 0; i + 1 < samples.size() && !over(); i += 2) {
      for (; read_ <= static_cast<sf_count_t>(position_) + 1; ++read_) before_ = std::exchange(after_, nextFrame());
      const double share = position_ - std::floor(position_), gain = volume * fade_;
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

  SF_INFO info_{};
  Owned<SNDFILE, sf_close> file_;
  std::vector<float> block_;
  size_t next_ = 0;
  sf_count_t read_ = 0;
  Frame before_, after_;
  double position_ = 0;  ///< In the file's frames, counting on through the repeats.
  double fade_ = 1, fadePerMs_ = 0;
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
  std::vector<std::unique_ptr<Voice>> ended;
  {
    const std::lock_guard lock(mutex_);
    for (auto& [channel, voice] : voices_) {
      if (voice->over()) ended.push_back(std::move(voice));
    }
    std::erase_if(voices_, [](const auto& entry) { return !entry.second; });
  }
  for (const auto& voice : ended) {
    if (voice->playback.onEnd) voice->playback.onEnd(!voice->stopped());
  }
}

void Mixer::mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.0F);
  const std::lock_guard lock(mutex_);
  for (auto& [channel, voice] : voices_) voice->addTo(samples);
  for (float& sample : samples) sample = std::clamp(sample, -1.0F, 1.0F);
}

void Mixer::skip(double ms) {
  const std::lock_guard lock(mutex_);
  for (auto& [channel, voice] : voices_) {
    if (!voice->over()) voice->advance(ms);
  }
}

}  // namespace tulvex
