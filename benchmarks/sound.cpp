#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "benchmarks/bench.h"
#include "benchmarks/shared.h"
#include "platform/mixer.h"
#include "tools/fight_rig.h"

namespace tulvex::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// A sound device's period, in frames at the mixer's rate, as the desktop asks for it.
constexpr size_t kPeriodFrames = 1024;
constexpr double kPeriodMs = 1000.0 * kPeriodFrames / Mixer::kRate;
constexpr double kSoundSeconds = 60;
/// The minute is played this much faster than it would be, the game and the device alike.
constexpr double kSpeed = 4;

/// Fights five against five, over and over, with their voices, effects and music in a real mixer, while a thread
/// mixes a period at a time as the sound device would. Gives the longest that one period took to mix.
double longestCallback(int& missing) {
  tools::FightRig rig;
  Mixer mixer;
  mixer.keepReadingAhead();
  SoundEffects sound{mixer, rig.files};
  Music bgm{mixer, rig.files};
  const battle::FightSetup setup = fiveAgainstFive(rig);

  std::atomic<bool> over = false;
  double longest = 0;
  std::thread device([&] {
    std::vector<float> samples(2 * kPeriodFrames);
    auto due = Clock::now();
    while (!over) {
      const auto start = Clock::now();
      mixer.mix(samples);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      due += std::chrono::microseconds(static_cast<int64_t>(kPeriodMs * 1000 / kSpeed));
      std::this_thread::sleep_until(due);
    }
  });

  const auto frameTime = std::chrono::microseconds(static_cast<int64_t>(kFrameMs * 1000 / kSpeed));
  auto due = Clock::now();
  for (int frames = 0; frames < kSoundSeconds * 60;) {
    bool ended = false;
    battle::Fight fight(setup, rig.layers, {sound, bgm, rig.characters},
                        {.onVictory = [&] { ended = true; }, .onDefeat = [&] { ended = true; }});
    fight.start();
    for (; !ended && frames < kSoundSeconds * 60; ++frames) {
      rig.platform.step();
      mixer.update(kFrameMs);
      bgm.step();
      fight.play();
      due += frameTime;
      std::this_thread::sleep_until(due);
    }
  }
  over = true;
  device.join();
  missing = static_cast<int>(mixer.missing.size());
  return longest;
}

void measureSound() {
  int missing = 0;
  const double longest = longestCallback(missing);
  if (missing > 0) throw std::runtime_error(fmt::format("{} sounds of the fight could not be loaded.", missing));
  report(fmt::format("The audio callback's longest run in a minute of battle, against a tenth of {:.1f} ms",
                     kPeriodMs),
         longest, kPeriodMs / 10);
}

const Benchmark kSound("sound", measureSound);

}  // namespace
}  // namespace tulvex::bench
