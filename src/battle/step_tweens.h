#pragma once

#include <deque>
#include <vector>

#include "ui/clip.h"

namespace tulvex::battle {

using Property = double Node::*;
inline constexpr Property kX = &Node::x, kY = &Node::y, kXScale = &Node::xScale, kYScale = &Node::yScale,
                          kRotation = &Node::rotation, kAlpha = &Node::alpha;

/// What a step tween does while a special holds the field.
enum class Hold {
  Never,
  WithField,  ///< Waits.
  IfRunning,  ///< Waits if it was set before the hold began.
};

/// A linear change that is counted in battle steps. One of T steps sets values in the first floor(T) of them and
/// completes in the next.
struct StepTween {
  struct Change {
    Property property;
    double target;
    double start = 0;
  };

  double time;  ///< In milliseconds.
  std::vector<Change> changes;
  Hold hold = Hold::Never;
  Action onComplete;
};

/// The tweens, delays and frame clips that keep battle time, in the order in which they were set. Each ends with its
/// node. What is set during a step first moves in the next one.
class StepTweens {
 public:
  void ownTransSet(Node& node, StepTween tween);
  void delay(Node& node, double time, Hold hold, Action action);
  /// Ticks the clip now and once a step. `onEnd` runs when it has played out.
  void trAnimFunc(Clip& clip, Hold hold, Action onEnd = {});

  void ownTransPlay();
  void setHeld(bool held);
  void clear();

 private:
  struct Entry {
    Ref<Node> node;
    StepTween tween;
    Clip* clip = nullptr;
    int tnowtime = 0;
    bool wasRunning = false, done = false;
  };

  void advance(Entry& entry);

  std::deque<Entry> transList_;
  bool held_ = false;
};

}  // namespace tulvex::battle
