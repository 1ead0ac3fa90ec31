#include "platform/mixer.h"

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <new>
#include <utility>

#include "platform/owned.h"

namespace tulvex {
namespace {

constexpr size_t kMaxEffects = 64;
constexpr sf_count_t kBlockFrames = 2048;
/// What a stream holds read ahead: over a second and a half at the device's rate, which the reader tops up every few
/// milliseconds.
constexpr size_t kAheadFrames = 65536;
constexpr auto kReadEvery = std::chrono::milliseconds(10);
/// A sound that is stopped, or changes its volume, gets there over this time rather than at once, which would click.
constexpr double kRampMs = 5;
/// The loudest the sum may be. Louder moments are turned down at once and let go slowly, so that many sounds at once
/// duck the rest rather than being cut off at full scale.
constexpr float kCeiling = 0.9F;
constexpr double kLetGoMs = 150;

struct Frame {
  float left = 0, right = 0;
};

/// Each sample sent to the device reads as many of the file's frames as the file's rate is above the device's, so a
/// header that claims a rate of billions would hold the mixer for seconds at every turn. Studio files go to 192 kHz.
constexpr int kMaxFileRate = 384000;
/// An effect is decoded whole, into as many samples as its header claims: the game's last but a few seconds, so one
/// that claims minutes is a broken or hostile file. Music is streamed, and may be as long as it likes.
constexpr sf_count_t kLongestEffectSeconds = 120;
/// Nor may it take more memory than this decoded. The longest real one, 6.4 s, would take 10 MB in stereo at a studio's
/// 192 kHz; a file that claims 8 channels at 384 kHz for 119 s would take a gigabyte and a half.
constexpr sf_count_t kMostEffectBytes = sf_count_t{32} << 20;
/// Surround sound has eight; a stream reads blocks of every channel.
constexpr int kMostChannels = 8;

Frame frameAt(const float* samples, int channels) { return {samples[0], samples[channels > 1 ? 1 : 0]}; }

}  // namespace

bool playable(const SF_INFO& info) {
  return info.frames > 0 && info.samplerate > 0 && info.samplerate <= kMaxFileRate && info.channels > 0 &&
         info.channels <= kMostChannels;
}

bool playableAsEffect(const SF_INFO& info) {
  const sf_count_t mostFrames = kMostEffectBytes / (std::max(info.channels, 1) * sf_count_t{sizeof(float)});
  return playable(info) && info.frames / info.samplerate < kLongestEffectSeconds && info.frames <= mostFrames;
}

/// An effect, decoded whole; an inaudible mixer keeps only its length.
struct Mixer::Clip {
  SF_INFO info{};
  std::vector<float> samples;
};

/// Music, read from its file a block at a time into a ring that `mix` empties. One side reads the file and the other
/// mixes, and neither waits for the other.
class Mixer::Stream {
 public:
  explicit Stream(const std::string& file) : file_(sf_open(file.c_str(), SFM_READ, &info_)) {}

  const SF_INFO& info() const { return info_; }
  bool loaded() const { return file_ && playable(info_); }

  /// Reads on until the ring is nearly full, going on from the start at the end of the file.
  void fill() {
    const std::lock_guard lock(reading_);
    size_t written = written_.load(std::memory_order_relaxed);
    block_.resize(kBlockFrames * info_.channels);
    while (kAheadFrames - (written - taken_.load(std::memory_order_acquire)) >= kBlockFrames) {
      sf_count_t count = sf_readf_float(file_.get(), block_.data(), kBlockFrames);
      if (count <= 0) {
        sf_seek(file_.get(), 0, SEEK_SET);
        count = sf_readf_float(file_.get(), block_.data(), kBlockFrames);
        if (count <= 0) return;
      }
      for (sf_count_t i = 0; i < count; ++i) ring_[(written + i) % kAheadFrames] = frameAt(&block_[i * info_.channels], info_.channels);
      written += count;
      written_.store(written, std::memory_order_release);
    }
  }

  /// Silence when the reader has fallen behind.
  Frame next() {
    const size_t taken = taken_.load(std::memory_order_relaxed);
    if (taken == written_.load(std::memory_order_acquire)) return {};
    const Frame frame = ring_[taken % kAheadFrames];
    taken_.store(taken + 1, std::memory_order_release);
    return frame;
  }

 private:
  SF_INFO info_{};
  Owned<SNDFILE, sf_close> file_;
  std::mutex reading_;  ///< Between the first read, on the game's thread, and the reader's.
  std::vector<float> block_;
  std::vector<Frame> ring_ = std::vector<Frame>(kAheadFrames);
  std::atomic<size_t> written_ = 0, taken_ = 0;
};

class Mixer::Voice {
 public:
  Voice(std::shared_ptr<const Clip> clip, Playback how)
      : playback(std::move(how)), info_(clip->info), clip_(std::move(clip)) {}
  Voice(std::shared_ptr<Stream> stream, Playback how)
      : playback(std::move(how)), info_(stream->info()), stream_(std::move(stream)) {}

  Playback playback;

