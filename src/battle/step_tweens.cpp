/*
 * Moves properties, delays and clips forward once for each call of ownTransPlay, then drops the
 * entries that are done or whose node is gone. Callbacks may set new ones meanwhile.
 */
#include "battle/step_tweens.h"

#include "battle/constants.h"

namespace tulvex::battle {
namespace {

/// A scale of 0 would make the node's transform singular.
constexpr double kSmallestScale = 0.0001;

}  // namespace

void StepTweens::ownTransSet(Node& node, StepTween tween) { transList_.push_back({&node, std::move(tween)}); }

void StepTweens::delay(Node& node, double time, Hold hold, Action action) {
  ownTransSet(node, {.time = time, .hold = hold, .onComplete = std::move(action)});
}

void StepTweens::trAnimFunc(Clip& clip, Hold hold, Action onEnd) {
  clip.simpleAnimationFunc();
  transList_.push_back({&clip, {.time = 0, .hold = hold, .onComplete = std::move(onEnd)}, &clip});
}

void StepTweens::ownTransPlay() {
  // The count is taken first, so entries that callbacks add wait for the next step. In a deque,
  // push_back leaves the reference to the present entry valid.
  for (size_t i = 0, count = transList_.size(); i < count; ++i) {
    Entry& entry = transList_[i];
    const bool waits = entry.tween.hold == Hold::WithField || (entry.tween.hold == Hold::IfRunning && entry.wasRunning);
    if (entry.node && !(held_ && waits)) advance(entry);
  }
  std::erase_if(transList_, [](const Entry& entry) { return entry.done || !entry.node; });
}

void StepTweens::advance(Entry& entry) {
  const double steps = entry.tween.time * kStepsPerMs;
  if (entry.clip) entry.clip->simpleAnimationFunc();
  entry.done = entry.clip ? !entry.clip->live() : ++entry.tnowtime > steps;
  if (entry.done) {
    if (entry.tween.onComplete) entry.tween.onComplete();
    return;
  }
  for (StepTween::Change& change : entry.tween.changes) {
    double& value = (*entry.node).*change.property;
    // Read at the first step, not when the tween is set, so it starts from where an earlier one
    // left the value. Going from 0 to 9 in 3 steps gives 3, 6 and 9; the fourth step completes.
    if (entry.tnowtime == 1) change.start = value;
    value = change.start + (change.target - change.start) / steps * entry.tnowtime;
    if (value == 0 && (change.property == kXScale || change.property == kYScale)) value = kSmallestScale;
  }
}

void StepTweens::setHeld(bool held) {
  held_ = held;
  // Marks what was set before the hold. Entries added later stay unmarked, so with IfRunning they
  // go on during it.
  for (Entry& entry : transList_) entry.wasRunning = held;
}

void StepTweens::clear() {
  transList_.clear();
  held_ = false;
}

}  // namespace tulvex::battle
