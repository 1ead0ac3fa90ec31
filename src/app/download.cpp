#include "app/download.h"

#include <fmt/core.h>

#include <deque>
#include <filesystem>

#include "app/app.h"
#include "app/download_ledger.h"
#include "app/download_screen.h"
#include "core/sound.h"
#include "core/text.h"
#include "platform/file_check.h"
#include "platform/log.h"

namespace tulvex {
namespace {

constexpr int kSlots = 10;
constexpr int kFileAttempts = 10;
constexpr int kTokenAttempts = 4;
/// Pictures and sounds that a run goes without before it gives up: an honest server lacks a few at most, and a list of
/// thousands that it lacks would otherwise keep the start going for hours.
constexpr int kMostMissing = 50;
/// As many as the list's query asks for: a longer list is no answer to it.
constexpr size_t kMostListed = 99'999;
constexpr size_t kLongestToken = 1024;
/// What the checks of a run may decode in all: a new player's first start decodes about 400 MiB, and a list of small
/// files that each decode large would otherwise hold it for minutes. At once they decode as much as the largest
/// picture takes, so that the threads beside the game take no more memory than one such check.
constexpr size_t kMostDecoded = size_t{1} << 30;
constexpr size_t kMostDecodedAtOnce = size_t{64} << 20;

/// What a run was asked for.
struct Order {
  std::vector<int> groups;
  bool music = false;
  Lore lore = Lore::None;
  Action onDone;
};

std::string listCondition(const Order& order, const DownloadLedger& ledger) {
  std::vector<std::string> terms;
  for (const int group : order.groups) {
    terms.push_back(fmt::format("(type={} AND flag=1 AND modified > {})", group, ledger.stamp(group)));
  }
  const std::string assets = terms.empty() ? "flag=1 AND modified > 0" : join(terms, " OR ");
  return order.music ? assets : "(" + assets + " OR (flag=1 AND type=1) OR (flag=1 AND type=2))";
}

/// Carries out the orders one after another: the list, the token, then the files, ten at a time.
class Downloader {
 public:
  explicit Downloader(App& app) : app_(app) {}

  void add(Order order) {
    waiting_.push_back(std::move(order));
    startNext();
  }
  bool busy() const { return run_.has_value(); }

 private:
  struct Run {
    Order order;
    DownloadLedger ledger;
    std::vector<ListedFile> files;  ///< Handed over from the last to the first.
    size_t handedOver = 0;
    int transfers = 0;
    int checks = 0;  ///< Of files that have come, under way beside the transfers.
    int missing = 0;
    bool givenUp = false;
    std::string token;
    Ref<DownloadScreen> screen;
    std::shared_ptr<DecodeBudget> budget = std::make_shared<DecodeBudget>(kMostDecoded, kMostDecodedAtOnce);
  };

  void startNext() {
    if (run_ || waiting_.empty()) return;
    run_.emplace(Run{std::move(waiting_.front()), DownloadLedger(app_.files)});
    waiting_.pop_front();
    app_.platform.idleTimer = false;
    const std::string condition = listCondition(run_->order, run_->ledger);
    app_.server.getDBsql(fmt::format("SELECT * FROM `loadfiles` WHERE {} LIMIT 0 , {};", condition, kMostListed),
                         [this](const Reply& reply) { onList(reply); });
  }

  void onList(const Reply& reply) {
    if (reply.holds("MISS") || reply.response == "null") return finish();
    auto files = tryRead(reply, [](const Json& list) {
      const std::vector<Json> rows = list.container().items();
      if (rows.size() > kMostListed) throw Unusable("a longer list than was asked for");
      std::vector<ListedFile> files;
      for (const Json& row : rows) files.push_back(readListedFile(row));
      return files;
    });
    if (reply.failed() || !files) return failToStart();
    run_->files = std::move(*files);
    run_->order.music ? askAboutMusic() : begin();
  }

  void askAboutMusic() {
    app_.alert({.title = app_.getTextData(17),
                .message = "音楽ファイルをダウンロードしますか？\n※ダウンロードには数分掛かります",
                .buttons = {app_.getTextData(28), app_.getTextData(29)},
                .onClose = [this](int button) { button == 0 ? finish() : begin(); }});
  }

