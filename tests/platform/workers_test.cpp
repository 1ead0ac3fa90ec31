/*
 * Checks that jobs run on other threads while their completions, the functions they return, run on
 * the thread that calls poll(). Workers made with true finish everything in one poll; the default
 * takes only what has ended.
 */
#include "platform/workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <numeric>
#include <set>
#include <thread>

namespace tulvex {
namespace {

using namespace std::chrono_literals;

TEST(Workers, AJobRunsBesideTheGameAndWhatItGivesBackRunsFromPollInTheOrderOfTheJobs) {
  constexpr int kJobs = 12;
  const std::thread::id game = std::this_thread::get_id();
  Workers workers(true);
  std::mutex mutex;
  std::set<std::thread::id> threads;
  std::vector<int> order;
  for (int job = 0; job < kJobs; ++job) {
    workers.run([&, job] {
      // Jobs 1, 2 and 3 sleep 15, 10 and 5 ms, so they tend to end in reverse.
      std::this_thread::sleep_for(std::chrono::milliseconds((kJobs - job) % 4 * 5));  // the first end last
      // Several workers write the set; order needs no lock, as only completions touch it.
      const std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
      return [&, job] {
        EXPECT_EQ(std::this_thread::get_id(), game);
        order.push_back(job);
        // Started from a completion, and waited for in the same poll.
        if (job == 0) workers.run([&] { return [&] { order.push_back(kJobs); }; });
      };
    });
  }
  // A job counts as pending until its completion has run, even if its work has ended.
  EXPECT_EQ(workers.pending(), kJobs);
  EXPECT_TRUE(order.empty()) << "nothing runs on the game's thread before a poll";
  workers.poll();
  std::vector<int> expected(kJobs + 1);
  std::iota(expected.begin(), expected.end(), 0);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(workers.pending(), 0);
  EXPECT_FALSE(threads.contains(game));
  EXPECT_GT(threads.size(), 1u);
}

TEST(Workers, AGamesPollTakesOnlyWhatHasEnded) {
  Workers workers;
  std::atomic<bool> go = false;
  bool done = false;
  workers.run([&] {
    go.wait(false);
    return [&] { done = true; };
  });
  // The job is held until go changes, so a poll that waited would hang here.
  workers.poll();
  EXPECT_FALSE(done);
  EXPECT_EQ(workers.pending(), 1);
  go = true;
  go.notify_all();
  // Gives up after about 5 seconds.
  for (int tries = 0; tries < 500 && !done; ++tries) {
    std::this_thread::sleep_for(10ms);
    workers.poll();
  }
  EXPECT_TRUE(done);
  EXPECT_EQ(workers.pending(), 0);
}

}  // namespace
}  // namespace tulvex
