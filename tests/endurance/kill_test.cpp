/*
 * Starts a client in one kept home to learn its account, then repeatedly runs the driver there as
 * a child process, kills it at a random moment, and starts again in-process. Each start must find
 * the same account, agree with the server and still have its tables. Driver and test take turns in
 * that home, so the child must be gone before the next start.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "places.h"
#include "tests/endurance/endurance.h"
#include "tests/support/signed_in.h"

namespace tulvex::tests {
namespace {

/// Lets the driver play in that home, and kills it that long after it has come to the home screen.
void playAndKill(const std::string& home, int seed, std::chrono::milliseconds life) {
  const std::string script = home + "/monkey.play", mark = home + "/arrived.png";
  // A mark left by the previous round would end the wait below at once.
  std::remove(mark.c_str());
  // The temporary stream closes with this statement, so the script is complete before the driver
  // is spawned.
  std::ofstream(script) << "home\nshot " << mark << "\nmonkey " << seed << " 1000000\n";
  std::vector<std::string> words{places::driver(), "--home", home, "--account", "veteran", "--script", script};
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ), 0);
  while (access(mark.c_str(), F_OK) != 0) {
    // With WNOHANG, 0 means still running; an early exit fails here instead of being waited on
    // forever.
    ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the driver ended by itself";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  std::this_thread::sleep_for(life);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the driver ended by itself";
}

TEST(Endurance, AKilledClientStartsAgainWithItsAccountAndTables) {
  const Sandbox scratch;
  const tools::SandboxOptions kept{.veteran = true, .home = scratch.home() + "/kept"};
  const auto start = [&] {
    Sandbox sandbox(kept);
    Client client(sandbox);
    tools::play(client, "home");
    EXPECT_TRUE(agreesWithServer(client));
    EXPECT_FALSE(client.app.local.party("campaign").heroes.empty());
    EXPECT_EQ(client.app.local.tutorialFlag(1), 1);
    return client.app.player.AID;
  };

  const int64_t account = start();
  Random random(1);
  for (int round = 1; round <= (thorough() ? 40 : 2); ++round) {
    playAndKill(kept.home, round, std::chrono::milliseconds(random.between(0, 3000)));
    ASSERT_EQ(start(), account);
  }
}

}  // namespace
}  // namespace tulvex::tests