  void begin() {
    run_->screen = app_.gm.front_message->add<DownloadScreen>(app_.platform.random, run_->order.lore);
    if (app_.login.APPMASTERS.tokenurl.empty()) return startTransfers();
    app_.gm.loading.playFunc();
    fetchToken(1);
  }

  void fetchToken(int attempt) {
    app_.platform.http->send({.url = app_.login.APPMASTERS.tokenurl}, [this, attempt](const HttpResponse& response) {
      const Reply reply(response);
      if (!reply.delivered)
        return attempt < kTokenAttempts && !reply.tooLarge && !reply.tooSlow ? fetchToken(attempt + 1) : failToStart();
      // It goes into every address of the run, and a longer one would come as long again.
      run_->token = splitLines(reply.response).front();
      if (run_->token.size() > kLongestToken) return failToStart();
      startTransfers();
    });
  }

  void startTransfers() {
    app_.gm.loading.stopFunc();
    // The track that is playing may be about to be replaced.
    if (run_->order.music && app_.bgm.filename != "bgm/M0.wav") app_.bgm.free();
    network_fileDL();
  }

  /// Fills the free slots, and ends the run when nothing is left.
  void network_fileDL() {
    const size_t count = run_->files.size();
    while (run_->transfers < kSlots && run_->handedOver < count) network_fileDLfunc(count - ++run_->handedOver);
    run_->screen->showProgress(run_->handedOver, count);
    if (run_->transfers > 0 || run_->checks > 0) return;

    run_->ledger.saveMarks();
    run_->ledger.saveStamps();
    app_.masters.loadLevelTables();
    finish();
  }

  void network_fileDLfunc(size_t index) {
    const ListedFile& file = run_->files[index];
    if (!file.isAllowed()) return logLine("Refused to download " + file.path());
    run_->ledger.noteListed(file);
    if (run_->ledger.isCurrent(file) && isUsable(file)) return;
    ++run_->transfers;
    fetch(index, 1);
  }

  /// Whether the copy on disk will do. A master is opened on the way.
  bool isUsable(const ListedFile& file) {
    if (file.group() != kMasterGroup) return true;
    const std::string path = app_.files.documentPath(file.path());
    std::error_code missing;
    // Asking for a table that is not there leaves an empty file behind.
    if (std::filesystem::file_size(path, missing) == 0 || missing) return false;
    return !file.isDatabase() || app_.masters.open(file.name, path);
  }

  /// A file cut off on its way goes on from where it stopped, when the server allows it (`partial`).
  void fetch(size_t index, int attempt, std::string partial = {}) {
    const std::string path = run_->files[index].path();
    std::string url = app_.login.APPMASTERS.fileDLurl + path;
    if (!run_->token.empty()) url += "&token=" + run_->token;
    app_.platform.http->send(
        {.url = url, .saveTo = app_.files.documentPath(path), .partial = std::move(partial)},
        [=, this](const HttpResponse& response) { network_fileDL_Listener(index, attempt, response); });
  }

  void network_fileDL_Listener(size_t index, int attempt, const HttpResponse& response) {
    const ListedFile& file = run_->files[index];
    if (response.ok()) app_.stage.pictures.forget();
    if (response.ok() && file.kind() != FileKind::Other) {
      check(index);
    } else {
      // A master that came whole but will not open would come the same way again.
      const bool refused = response.ok() && file.isDatabase() && !isUsable(file);
      if (refused) discard(file);
      if (response.ok() && !refused) {
        run_->ledger.markDownloaded(file);
      } else if (!run_->givenUp) {
        if (attempt < kFileAttempts && !response.tooLarge && !refused) return fetch(index, attempt + 1, response.body);
        canGoWithout(file, response, refused) && ++run_->missing <= kMostMissing ? skip(file) : giveUp();
      }
    }
    --run_->transfers;
    goOn();
  }

