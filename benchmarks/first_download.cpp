#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include "app/app.h"
#include "app/download.h"
#include "benchmarks/bench.h"
#include "benchmarks/shared.h"
#include "core/text.h"
#include "places.h"
#include "platform/desktop.h"
#include "scenes/scenes.h"
#include "tools/sandbox.h"
#include "tools/sight.h"

namespace tulvex::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 3;
constexpr double kAllowedFactor = 1.5;
constexpr int kFramesBetweenTaps = 6;
constexpr const char* kMusicQuestion = "音楽ファイルをダウンロードしますか？";

/// The game in its own window and loop, as a new player meets it, tapped through to the end of the first download.
class NewPlayer {
 public:
  explicit NewPlayer(tools::Sandbox& sandbox)
      : desktop_(platform_, "Tulvex"),
        app_(platform_, Settings::load(places::data() + "/settings.json", sandbox.host()),
             Files(sandbox.home() + "/client", {places::data(), places::content() + "/resources"})) {
    registerScenes(app_);
    app_.start();
  }

  /// The time from the first request of the download to its end, music included, in milliseconds; the question whether
  /// to download the music waits for the player, and its time is left out.
  double download() {
    const Action game = platform_.onFrame;
    int frame = 0;
    std::optional<Clock::time_point> asked;
    double waitedMs = 0;
    platform_.onFrame = [&] {
      game();
      if (isDownloading(app_) && !began_) began_ = Clock::now();
      if (placeOf(true, kMusicQuestion).has_value() != asked.has_value()) {
        if (asked) waitedMs += std::chrono::duration<double, std::milli>(Clock::now() - *asked).count();
        asked = asked ? std::nullopt : std::optional(Clock::now());
      }
      if (began_ && !isDownloading(app_)) {
        ended_ = Clock::now();
        platform_.exitRequested = true;
      }
      if (++frame % kFramesBetweenTaps == 0) tapOnward();
    };
    desktop_.run();
    if (!began_ || !ended_) throw std::runtime_error("The first download did not run.");
    return std::chrono::duration<double, std::milli>(*ended_ - *began_).count() - waitedMs;
  }

  const Files& files() const { return app_.files; }
  const std::string& fileAddress() const { return app_.login.APPMASTERS.fileDLurl; }

 private:
  std::optional<Point> placeOf(bool isText, const std::string& name) const {
    const auto sight = tools::find(platform_.stage, isText, name);
    return sight ? std::optional(sight->center) : std::nullopt;
  }

  /// What a player who wants to play would tap now.
  std::optional<Point> nextTap() {
    if (placeOf(true, kMusicQuestion)) return placeOf(true, "はい");
    if (isDownloading(app_) || !app_.gm.isSettled() || app_.gm.loading.shown() || platform_.http->pending() > 0)
      return std::nullopt;
    const std::string& scene = app_.gm.currentName();
    if (scene == "mode_title_server") return placeOf(false, "general/base_1.png");
    if (scene == "mode_logo" || scene == "mode_title_message" || scene == "mode_title") return Point{160, 300};
    return std::nullopt;
  }

  void tapOnward() {
    Input& input = platform_.stage.input;
    if (pressed_) return input.release(*std::exchange(pressed_, std::nullopt));
    if ((pressed_ = nextTap())) input.press(*pressed_);
  }

  Platform platform_;
  Desktop desktop_;
  App app_;
  std::optional<Point> pressed_;
  std::optional<Clock::time_point> began_, ended_;
};

/// The files that came from the server, as paths inside the documents.
std::vector<std::string> downloaded(const Files& files) {
  const fs::path documents = fs::path(files.documentPath("x")).parent_path();
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(documents)) {
    const fs::path path = entry.path().lexically_relative(documents);
    if (entry.is_regular_file() && fs::exists(fs::path(places::content() + "/served") / path))
      paths.push_back(path.string());
  }
  return paths;
}

std::string tokenFrom(const std::string& site) {
  std::string token;
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, (site + "/token").c_str());
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* into) {
    static_cast<std::string*>(into)->append(data, size);
    return size;
  });
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &token);
  curl_easy_perform(easy);
  curl_easy_cleanup(easy);
  return splitLines(token).front();
}

// The two take turns and each keeps its best round, so that other load on the machine favours neither.
void measureFirstDownload() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  double ours = INFINITY, theirs = INFINITY;
  size_t count = 0;
  for (int round = 0; round < kRounds; ++round) {
    tools::Sandbox sandbox;
    std::vector<std::string> urls;
    {
      NewPlayer player(sandbox);
      ours = std::min(ours, player.download());
      const std::string token = tokenFrom("http://" + sandbox.host());
      for (const std::string& path : downloaded(player.files()))
        urls.push_back(player.fileAddress() + path + "&token=" + token);
    }
    count = urls.size();
    const auto start = Clock::now();
    downloadWithCurl(urls, sandbox.home() + "/bare");
    theirs = std::min(theirs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  report(fmt::format("A new player's first download, {} files, in the desktop's loop", count), ours,
         kAllowedFactor * theirs);
  report("  the same files with bare libcurl and ten connections, for scale", theirs, INFINITY);
}

// Named to run last: the window and its drawing leave memory behind, which the game's own figure would count.
const Benchmark kFirstDownload("startup_download", measureFirstDownload);

}  // namespace
}  // namespace tulvex::bench
