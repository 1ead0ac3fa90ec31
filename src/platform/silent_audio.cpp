/*
 * Keeps the time of sounds without playing them, so that callbacks on their end come when they
 * would with real audio. play() works out a length from the file and enters a voice; update()
 * counts the voices down and removes those that have run out. Each removal goes through finish(),
 * which queues the callback, and only update() calls what is queued, even after stop().
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace tulvex {
namespace {

// Lowest byte first: 10 27 00 00 in hexadecimal is 0x2710, or 10000.
uint32_t readLittleEndian(std::istream& in) {
  uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{static_cast<uint8_t>(in.get())} << shift;
  return value;
}

std::string readTag(std::istream& in) {
  std::string tag(4, '\0');
  in.read(tag.data(), 4);
  return tag;
}

// Expects the stream just behind the "RIFF" tag and walks from chunk to chunk. With 176400 bytes a
// second, 88200 bytes of data last 500 ms. Gives nothing if the stream ends before a data chunk
// that follows its format.
std::optional<double> waveLengthMs(std::istream& in) {
  in.ignore(8);
  uint32_t bytesPerSecond = 0;
  while (in) {
    const std::string tag = readTag(in);
    const uint32_t size = readLittleEndian(in);
    // Worked out before the format is read, which moves the position. Chunks are padded to an even
    // size: one of 5 bytes takes up 6.
    const std::streamoff next = in.tellg() + std::streamoff{size} + std::streamoff{size % 2};
    if (tag == "data" && bytesPerSecond > 0) return 1000.0 * size / bytesPerSecond;
    // The 8 bytes passed over are the format code, the channel count and the sample rate.
    if (tag == "fmt ") bytesPerSecond = readLittleEndian(in.ignore(8));
    in.seekg(next);
  }
  return {};
}

/// Exact for a WAV file; a compressed one is taken to have the usual bit rate.
std::optional<double> lengthMs(const std::string& file) {
  constexpr double kCompressedBytesPerMs = 16;
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || size == 0) return {};
  std::ifstream in(file, std::ios::binary);
  return readTag(in) == "RIFF" ? waveLengthMs(in) : static_cast<double>(size) / kCompressedBytesPerMs;
}

class SilentAudio : public Audio {
 public:
  Channel play(const std::string& file, Playback playback) override {
    const std::optional<double> length = lengthMs(file);
    if (!length) {
      missing.insert(file);
      // Channels count up from 1, so 0 stands for no sound and an old number does not come to mean
      // a newer one.
      return 0;
    }
    // Loops are repeats after the first run: 2 loops of a 1000 ms sound take 3000 ms. A negative
    // count goes on until stopped or faded out.
    const double left = playback.loops < 0 ? INFINITY : *length * (playback.loops + 1);
    voices_[++last_] = {std::move(playback), left};
    return last_;
  }

  void stop(Channel channel) override { finish(channel, false); }

  void fadeOut(Channel channel, double ms) override {
    // Without the check, operator[] would add a voice for a channel that has ended. The volume
    // does not sink meanwhile.
    if (isPlaying(channel)) voices_[channel].fadeLeft = ms;
  }

  void setVolume(Channel channel, double volume) override {
    if (isPlaying(channel)) voices_[channel].playback.volume = volume;
  }

  double volume(Channel channel) const override { return isPlaying(channel) ? voices_.at(channel).playback.volume : 0; }
  bool isPlaying(Channel channel) const override { return voices_.contains(channel); }

  void update(double ms) override {
    for (auto next = voices_.begin(); next != voices_.end();) {
      // Steps on before finish() removes the voice, which would invalidate an iterator still on
      // it.
      auto& [channel, voice] = *next++;
      voice.left -= ms;
      voice.fadeLeft -= ms;
      // Whichever ran out earlier decides: with 10 ms of sound and 4 ms of fade left, a step of 16
      // leaves -6 and -12, so the sound counts as cut off.
      if (voice.left <= 0 || voice.fadeLeft <= 0) finish(channel, voice.left < voice.fadeLeft);
    }
    // The list is emptied first, since a callback may stop another channel and so queue an end;
    // that one waits for the next update.
    for (const auto& [onEnd, ended] : std::exchange(ends_, {})) onEnd(ended);
  }

 private:
  struct Voice {
    Playback playback;
    double left = 0;
    double fadeLeft = INFINITY;
  };

  void finish(Channel channel, bool ended) {
    const auto voice = voices_.extract(channel);
    if (voice && voice.mapped().playback.onEnd) ends_.emplace_back(voice.mapped().playback.onEnd, ended);
  }

  std::map<Channel, Voice> voices_;
  std::vector<std::pair<std::function<void(bool)>, bool>> ends_;
  Channel last_ = 0;
};

}  // namespace

std::unique_ptr<Audio> makeSilentAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace tulvex