  bool told = false;  ///< Whether its end has been reported.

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
  /// Goes on from the start when the sound ends.
  Frame nextFrame() {
    if (stream_) return stream_->next();
    if (clip_->samples.empty()) return {};
    if (next_ == clip_->samples.size()) next_ = 0;
    const Frame frame = frameAt(&clip_->samples[next_], info_.channels);
    next_ += info_.channels;
    return frame;
  }

  bool ranOut() const {
    return playback.loops >= 0 && position_ >= static_cast<double>(info_.frames) * (playback.loops + 1.0);
  }

  SF_INFO info_;
  std::shared_ptr<const Clip> clip_;
  std::shared_ptr<Stream> stream_;
  size_t next_ = 0;
  sf_count_t read_ = 0;
  Frame before_, after_;
  double position_ = 0;  ///< In the file's frames, counting on through the repeats.
  double fade_ = 1, fadePerMs_ = 0;
  double level_ = std::clamp(playback.volume, 0.0, 1.0);  ///< Follows the volume without jumps.
  bool cut_ = false;
};

Mixer::Mixer(bool audible, size_t mostKeptBytes) : audible_(audible), mostKeptBytes_(mostKeptBytes) {}

Mixer::~Mixer() {
  if (!reader_.joinable()) return;
  {
    const std::lock_guard lock(readerMutex_);
    readerStops_ = true;
  }
  readerWake_.notify_all();
  reader_.join();
}

/// Null when it cannot be loaded, and for an effect that claims minutes or more memory than any real one, which it
/// would be decoded into whole.
std::shared_ptr<const Mixer::Clip> Mixer::readClip(const std::string& file, bool decode, bool effect) {
  auto clip = std::make_shared<Clip>();
  const Owned<SNDFILE, sf_close> sound(sf_open(file.c_str(), SFM_READ, &clip->info));
  const SF_INFO& info = clip->info;
  if (!sound || !(effect ? playableAsEffect(info) : playable(info))) return nullptr;
  if (!decode) return clip;
  try {
    clip->samples.resize(static_cast<size_t>(info.frames * info.channels));
    const sf_count_t read = sf_readf_float(sound.get(), clip->samples.data(), info.frames);
    clip->samples.resize(static_cast<size_t>(std::max<sf_count_t>(read, 0) * info.channels));
    clip->samples.shrink_to_fit();  // a header may claim more than the file holds
  } catch (const std::bad_alloc&) {
    return nullptr;  // as a missing sound, and the game goes on
  }
  return clip->samples.empty() ? nullptr : clip;
}

std::shared_ptr<const Mixer::Clip> Mixer::clip(const std::string& file) {
  ++plays_;
  if (const auto known = clips_.find(file); known != clips_.end()) {
    known->second.lastPlayed = plays_;
    return known->second.clip;
  }
  auto clip = readClip(file, audible_, true);
  if (!clip) return nullptr;
  keptBytes_ += clip->samples.size() * sizeof(float);
  clips_[file] = {clip, plays_};
  // A voice that still plays holds its own share of what is let go.
  while (keptBytes_ > mostKeptBytes_ && clips_.size() > 1) {
    const auto oldest = std::ranges::min_element(clips_, {}, [](const auto& kept) { return kept.second.lastPlayed; });
    keptBytes_ -= oldest->second.clip->samples.size() * sizeof(float);
    clips_.erase(oldest);
  }
  return clip;
}

std::unique_ptr<Mixer::Voice> Mixer::voiceOf(const std::string& file, const Playback& playback) {
  // An inaudible mixer needs no more of music than its length.
  if (!playback.stream || !audible_) {
    auto sound = playback.stream ? readClip(file, false, false) : clip(file);
    return sound ? std::make_unique<Voice>(std::move(sound), playback) : nullptr;
  }
  auto stream = std::make_shared<Stream>(file);
  if (!stream->loaded()) return nullptr;
  stream->fill();
  {
    const std::lock_guard lock(streamsMutex_);
    std::erase_if(streams_, [](const auto& known) { return known.expired(); });
    streams_.push_back(stream);
  }
  return std::make_unique<Voice>(std::move(stream), playback);
}

Channel Mixer::play(const std::string& file, Playback playback) {
  std::unique_ptr<Voice> voice = voiceOf(file, playback);
  if (!voice) {
    missing.insert(file);
    return 0;
  }
  std::unique_ptr<Voice> refused;  // closed after the lock
  const std::lock_guard lock(mutex_);
  if (voices_.size() >= kMaxEffects && !playback.stream) {
    refused = std::move(voice);
    return 0;
  }
  voices_[++last_] = std::move(voice);
  return last_;
}

void Mixer::readAhead() {
  std::vector<std::shared_ptr<Stream>> streams;
  {
    const std::lock_guard lock(streamsMutex_);
    for (const auto& known : streams_) {
      if (auto stream = known.lock()) streams.push_back(std::move(stream));
    }
  }
  for (const auto& stream : streams) stream->fill();
}

void Mixer::keepReadingAhead() {
  if (reader_.joinable()) return;
  reader_ = std::thread([this] {
    std::unique_lock lock(readerMutex_);
    while (!readerStops_) {
      lock.unlock();
      readAhead();
      lock.lock();
      readerWake_.wait_for(lock, kReadEvery, [this] { return readerStops_; });
    }
  });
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
