#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "places.h"

namespace tulvex {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = places::content();
/// An operator's own files, which are theirs to judge.
const fs::path kOwn = kContent / "../../content/own";

std::vector<float> samplesOf(const fs::path& file, int& rate) {
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  std::vector<float> samples(sound ? static_cast<size_t>(info.frames * info.channels) : 0);
  if (sound) sf_read_float(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(sound);
  rate = info.samplerate * info.channels;
  return samples;
}

/// In decibels of full scale, over the loudest tenth of a second.
double loudestMoment(const std::vector<float>& samples, int rate) {
  const size_t window = std::min<size_t>(rate / 10, samples.size());
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  return 10 * std::log10(loudest / static_cast<double>(window) + 1e-12);
}

// A sound must be heard, must not be crushed against full scale by a runaway sum, and must end where it began: in
// silence for an effect, at its own start for a loop. Anything else clicks.
TEST(PaintedSounds, AreHeardUncrushedAndEndWithoutAClick) {
  int checked = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kContent)) {
    const fs::path path = entry.path().lexically_relative(kContent);
    if (path.extension() != ".wav" || fs::exists(kOwn / path.lexically_relative(*path.begin()))) continue;
    SCOPED_TRACE(path.string());
    int rate = 0;
    const std::vector<float> samples = samplesOf(entry.path(), rate);
    ASSERT_GT(samples.size(), 2U);
    EXPECT_LT(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })), 0.85);
    const double level = loudestMoment(samples, rate);
    EXPECT_GT(level, -28);
    EXPECT_LT(level, -8);
    // What the last two samples lead to, against what follows them.
    const float next = 2 * samples.back() - samples[samples.size() - 2];
    EXPECT_LT(std::abs(next - samples.front()), 0.02);
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace tulvex
