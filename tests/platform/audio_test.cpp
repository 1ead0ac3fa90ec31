/*
 * Checks sound playback mostly by writing WAV files of a constant level, mixing them into a buffer
 * and comparing the samples with the sum that the volumes predict. As the input never varies, a
 * gap, a click or a wrong gain shows as a changed number. Time passes only as far as a test calls
 * mix or update. A refused file makes play return 0 and puts its path in missing.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/mixer.h"
#include "tests/support/cost.h"
#include "tests/support/failing_allocations.h"

namespace tulvex {
namespace {

using testing::ElementsAre;

/// A tenth of a second of a constant half level, in mono at 22,050 Hz.
class Sounds : public testing::Test {
 protected:
  Sounds() {
    constexpr uint32_t kFrames = 2205;
    std::ofstream out(file, std::ios::binary);
    // Each word holds one 32-bit field or two 16-bit ones, low half first, in the byte order of a
    // little-endian machine. 0x10001 is PCM with one channel; 0x100002 is 2 bytes a frame at 16
    // bits.
    const auto put = [&](std::initializer_list<uint32_t> words) {
      for (const uint32_t word : words) out.write(reinterpret_cast<const char*>(&word), 4);
    };
    out << "RIFF", put({36 + 2 * kFrames});
    out << "WAVEfmt ", put({16, 0x10001, 22050, 44100, 0x100002});
    out << "data", put({2 * kFrames});
    // The length is given because the first byte is zero and would end a C string. The sample is
    // 0x4000, or 16384 / 32768 = 0.5.
    for (uint32_t i = 0; i < kFrames; ++i) out.write("\x00\x40", 2);
  }
  ~Sounds() override { std::filesystem::remove(file); }

  // The name is captured by value because the callback runs after this call has returned; it also
  // holds this, so the player must not outlive the fixture. loops counts repeats: 0 plays once, 1
  // twice, -1 without end.
  Playback noting(std::string name, int loops = 0) {
    return {.loops = loops,
            .onEnd = [this, name](bool ended) { log.push_back(name + (ended ? " ended" : " stopped")); }};
  }

  std::string file = testing::TempDir() + "tulvex-" + std::to_string(getpid()) + ".wav";
  std::vector<std::string> log;
};

TEST_F(Sounds, EndsAreToldApartFromStopsAndComeOnlyFromUpdate) {
  const auto audio = makeSilentAudio();
  audio->play(file, noting("twice", 1));
  audio->stop(audio->play(file, noting("cut")));
  audio->fadeOut(audio->play(file, noting("faded", -1)), 500);
  EXPECT_EQ(audio->play("nowhere.wav", noting("missing")), 0);
  EXPECT_THAT(audio->missing, ElementsAre("nowhere.wav"));
  EXPECT_THAT(log, ElementsAre());
  // At 190 ms the sound played twice still has 10 of its 200 ms left, so the next 20 end it; the
  // 500 ms fade is over by 510. A sound that was faded out counts as stopped.
  audio->update(190);
  EXPECT_THAT(log, ElementsAre("cut stopped"));
  audio->update(20);
  audio->update(300);
  EXPECT_THAT(log, ElementsAre("cut stopped", "twice ended", "faded stopped"));
}

TEST_F(Sounds, TwoStreamsMixAtTheirOwnVolumesAndLoopWithoutAGap) {
  Mixer mixer;
  mixer.play(file, {.loops = -1, .volume = 0.2, .stream = true});
  mixer.setVolume(mixer.play(file, {.stream = true}), 0.6);
  std::vector<float> samples(2 * Mixer::kRate / 4);
  mixer.mix(samples);
  // Both streams sound here: 0.5 * 0.2 + 0.5 * 0.6 = 0.4. The second is over by frame 4420, and
  // from there the loop alone must hold 0.1 across its joins.
  EXPECT_NEAR(samples[2 * 4400], 0.4, 1e-3);
  EXPECT_THAT(std::vector(samples.begin() + 2 * 4420, samples.end()), testing::Each(testing::FloatNear(0.1F, 1e-3F)));
}

TEST_F(Sounds, MusicWhoseReaderFellBehindIsSilentOnBothSides) {
  Mixer mixer;
  mixer.play(file, {.loops = -1, .stream = true});
  std::vector<float> samples(2 * Mixer::kRate * 4);  // more than is read ahead, with nobody reading on
  mixer.mix(samples);
  // Some sound is ready even without keepReadingAhead; once that is used up, mix must write exact
  // zeros to left and right alike.
  EXPECT_NEAR(samples[0], 0.5, 1e-3);
  EXPECT_THAT(std::vector(samples.end() - Mixer::kRate / 10, samples.end()), testing::Each(0.0F));
}

TEST_F(Sounds, ManySoundsAtOnceAreTurnedDownRatherThanCutOffAndTheRestComesBack) {
  Mixer mixer;
  mixer.play(file, {.loops = -1, .volume = 0.2, .stream = true});
  // Each effect adds 0.5 and the loop 0.5 * 0.2 = 0.1, together 2.1. The effects last a tenth of a
  // second, so by the end of the buffer the gain has had time to recover.
  for (int i = 0; i < 4; ++i) mixer.play(file, {});
  std::vector<float> samples(2 * Mixer::kRate);
  mixer.mix(samples);
  // The sum is 2.2 for a tenth of a second: held under full scale, not flattened at it.
  EXPECT_THAT(std::vector(samples.begin(), samples.begin() + 8000), testing::Each(testing::FloatNear(0.9F, 1e-3F)));
  EXPECT_NEAR(samples.back(), 0.1, 1e-3) << "the quiet loop is at its own level again";
}

TEST_F(Sounds, StopsAndChangesOfVolumeGlideInsteadOfClicking) {
  Mixer mixer;
  const Channel stopped = mixer.play(file, {.loops = -1}), quieter = mixer.play(file, {.loops = -1, .volume = 0.5});
  std::vector<float> samples(2 * 1000);
  mixer.mix(samples);
  EXPECT_NEAR(samples.back(), 0.75, 1e-3);
  mixer.stop(stopped);
  mixer.setVolume(quieter, 0.2);
  // The channel counts as stopped at once, although its sound is still gliding down in the mix.
  EXPECT_FALSE(mixer.isPlaying(stopped));
  mixer.mix(samples);
  // Starts from the last level of the previous mix, so a jump at the seam is caught too. Falling
  // by 0.65 at under 0.01 a frame takes more than 65 frames.
  float before = 0.75F;
  for (size_t i = 0; i < samples.size(); i += 2) {
    EXPECT_LT(std::abs(samples[i] - before), 0.01) << "at frame " << i / 2;
    before = samples[i];
  }
  EXPECT_NEAR(samples.back(), 0.1, 1e-3);
}

TEST_F(Sounds, AnEffectIsReadOnceAndKeptButAMissingOneIsTriedAgain) {
  Mixer mixer;
  const std::string later = file + ".later";
  EXPECT_EQ(mixer.play(later, {}), 0);
  std::filesystem::copy_file(file, later);
  // Volume 0 keeps this one out of the sum below, where two plays of 0.5 * 0.5 make 0.5.
  EXPECT_NE(mixer.play(later, {.volume = 0}), 0) << "a failure is not kept";
  ASSERT_NE(mixer.play(file, {.volume = 0.5}), 0);
  std::filesystem::remove(later);
  std::filesystem::remove(file);
  ASSERT_NE(mixer.play(file, {.volume = 0.5}), 0);
  std::vector<float> samples(2 * 1000);
  mixer.mix(samples);
  EXPECT_NEAR(samples.back(), 0.5, 1e-3) << "both play from memory";
}

/// How many times this thread has asked the system to read.
class ReadCounter {
 public:
  // The path stands for the thread that opens it, so the counter must be made on the thread it
  // measures.
  ReadCounter() : file_(open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC)) {}
  ~ReadCounter() { close(file_); }

  // Reading from offset 0 fetches fresh figures through the same descriptor. The pread is itself a
  // read and shows in the next result, so callers must subtract it.
  long reads() const {
    char text[512] = {};
    EXPECT_GT(pread(file_, text, sizeof text - 1, 0), 0);
    const char* found = std::strstr(text, "syscr: ");
    return found ? std::atol(found + 7) : -1;
  }

 private:
  int file_;
};

TEST_F(Sounds, TheDeviceThreadReadsNoFileWhileTheMusicGoesOnFromTheReader) {
  Mixer mixer;
  mixer.play(file, {.loops = -1, .volume = 0.5, .stream = true});
  // The effect runs 21 times, about 2.1 seconds; after that the music alone gives 0.25, still
  // above the 0.2 asked for below.
  mixer.play(file, {.loops = 20});
  mixer.keepReadingAhead();
  // Four seconds of sound, more than is ever read ahead, a device's period at a time and faster than it would.
  constexpr size_t kPeriod = 1024, kPeriods = 4 * Mixer::kRate / kPeriod;
  std::vector<float> samples(2 * kPeriod), lowest(kPeriods);
  long reads = 0;
  std::thread device([&] {
    const ReadCounter counter;
    const long before = counter.reads(), overhead = counter.reads() - before;
    for (size_t period = 0; period < kPeriods; ++period) {
      mixer.mix(samples);
      lowest[period] = *std::ranges::min_element(samples);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The last figure includes the two readings taken before it, so the overhead comes off twice
    // and only the reads made by the loop remain.
    reads = counter.reads() - before - 2 * overhead;
  });
  // The device thread writes reads and lowest without a lock, so they may be looked at only after
  // the join.
  device.join();
  EXPECT_EQ(reads, 0);
  EXPECT_THAT(std::vector(lowest.begin() + 1, lowest.end()), testing::Each(testing::Gt(0.2F)))
      << "the music never ran dry";
}

/// A WAV file of a constant level at that rate.
void writeWave(const std::string& path, uint32_t rate, uint32_t frames, uint32_t channels = 1) {
  std::ofstream out(path, std::ios::binary);
  const auto put = [&](std::initializer_list<uint32_t> words) {
    for (const uint32_t word : words) out.write(reinterpret_cast<const char*>(&word), 4);
  };
  // Stereo at 48 kHz, for example, has 4-byte frames and 192,000 bytes a second. The byte rate
  // must fit 32 bits: mono at 2,000,000,000 Hz makes 4,000,000,000, just within range.
  const uint32_t frameBytes = 2 * channels;
  out << "RIFF", put({36 + frameBytes * frames});
  out << "WAVEfmt ", put({16, 1 | channels << 16, rate, frameBytes * rate, frameBytes | 16 << 16});
  out << "data", put({frameBytes * frames});
  std::string samples;
  for (uint32_t i = 0; i < frames * channels; ++i) samples.append("\x00\x40", 2);
  out << samples;
}

/// A compressed file of nothing but its header, which claims that many frames.
void writeClaim(const std::string& path, uint32_t rate, uint32_t channels, uint64_t frames) {
  std::string header = "fLaC";
  header += std::string("\x80\x00\x00\x22", 4);  // the last block of the header: the stream's figures, 34 bytes
  uint64_t bits = 0;
  int held = 0;
  // Appends the low bits of value, highest first, and writes out a byte whenever eight have
  // gathered. Leftover bits would be lost, so the widths must add up to whole bytes: here 272
  // bits, the 34 bytes announced.
  const auto put = [&](uint64_t value, int width) {
    for (int bit = width - 1; bit >= 0; --bit) {
      bits = bits << 1 | (value >> bit & 1);
      if (++held == 8) header += static_cast<char>(bits), bits = 0, held = 0;
    }
  };
  put(4096, 16), put(4096, 16), put(0, 24), put(0, 24);  // block and frame sizes
  put(rate, 20), put(channels - 1, 3), put(15, 5), put(frames, 36), put(0, 64), put(0, 64);
  std::ofstream(path, std::ios::binary) << header;
}

TEST_F(Sounds, AFileOfAnAbsurdRateIsRefusedAsMissing) {
  // Each sample sent to the device would read a thousand of such a file's frames, holding the mixer for seconds.
  const struct {
    uint32_t rate;
    bool plays;
  } cases[] = {{2'000'000'000, false}, {48'000'000, false}, {192'000, true}, {8'000, true}};
  for (const auto& [rate, plays] : cases) {
    const std::string path = file + "." + std::to_string(rate);
    writeWave(path, rate, 2205);
    for (const bool stream : {false, true}) {
      Mixer mixer;
      EXPECT_EQ(mixer.play(path, {.loops = -1, .stream = stream}) != 0, plays) << rate << (stream ? " streamed" : "");
      EXPECT_EQ(mixer.missing.contains(path), !plays) << rate;
      std::vector<float> samples(2 * 1024);
      mixer.mix(samples);
    }
    std::filesystem::remove(path);
  }
}

TEST_F(Sounds, AnEffectThatClaimsMinutesIsRefusedAndMusicThatLongPlays) {
  // Two minutes at a thousand frames a second: an effect is decoded whole, into as many samples as its header claims.
  for (const auto& [seconds, effectPlays] : {std::pair{119u, true}, {121u, false}}) {
    const std::string path = file + "." + std::to_string(seconds);
    writeWave(path, 1000, seconds * 1000);
    for (const bool stream : {false, true}) {
      Mixer mixer;
      const bool plays = stream || effectPlays;
      EXPECT_EQ(mixer.play(path, {.stream = stream}) != 0, plays) << seconds << (stream ? " streamed" : "");
      EXPECT_EQ(mixer.missing.contains(path), !plays) << seconds;
    }
    std::filesystem::remove(path);
  }
}

TEST_F(Sounds, AnEffectIsRefusedWhenItWouldDecodeToMoreThanAnyRealOne) {
  // The library goes by the content, not the name: a header alone can claim gigabytes of samples.
  const std::string claim = file + ".claim.wav", honest = file + ".honest.wav", wide = file + ".wide.wav",
                    surround = file + ".surround.wav";
  // At 119 seconds the length is still allowed, so only the size can refuse it: 119 * 384,000 * 8
  // samples as floats come to about 1.4 GB.
  writeClaim(claim, 384000, 8, 119 * 384000);
  writeWave(honest, 48000, 48000 * 64 / 10, 2);  // the longest real effect, in stereo at 48 kHz
  writeWave(wide, 8000, 800, 9);
  writeWave(surround, 8000, 800, 8);
  for (const auto& [path, plays] : {std::pair{claim, false}, {honest, true}, {wide, false}, {surround, true}}) {
    Mixer mixer;
    const tests::Cost before = tests::Cost::now();
    EXPECT_EQ(mixer.play(path, {}) != 0, plays) << path;
    EXPECT_EQ(mixer.missing.contains(path), !plays) << path;
    EXPECT_LT(tests::Cost::now().peakMegabytes - before.peakMegabytes, 100) << path;
  }
  Mixer mixer;
  EXPECT_EQ(mixer.play(wide, {.stream = true}), 0) << "a stream reads blocks of every channel";
  for (const std::string& path : {claim, honest, wide, surround}) std::filesystem::remove(path);
}

TEST_F(Sounds, TheEffectsKeptForTheRunStayWithinTheirShareAndTheLeastLatelyPlayedGo) {
  constexpr size_t kEffectBytes = 2205 * sizeof(float);
  Mixer mixer(true, 2 * kEffectBytes + 1);
  const std::string names[] = {file + ".a", file + ".b", file + ".c"};
  for (const std::string& name : names) std::filesystem::copy_file(file, name);
  // Playing the first again before the third makes the second the least lately played, so that one
  // goes. The files are then deleted, so a later success must come from memory.
  for (const std::string& name : {names[0], names[1], names[0], names[2]}) ASSERT_NE(mixer.play(name, {}), 0) << name;
  for (const std::string& name : names) std::filesystem::remove(name);
  EXPECT_NE(mixer.play(names[0], {}), 0);
  EXPECT_EQ(mixer.play(names[1], {}), 0) << "it was let go";
  EXPECT_NE(mixer.play(names[2], {}), 0);
}

TEST_F(Sounds, AnEffectThatMemoryRunsOutForIsMissingAndTriedAgain) {
  Mixer mixer;
  {
    // The size is that of the decoded effect. The failed try must leave nothing behind that stops
    // the same mixer from playing the file once this scope has closed.
    const tests::FailingAllocations failing(2205 * sizeof(float));
    EXPECT_EQ(mixer.play(file, {}), 0);
  }
  EXPECT_TRUE(mixer.missing.contains(file));
  EXPECT_NE(mixer.play(file, {}), 0);
}

}  // namespace
}  // namespace tulvex
