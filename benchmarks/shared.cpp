/*
 * Helpers that several benchmarks share: a plain libcurl downloader to compare the game with, and
 * a fixed line-up for fights.
 */
#include "benchmarks/shared.h"

#include <curl/curl.h>

#include <cstdio>
#include <map>

#include "tools/fight_rig.h"

namespace tulvex::bench {

constexpr size_t kTransfers = 10;

void downloadWithCurl(const std::vector<std::string>& urls, const std::filesystem::path& folder) {
  create_directories(folder);
  CURLM* multi = curl_multi_init();
  std::map<CURL*, FILE*> running;
  // Runs until every address has been started and every transfer has ended. Finished transfers
  // free their places, which the inner loop fills again on the next pass.
  for (size_t next = 0; next < urls.size() || !running.empty();) {
    for (; next < urls.size() && running.size() < kTransfers; ++next) {
      CURL* easy = curl_easy_init();
      running[easy] = std::fopen((folder / std::to_string(next)).c_str(), "wb");
      curl_easy_setopt(easy, CURLOPT_URL, urls[next].c_str());
      curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
      // Without a write function of its own, libcurl writes the body to this FILE with fwrite.
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, running[easy]);
      curl_multi_add_handle(multi, easy);
    }
    int count = 0;
    // Sleeps until a socket is active, for 100 ms at most, instead of spinning.
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      // Copied out first, because the message is no longer valid once its handle is removed.
      CURL* easy = message->easy_handle;
      std::fclose(running.extract(easy).mapped());
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
  }
  curl_multi_cleanup(multi);
}

battle::FightSetup fiveAgainstFive(const tools::FightRig& rig) {
  battle::FightSetup setup{.autoFlag = true, .pvpFlag = true};
  // The enemies are a list of lists, so the inner list must exist before it is filled below.
  setup.lineup.enemyList.emplace_back();
  for (const int no : {10001, 10016, 10025, 10013, 10022}) {
    setup.lineup.playerList.push_back(rig.record(no, 60, std::to_string(no)));
  }
  for (const int no : {10008, 10028, 10015, 10004, 10032}) {
    setup.lineup.enemyList[0].push_back(rig.record(no, 60, "1_" + std::to_string(no)));
  }
  return setup;
}

}  // namespace tulvex::bench
