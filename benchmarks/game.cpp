/*
 * Drives a whole game client through its scenes and measures entry time, resident memory and
 * launch time. A first client plays to the home screen and leaves its state in the sandbox, later
 * clients start from that state, and the last one goes through 500 scene changes.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "benchmarks/bench.h"
#include "core/text.h"
#include "tools/script.h"

namespace tulvex::bench {
namespace {

using tools::Client;

// The second field of statm is the resident size in pages. For example, 25,600 pages of 4,096
// bytes give 104.9 MB, counted in millions of bytes.
double residentMegabytes() {
  const auto pages = splitNumbers(readFile("/proc/self/statm").value(), " ");
  return static_cast<double>(pages.at(1)) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The screens of the game proper: not the start-up's, nor the developers'.
std::vector<std::string> gameScenes(const Client& client) {
  // Leaves out the scenes by name, so a new scene with "title" or "test" anywhere in its name is
  // not measured either.
  auto names = client.app.gm.sceneNames();
  std::erase_if(names, [](const std::string& name) {
    return contains(name, "title") || contains(name, "test") || name == "mode_logo";
  });
  return names;
}

/// Enters the scene and draws it. Gives the longest frame on the way, which includes the server's work.
double enter(Client& client, const std::string& scene) {
  // The previous change must be over before the next one is requested.
  client.stepUntil([&] { return client.app.gm.isSettled(); });
  client.app.stage.native->clear();
  client.app.gm.setView(scene);
  double longest = 0;
  // Steps are timed one by one and the maximum kept, so one long frame shows up instead of
  // vanishing in an average over 40.
  for (int frame = 0; frame < 40; ++frame) longest = std::max(longest, medianMs(1, [&] { client.step(); }));
  client.draw();
  return longest;
}

void measureScenes(Client& client) {
  const auto scenes = gameScenes(client);
  std::pair<double, std::string> slowest;
  double atHundred = 0, most = 0;
  // With 20 scenes, changes 21 to 40 are the second round and visit each scene once. Only those
  // count for the slowest entry.
  for (size_t change = 1; change <= 500; ++change) {
    const std::string& scene = scenes[change % scenes.size()];
    const double ms = enter(client, scene);
    // The first round reads the pictures.
    if (change > scenes.size() && change <= 2 * scenes.size()) slowest = std::max(slowest, {ms, scene});
    if (change == 100) atHundred = residentMegabytes();
    most = std::max(most, residentMegabytes());
  }
  report(fmt::format("The slowest scene's entry ({})", slowest.second), slowest.first, 50);
  report("Resident memory at its most, the server's included", most, 300, "MB");
  // A fall counts like a rise: 200 MB at the 100th change and 210 MB at the end give 5 percent,
  // and so do 190 MB.
  report("Its change from the 100th scene change to the 500th", std::abs(residentMegabytes() / atHundred - 1) * 100, 5,
         "%");
}

void measureGame() {
  tools::Sandbox sandbox({.veteran = true});
  {
    // The inner scope closes this client before the launches are timed on the same sandbox.
    Client firstRun(sandbox);
    tools::play(firstRun, "home");
  }
  const auto launch = [&] {
    Client client(sandbox);
    tools::play(client, "tap 160 400\ntap 160 400\ntap general/base_1.png\nwait \"TOUCH TO START\"");
  };
  report("A returning player's launch to the title, the fixed waits aside", medianMs(3, launch), 1000);

  Client client(sandbox);
  tools::play(client, "home");
  measureScenes(client);
}

const Benchmark kBenchmark("game", measureGame);

}  // namespace
}  // namespace tulvex::bench
