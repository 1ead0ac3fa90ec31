#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/mixer.h"

namespace tulvex {
namespace {

using testing::ElementsAre;

/// A tenth of a second of a constant half level, in mono at 22,050 Hz.
class Sounds : public testing::Test {
 protected:
  Sounds() {
    constexpr uint32_t kFrames = 2205;
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](std::initializer_list<uint32_t> words) {
      for (const uint32_t word : words) out.write(reinterpret_cast<const char*>(&word), 4);
    };
    out << "RIFF", put({36 + 2 * kFrames});
    out << "WAVEfmt ", put({16, 0x10001, 22050, 44100, 0x100002});
    out << "data", put({2 * kFrames});
    for (uint32_t i = 0; i < kFrames; ++i) out.write("\x00\x40", 2);
  }
  ~Sounds() override { std::filesystem::remove(file); }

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
  EXPECT_NEAR(samples[2 * 4400], 0.4, 1e-3);
  EXPECT_THAT(std::vector(samples.begin() + 2 * 4420, samples.end()), testing::Each(testing::FloatNear(0.1F, 1e-3F)));
}

TEST_F(Sounds, MusicWhoseReaderFellBehindIsSilentOnBothSides) {
  Mixer mixer;
  mixer.play(file, {.loops = -1, .stream = true});
  std::vector<float> samples(2 * Mixer::kRate * 4);  // more than is read ahead, with nobody reading on
  mixer.mix(samples);
  EXPECT_NEAR(samples[0], 0.5, 1e-3);
  EXPECT_THAT(std::vector(samples.end() - Mixer::kRate / 10, samples.end()), testing::Each(0.0F));
}

TEST_F(Sounds, ManySoundsAtOnceAreTurnedDownRatherThanCutOffAndTheRestComesBack) {
  Mixer mixer;
  mixer.play(file, {.loops = -1, .volume = 0.2, .stream = true});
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
  EXPECT_FALSE(mixer.isPlaying(stopped));
  mixer.mix(samples);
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
  ReadCounter() : file_(open("/proc/thread-self/io", O_RDONLY | O_CLOEXEC)) {}
  ~ReadCounter() { close(file_); }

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
    reads = counter.reads() - before - 2 * overhead;
  });
  device.join();
  EXPECT_EQ(reads, 0);
  EXPECT_THAT(std::vector(lowest.begin() + 1, lowest.end()), testing::Each(testing::Gt(0.2F)))
      << "the music never ran dry";
}

/// A mono WAV file of a constant level at that rate.
void writeWave(const std::string& path, uint32_t rate, uint32_t frames) {
  std::ofstream out(path, std::ios::binary);
  const auto put = [&](std::initializer_list<uint32_t> words) {
    for (const uint32_t word : words) out.write(reinterpret_cast<const char*>(&word), 4);
  };
  out << "RIFF", put({36 + 2 * frames});
  out << "WAVEfmt ", put({16, 0x10001, rate, 2 * rate, 0x100002});
  out << "data", put({2 * frames});
  for (uint32_t i = 0; i < frames; ++i) out.write("\x00\x40", 2);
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

}  // namespace
}  // namespace tulvex
