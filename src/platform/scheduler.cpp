#include "platform/scheduler.h"

#include <algorithm>

namespace tulvex {

/// A tween or a timer. A timer uses only the tween's time and completion.
struct Task {
  Ref<Node> owner;
  Tween tween;
  bool isTimer = false;
  int firingsLeft = 1;  ///< 0 is without end.
  double elapsed = 0;
  std::optional<std::array<double, kTweenedProperties.size()>> start;
  bool paused = false;
  bool ended = false;

  bool over() const { return ended || !owner; }
};

namespace {

// Lets a time of 16.67 ms end after one frame, and a sum of frames reach a round time.
constexpr double kSlackMs = 0.5;

void advanceTimer(Task& task) {
  const double period = task.tween.time;
  if (task.elapsed + kSlackMs < period) return;
  task.elapsed = std::min(task.elapsed - period, period);
  if (task.firingsLeft > 0 && --task.firingsLeft == 0) task.ended = true;
  if (task.tween.onComplete) task.tween.onComplete();
}

void advanceTween(Task& task) {
  const Tween& tween = task.tween;
  const double running = task.elapsed - tween.delay;
  if (running + kSlackMs < 0) return;
  Node& node = *task.owner;
  if (!task.start) {
    task.start.emplace();
    for (size_t i = 0; i < kTweenedProperties.size(); ++i) (*task.start)[i] = node.*kTweenedProperties[i].second;
  }
  const bool done = running + kSlackMs >= tween.time;
  const double progress = done ? 1 : eased(tween.ease, std::max(running, 0.0) / tween.time);
  for (size_t i = 0; i < kTweenedProperties.size(); ++i) {
    const auto& [target, property] = kTweenedProperties[i];
    if (const auto& goal = tween.*target) {
      node.*property = done ? *goal : (*task.start)[i] + (*goal - (*task.start)[i]) * progress;
    }
  }
  if (tween.onUpdate) tween.onUpdate(progress);
  if (!done || task.over()) return;
  task.ended = true;
  if (tween.onComplete) tween.onComplete();
}

}  // namespace

bool Job::active() const {
  const auto task = task_.lock();
  return task && !task->over();
}

void Job::cancel() const {
  if (const auto task = task_.lock()) task->ended = true;
}

void Job::pause() const {
  if (const auto task = task_.lock()) task->paused = true;
}

void Job::resume() const {
  if (const auto task = task_.lock()) task->paused = false;
}

Job Scheduler::start(Node& owner, Tween tween) {
  return Job(tasks_.emplace_back(std::make_shared<Task>(Task{.owner = &owner, .tween = std::move(tween)})));
}

Job Scheduler::tween(Node& owner, Tween tween) {
  if (tween.scale) tween.xScale = tween.yScale = tween.scale;
  return start(owner, std::move(tween));
}

Job Scheduler::timer(Node& owner, double ms, Action action, int count) {
  Job job = start(owner, {.time = ms, .onComplete = std::move(action)});
  tasks_.back()->isTimer = true;
  tasks_.back()->firingsLeft = count;
  return job;
}

void Scheduler::forTweensOf(const Node& owner, void (Job::*operation)() const) {
  for (const auto& task : tasks_) {
    if (!task->isTimer && &*task->owner == &owner) (Job(task).*operation)();
  }
}

void Scheduler::forTagged(std::string_view tag, void (Job::*operation)() const) {
  for (const auto& task : tasks_) {
    if (!tag.empty() && task->tween.tag == tag) (Job(task).*operation)();
  }
}

void Scheduler::advance(double ms) {
  // Tasks leave the list only below, so a callback may end its own task or start others.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.over() || task.paused) continue;
    task.elapsed += ms;
    task.isTimer ? advanceTimer(task) : advanceTween(task);
  }
  // What the finished callbacks hold is let go only once the list is whole again.
  std::vector<std::shared_ptr<Task>> finished;
  for (auto& task : tasks_) {
    if (task->over()) finished.push_back(std::move(task));
  }
  std::erase(tasks_, nullptr);
}

}  // namespace tulvex
