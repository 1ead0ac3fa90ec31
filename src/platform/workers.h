#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/tween.h"

namespace tulvex {

/// Work that would hold up the game's frames, done on a few threads beside it. What a job gives back is run on the
/// game's thread, from `poll`, as a reply's completion is. A tool, whose clock is virtual, has `poll` wait for every
/// job, so that it plays alike however fast the work goes.
class Workers {
 public:
  /// More would take more memory at once for little gain, since the work is of files that arrive one after another.
  static constexpr unsigned kMostThreads = 4;

  explicit Workers(bool waitsForAll = false);
  /// Waits for the jobs that are under way; those that have not begun are dropped, and nothing they give back runs.
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// Starts `job` on a free thread. It must touch nothing of the game's; what it gives back may.
  void run(std::function<Action()> job);
  /// Runs what the ended jobs gave back, in the order in which the jobs were started.
  void poll();
  /// Jobs started whose completions have not yet run.
  int pending() const;

 private:
  struct Job {
    uint64_t number = 0;
    std::function<Action()> work;
  };
  struct Done {
    uint64_t number = 0;
    Action completion;
  };

  void runEnded();
  void work();

  const bool waitsForAll_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, ended_;
  std::deque<Job> waiting_;
  std::vector<Done> done_;
  uint64_t started_ = 0;
  int pending_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tulvex
