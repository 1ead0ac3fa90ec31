/*
 * Keeps an account of the battle steps owed and pays it off a few at a time. Each frame adds the
 * time since the last one; the step callback can end the frame early or drop the debt.
 */
#include "battle/step_clock.h"

#include <cmath>
#include <limits>

#include "battle/constants.h"

namespace tulvex::battle {
namespace {

constexpr int kStepsPerFrameCap = 3;
constexpr int kCappedFramesBeforeDrop = 300;
/// Keeps a frame of exactly 1/60 s from being rounded down to 99 hundredths of the rate.
constexpr double kRoundingSlack = 1e-6;

double stepsOwed(double elapsed) {
  if (elapsed <= 0) elapsed = 0.1;
  // The frame rate is floored to hundredths of the step rate: at half the rate that is 50, so 2
  // steps are owed.
  const double hundredths = std::floor(1 / elapsed / kStepsPerSecond * 100 + kRoundingSlack);
  return hundredths > 0 ? 100 / hundredths : std::numeric_limits<double>::infinity();
}

}  // namespace

void StepClock::mainLoopFunc(double now, const std::function<After()>& step) {
  stepAccumulator_ += stepsOwed(now - loopTimer_.value_or(now));
  loopTimer_ = now;
  After after = After::GoOn;
  for (int steps = 1; stepAccumulator_ >= 1 && after == After::GoOn; ++steps) {
    stepAccumulator_ -= 1;
    after = step();
    if (steps == kStepsPerFrameCap && after == After::GoOn) after = After::EndFrame;
  }
  // Frames that a step ended by itself count too, and a frame that catches up does not reset the
  // count.
  if (after == After::EndFrame) ++loopSpeedCheck_;
  if (after == After::DropDebt || loopSpeedCheck_ >= kCappedFramesBeforeDrop) {
    stepAccumulator_ = 0;
    loopSpeedCheck_ = 0;
  }
}

}  // namespace tulvex::battle
