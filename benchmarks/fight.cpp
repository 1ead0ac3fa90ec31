/*
 * Measures the cost of a five-against-five fight, first as bare simulation and then with drawing
 * into a tiny offscreen window. Both parts share one rig and one setup, so they run the same
 * line-up.
 */
#include <algorithm>

#include "benchmarks/bench.h"
#include "benchmarks/shared.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "tools/fight_rig.h"

namespace tulvex::bench {
namespace {

using battle::FightSetup;

constexpr double kTimesRealTime = 300;
/// The target is this small so that filling its pixels takes no time.
constexpr double kViewScale = 0.05;

void measureUndrawn(tools::FightRig& rig, const FightSetup& setup) {
  // One digest is taken as one step, so this extra run tells how many seconds of fight the timed
  // runs below cover. The limit per fight second is 1000 / 300, about 3.33 ms.
  const double steps = static_cast<double>(rig.run(setup).digests.size());
  const double seconds = steps / battle::kStepsPerSecond;
  report("A second of a five-against-five fight, undrawn", medianMs(9, [&] { rig.run(setup); }) / seconds,
         1000 / kTimesRealTime);
}

void measureDrawn(tools::FightRig& rig, const FightSetup& setup) {
  Window window(Window::Kind::Offscreen, "");
  Renderer renderer;
  std::vector<double> times;
  const auto frame = [&](battle::Fight&, const Action& update) {
    times.push_back(medianMs(1, [&] {
      update();
      renderer.draw(*rig.platform.stage.root, {0, 0, kScreenWidth, kScreenHeight}, {kViewScale, 0, 0, kViewScale},
                    static_cast<int>(kScreenWidth * kViewScale), static_cast<int>(kScreenHeight * kViewScale));
    }));
    // Waits for the graphics driver outside the timed part, so the figure holds submission only
    // and unfinished work does not slow the next frame.
    glFinish();
  };
  rig.run(setup, 60, frame);  // decodes the pictures
  times.clear();
  rig.run(setup, 60, frame);
  std::ranges::sort(times);
  // With 200 frames this is index 198, the second longest, so a single outlier does not decide the
  // result.
  report("Its update and draw submission, 99th percentile of a frame", times[times.size() * 99 / 100], 2);
}

void measureFight() {
  tools::FightRig rig;
  const FightSetup setup = fiveAgainstFive(rig);
  measureUndrawn(rig, setup);
  measureDrawn(rig, setup);
}

const Benchmark kBenchmark("fight", measureFight);

}  // namespace
}  // namespace tulvex::bench
