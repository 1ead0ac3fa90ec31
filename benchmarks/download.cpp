/*
 * Measures two things about fetched data: how long the game takes to download many small files,
 * compared with plain libcurl, and how long it takes to refill the item table from a JSON reply.
 * The download runs against a local development server that serves generated files, and both sides
 * fetch the same set. Results are checked for completeness before they are reported, so a fast but
 * partial run ends in an exception instead of a good figure.
 */
#include "app/download.h"

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "benchmarks/bench.h"
#include "benchmarks/shared.h"
#include "devserver/dev_server.h"
#include "tools/client.h"

namespace tulvex::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 2000, kFileBytes = 2048, kRounds = 3;
constexpr double kAllowedFactor = 3;
constexpr int kItemRows = 2000;
constexpr double kRefillTargetMs = 50;

void requireAllFiles(const fs::path& folder) {
  for (int i = 0; i < kFiles; ++i) {
    // A file that is absent also stops the benchmark, because file_size throws for it.
    if (file_size(folder / std::to_string(i)) != kFileBytes) throw std::runtime_error("A download is incomplete.");
  }
}

// The two take turns and each keeps its best round, so that other load on the machine favours neither.
void measureDownload() {
  // This sandbox only lends its home folder for the served files. It outlives the rounds, while
  // each round gets a fresh sandbox and so starts with nothing downloaded.
  const tools::Sandbox scratch({.server = "unused"});
  const fs::path home = scratch.home();
  create_directories(home / "served/art");
  for (int i = 0; i < kFiles; ++i)
    std::ofstream(home / "served/art" / std::to_string(i)) << std::string(kFileBytes, 'x');
  dev::DevServer server({.content = home});
  server.addPlayer("BENCH");
  const std::string site = "http://" + server.host();

  double ours = INFINITY, theirs = INFINITY;
  for (int round = 0; round < kRounds; ++round) {
    tools::Sandbox sandbox({.server = server.host()});
    tools::Client client(sandbox, {.start = false});
    client.app.player.UDID = "BENCH";
    client.app.login.APPMASTERS = {.fileDLurl = site + "/file?path=", .tokenurl = site + "/token"};
    std::string token;
    client.platform.http->send({.url = site + "/token"}, [&](const HttpResponse& reply) { token = reply.body; });
    // The reply has to be handled in this step, because the addresses for libcurl below are built
    // with the token.
    client.step();

    const auto download = [&] {
      networkFileDL(client.app, {5}, Lore::Random);
      client.stepUntil([&] { return !isDownloading(client.app); });
    };
    // One run per round, since a second run in the same sandbox would find the files already
    // there.
    ours = std::min(ours, medianMs(1, download));
    std::vector<std::string> urls;
    for (int i = 0; i < kFiles; ++i) urls.push_back(fmt::format("{}/file?path=art/{}&token={}", site, i, token));
    theirs = std::min(theirs, medianMs(1, [&] { downloadWithCurl(urls, sandbox.home() + "/bare"); }));
    requireAllFiles(client.app.files.documentPath("art"));
    requireAllFiles(sandbox.home() + "/bare");
  }
  // The limit moves with the machine: if libcurl's best round takes 200 ms, the game's may take up
  // to 600 ms.
  report("Downloading 2,000 small files, against 3 times bare libcurl", ours, kAllowedFactor * theirs);
}

void measureRefill() {
  tools::Sandbox sandbox({.server = "unused"});
  tools::Client client(sandbox, {.start = false});
  LocalTables& local = client.app.local;
  std::vector<Json> records;
  for (int i = 0; i < kItemRows; ++i) records.push_back(Json::object({{"mid", 1}, {"no", 10000 + i}, {"qty", i}}));
  const std::string reply = Json::array(records).dump();

  const double ms = medianMs(9, [&] {
    // Opening the tables and parsing the reply are part of the measured time.
    local.open();
    local.refillItems(Json::parse(reply).list(readItemRow));
  });
  // The numbers 10000 to 11999 are distinct, so all 2,000 rows must be there. Nine refills must
  // also not add up to 18,000.
  if (local.items().size() != kItemRows) throw std::runtime_error("The refill is incomplete.");
  report("Refilling 2,000 item rows from a reply", ms, kRefillTargetMs);
}

const Benchmark kDownload("download", measureDownload);
const Benchmark kRefill("refill", measureRefill);

}  // namespace
}  // namespace tulvex::bench
