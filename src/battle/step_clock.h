#pragma once

#include <functional>
#include <optional>

namespace tulvex::battle {

/// Turns the time between display frames into battle steps: at most three a frame, and a backlog that cannot be
/// caught up is dropped.
class StepClock {
 public:
  /// What a step says about the rest of its frame.
  enum class After { GoOn, EndFrame, DropDebt };

  /// Runs the steps that are owed at that reading of a clock, in seconds.
  void mainLoopFunc(double now, const std::function<After()>& step);
  void restart() { loopTimer_.reset(); }

 private:
  std::optional<double> loopTimer_;
  double stepAccumulator_ = 0;
  int loopSpeedCheck_ = 0;
};

}  // namespace tulvex::battle
