#pragma once

#include <array>
#include <string_view>

#include "platform/node.h"

namespace tulvex {

inline constexpr std::array<std::pair<std::optional<double> Tween::*, double Node::*>, 6> kTweenedProperties{{
    {&Tween::x, &Node::x},
    {&Tween::y, &Node::y},
    {&Tween::xScale, &Node::xScale},
    {&Tween::yScale, &Node::yScale},
    {&Tween::rotation, &Node::rotation},
    {&Tween::alpha, &Node::alpha},
}};

/// Runs the tweens and timers of a stage, in the order in which they were started. What starts during a step first
/// moves in the next one.
class Scheduler {
 public:
  Job tween(Node& owner, Tween tween);
  Job timer(Node& owner, double ms, Action action, int count);
  void forTweensOf(const Node& owner, void (Job::*operation)() const);

  void cancel(std::string_view tag) { forTagged(tag, &Job::cancel); }
  void pause(std::string_view tag) { forTagged(tag, &Job::pause); }
  void resume(std::string_view tag) { forTagged(tag, &Job::resume); }

  void advance(double ms);
  void clear() { tasks_.clear(); }

 private:
  void forTagged(std::string_view tag, void (Job::*operation)() const);
  Job start(Node& owner, Tween tween);

  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace tulvex
