/*
 * Builds endless motions out of single tweens, each of which starts the next from its
 * `onComplete`. The two repeating motions first record both ends of the loop, then run it one way
 * or to and fro. Cancelling the node's tweens breaks the chain.
 */
#include "ui/motions.h"

#include "platform/scheduler.h"

namespace tulvex {
namespace {

constexpr double kFlashMs = 300;
constexpr double kFlashStops = 0.5;

/// The two ends of a loop, over the properties that the target names.
struct Ends {
  Tween start, target;
};

Ends endsOf(Node& node, Tween target) {
  // An even scale is split into its two axes, so that both have a start value to return to.
  if (target.scale) target.xScale = target.yScale = std::exchange(target.scale, std::nullopt);
  // The copy keeps the time and easing, so the start can serve as the tween for the way back.
  Tween start = target;
  for (const auto& [goal, property] : kTweenedProperties) {
    if (target.*goal) start.*goal = node.*property;
  }
  // Buttons read this to swell and bounce from the resting size, not from the middle of a pulse.
  node.restScale = Point{node.xScale, node.yScale};
  return {std::move(start), std::move(target)};
}

void runOneWay(Node* node, const Ends& ends) {
  Tween leg = ends.target;
  leg.onComplete = [node, ends] {
    for (const auto& [goal, property] : kTweenedProperties) {
      if (ends.start.*goal) node->*property = *(ends.start.*goal);
    }
    runOneWay(node, ends);
  };
  node->to(std::move(leg));
}

void runBothWays(Node* node, const Ends& ends) {
  Tween leg = ends.target;
  // Swapping the ends turns each leg into the reverse of the one before.
  leg.onComplete = [node, ends] { runBothWays(node, {ends.target, ends.start}); };
  node->to(std::move(leg));
}

void flash(Drawable* node, bool rising) {
  node->to({.time = kFlashMs,
            .onUpdate = [node, rising](double t) { node->effect.amount = kFlashStops * (rising ? t : 1 - t); },
            .onComplete = [node, rising] { flash(node, !rising); }});
}

}  // namespace

void repeatMotion(const Ref<Node>& node, const Tween& target) {
  // The ends are read during this call, not when the 1 ms tween is over, so later changes to the
  // node do not alter the loop.
  node->to({.time = 1, .onComplete = [node = &*node, ends = endsOf(*node, target)] { runOneWay(node, ends); }});
}

void repeatMotionB(const Ref<Node>& node, const Tween& target) {
  node->to({.time = 1, .onComplete = [node = &*node, ends = endsOf(*node, target)] { runBothWays(node, ends); }});
}

void flashing(const Ref<Drawable>& node) {
  node->effect = Effect::exposure(0);
  flash(&*node, true);
}

void tweenAway(const Ref<Node>& node, Tween tween) {
  // The caller's `onComplete` is moved into the capture before the new one takes its place.
  tween.onComplete = [node, then = std::move(tween.onComplete)] {
    node->remove();
    if (then) then();
  };
  node->to(std::move(tween));
}

}  // namespace tulvex