  /// Checks a picture or a sound beside the transfers, by the rule of its use. One that does not pass would come the
  /// same way again, and one past the run's budget counts as missing.
  void check(size_t index) {
    ++run_->checks;
    const ListedFile& file = run_->files[index];
    const FileUse use = file.kind() == FileKind::Picture ? FileUse::Picture
                        : playsAsMusic(file.path())      ? FileUse::Music
                                                         : FileUse::Effect;
    app_.platform.workers->run([this, index, use, path = app_.files.documentPath(file.path()), budget = run_->budget] {
      const Verdict verdict = checkDownloaded(path, use, *budget);
      return [this, index, verdict] { onChecked(index, verdict); };
    });
  }

  void onChecked(size_t index, Verdict verdict) {
    --run_->checks;
    const ListedFile& file = run_->files[index];
    if (verdict == Verdict::Fit) {
      run_->ledger.markDownloaded(file);
    } else {
      discard(file, verdict);
      app_.stage.pictures.forget();
      if (!run_->givenUp) ++run_->missing <= kMostMissing ? skip(file) : giveUp();
    }
    goOn();
  }

  /// Fills the slots again, or once the run has been given up, ends it when nothing is under way.
  void goOn() {
    if (!run_->givenUp) return network_fileDL();
    if (run_->transfers > 0 || run_->checks > 0) return;  // the next run must not write the same files at the same time

    run_->ledger.saveMarks();
    run_.reset();
    startNext();
  }

  /// A picture or a sound that the server has not got, that cannot be stored where it is listed, or that does not
  /// decode, would otherwise stop the game at every start. The masters must be whole, and a network that fails may
  /// work again at once.
  static bool canGoWithout(const ListedFile& file, const HttpResponse& response, bool refused) {
    const bool missing = !response.isError && response.status >= 400 && response.status < 500;
    return file.group() != kMasterGroup && (missing || response.unsaved || refused);
  }

  /// A refused file is not kept, so that nothing opens it before a download brings a better one.
  void discard(const ListedFile& file, Verdict verdict = Verdict::Unfit) {
    logLine(file.group() == kMasterGroup
                ? "Refused the master " + file.path() + ": it is not a plain table of its name, or it is damaged."
            : verdict == Verdict::OverBudget
                ? "Left out " + file.path() + ": the checks of this run have decoded all that they may."
                : "Refused " + file.path() + ": it breaks the rule of its use, or does not decode.");
    std::error_code ignored;
    std::filesystem::remove(app_.files.documentPath(file.path()), ignored);
  }

  void skip(const ListedFile& file) {
    logLine("Skipped " + file.path() + " for now: it could not be had.");
    run_->ledger.noteSkipped(file);
  }

  void giveUp() {
    run_->givenUp = true;
    waiting_.clear();
    app_.alert({.title = app_.getTextData(1) + "t2022",
                .message = getServerErrorMessage(),
                .buttons = {"ＯＫ"},
                .onClose = [this, screen = run_->screen](int) {
                  screen->remove();  // its layer outlasts the scene, and it would cover the title
                  app_.gm.setView("mode_title");
                }});
  }

  void failToStart() {
    del(run_->screen);
    run_.reset();
    waiting_.clear();
    app_.gm.loading.stopFunc();
    NetworkErrorMessage(app_);
  }

  void finish() {
    const Action onDone = std::move(run_->order.onDone);
    run_.reset();
    app_.gm.front_message->clear();
    app_.platform.idleTimer = true;
    if (onDone) onDone();
    startNext();
  }

  App& app_;
  std::optional<Run> run_;
  std::deque<Order> waiting_;
};

}  // namespace

void networkFileDL(App& app, std::vector<int> groups, Lore lore, Action onDone) {
  app.state<Downloader>().add({.groups = std::move(groups), .lore = lore, .onDone = std::move(onDone)});
}

void networkMusicDL(App& app, Lore lore, Action onDone) {
  app.state<Downloader>().add({.groups = {kMusicGroup}, .music = true, .lore = lore, .onDone = std::move(onDone)});
}

bool isDownloading(App& app) { return app.state<Downloader>().busy(); }

void resetDownloadBookkeeping(const Files& files) {
  DownloadLedger::resetAll(files);
  files.dataSaveSys("lastChap", "");
}

void resetMasterBookkeeping(const Files& files) { DownloadLedger::reset(files, kMasterGroup); }

}  // namespace tulvex
