/*
 * Runs jobs on worker threads and hands what they give back to the thread that polls. run queues a
 * numbered job, work does it with the lock released, and runEnded collects the results and calls
 * them. One mutex guards the queues, the counts and the stop flag.
 */
#include "platform/workers.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace tulvex {

Workers::Workers(bool waitsForAll) : waitsForAll_(waitsForAll) {}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::run(std::function<Action()> job) {
  {
    const std::lock_guard lock(mutex_);
    waiting_.push_back({started_++, std::move(job)});
    ++pending_;
  }
  // Started with the first job, since most clients never need them.
  if (threads_.empty()) {
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostThreads);
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
}

void Workers::poll() {
  // What a completion starts is waited for too.
  do {
    runEnded();
  } while (waitsForAll_ && pending() > 0);
}

void Workers::runEnded() {
  std::vector<Done> done;
  {
    std::unique_lock lock(mutex_);
    // pending_ still counts the ended jobs, so the two are equal once none is waiting or under
    // way.
    if (waitsForAll_) ended_.wait(lock, [this] { return std::ssize(done_) == pending_; });
    done = std::exchange(done_, {});
  }
  // Threads end in no set order; the numbers restore the order of starting within this batch.
  std::ranges::sort(done, {}, &Done::number);
  for (const Done& job : done) {
    {
      // The lock is let go before the completion runs, since a completion may call run, which
      // takes it again.
      const std::lock_guard lock(mutex_);
      --pending_;
    }
    if (job.completion) job.completion();
  }
}

int Workers::pending() const {
  const std::lock_guard lock(mutex_);
  return pending_;
}

void Workers::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) break;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    Action completion = job.work();
    lock.lock();
    done_.push_back({job.number, std::move(completion)});
    ended_.notify_all();
  }
  lock.unlock();
  // The picture decoder keeps its error text for each thread.
  SDL_TLSCleanup();
}

}  // namespace tulvex
