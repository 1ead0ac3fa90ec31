/*
 * Reads the command line and does one of three jobs: draw a contact sheet, run random fights, or
 * play a script on a client in a sandbox. The job's result becomes the exit status; fights and
 * scripts give 0 for success and 1 for failure, with the reasons on standard error. Missing
 * pictures or sounds make both of them fail.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "core/text.h"
#include "tools/contact_sheet.h"
#include "tools/random_fights.h"
#include "tools/script.h"

namespace {

using namespace tulvex;
using namespace tulvex::tools;

int playScript(Client& client, const std::string& file) {
  const bool piped = file == "-";
  // Standard input always yields a text, even if an empty one; only a file can leave the optional
  // without a value.
  const auto script = piped ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : readFile(file);
  if (!script) throw std::runtime_error("The script " + file + " cannot be read.");
  try {
    // Includes are looked up beside the script, or in the current folder when it is piped in.
    play(client, *script, piped ? "." : std::filesystem::absolute(file).parent_path().string());
  } catch (const ScriptFailure& failure) {
    // No line break follows the failure's text, which ends with the dump of the screen and so with
    // a break of its own.
    fmt::print(stderr, "{}: {}The screen is saved as failure.png.\n", file, failure.what());
    client.screenshot("failure.png");
    return 1;
  }
  return 0;
}

int playFights(int count, uint64_t seed) {
  const FightsReport report = runRandomFights(count, seed);
  for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
  fmt::print("{} fights: {} ended, {} replayed alike\n", count, report.ended, report.replayedAlike);
  return report.faults.empty() ? 0 : 1;
}

int reportMissingFiles(const Client& client) {
  const auto missing = client.missingFiles();
  if (!missing.empty()) fmt::print(stderr, "Missing pictures and sounds:\n  {}\n", join(missing, "\n  "));
  return missing.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  SandboxOptions world;
  ClientOptions device;
  std::string script, account;
  int fights = 0;
  CLI::App options("Plays Tulvex without a window");
  options.add_option("--script", script, "The script to play; - reads standard input");
  std::pair<std::string, int> sheet;
  // FILE.png alone leaves the number at 0; a second word, the ID, fills it.
  options.add_option("--contact-sheet", sheet, "Draw every figure into FILE.png, or the motions of one ID")
      ->type_size(1, 2);
  options.add_option("--home", world.home, "Keep client/ and server/ in this folder");
  options.add_option("--account", account, "Start as this kind of player")->check(CLI::IsMember({"new", "veteran"}));
  options.add_option("--server", world.server, "Use the server at HOST:PORT and start none");
  options.add_option("--settings", device.settings, "Another build's settings");
  options.add_option("--trace", world.trace, "Append each request to this file");
  options.add_flag("--simulator", device.simulator, "Behave as in the simulator");
  options.add_option("--fights", fights, "Run that many random fights, and replay each")->check(CLI::PositiveNumber);
  options.add_option("--seed", device.seed, "Of the client's random numbers, or of the fights");
  CLI11_PARSE(options, argc, argv);
  world.veteran = account == "veteran";

  try {
    // The first job in this order wins: with --contact-sheet and --fights together, only the sheet
    // is drawn.
    if (!sheet.first.empty()) return drawContactSheet(sheet.first, sheet.second);
    if (fights > 0) return playFights(fights, device.seed);
    Sandbox sandbox(world);
    Client client(sandbox, device);
    const int status = playScript(client, script);
    // The missing files are reported even after a failed script, and either fault makes the status
    // 1.
    return reportMissingFiles(client) | status;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
