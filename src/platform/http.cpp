#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "platform/owned.h"
#include "platform/url.h"

namespace tulvex {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = size_t{64} << 20;

/// Escapes what may not stand in a request line, and leaves the rest as the caller wrote it.
std::string escaped(const std::string& url) {
  std::string result;
  for (const unsigned char byte : url) {
    result += byte <= ' ' || byte >= 0x7F ? fmt::format("%{:02X}", byte) : std::string(1, static_cast<char>(byte));
  }
  return result;
}

/// The connection that all the transfers of a client share, and so its floor.
struct Link {
  size_t transfers = 0;  ///< under way at once
};

/// One request on its way.
class Transfer {
 public:
  Transfer(HttpRequest request, RateFloor floor, const Link& link, std::function<void(const HttpResponse&)> onDone)
      : request_(std::move(request)), floor_(floor), link_(link), onDone_(std::move(onDone)) {
    set(CURLOPT_URL, escaped(request_.url).c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, request_.followRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // A server that trickles its reply would otherwise hold the player for as long as it likes.
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    set(CURLOPT_XFERINFODATA, this);
    if (request_.saveTo.empty()) {
      set(CURLOPT_TIMEOUT, std::max({floor.longestReplySeconds, floor.wholeReplySeconds, 1L}));
      // Lists and pages shrink many times over. Gzip, which a server packs at once: the densest packings can cost it
      // more time than they save a slow link. A file is asked for as it is, so that a range counts its own bytes.
      set(CURLOPT_ACCEPT_ENCODING, "gzip");
    } else if (!request_.partial.empty()) {
      set(CURLOPT_RANGE, fmt::format("{}-", request_.partial.size()).c_str());
    }
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PREREQFUNCTION, &Transfer::refuseResend);
    set(CURLOPT_PREREQDATA, this);
    if (Url::parse(request_.url).isLoopback()) set(CURLOPT_PROXY, "");
    if (request_.body) {
      set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
      set(CURLOPT_POSTFIELDS, request_.body->data());
    }
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    for (const std::string& header : request_.headers) curl_slist_append(headers_.get(), header.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
  }

  CURL* handle() const { return easy_.get(); }

  /// Takes note of how it ended. Whether it must then be written to its file.
  bool finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    curl_header* location = nullptr;
    if (status / 100 == 3 && curl_easy_header(handle(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK) {
      response_.location = location->value;
    }
    response_.isError = result != CURLE_OK;
    response_.tooSlow = result == CURLE_ABORTED_BY_CALLBACK || result == CURLE_OPERATION_TIMEDOUT;
    if (request_.saveTo.empty()) return false;
    // What came of a file cut off on its way is handed back to go on from, with what came before when nothing more
    // did; a failed status brought none of it.
    const bool cutOff = response_.isError && !response_.tooLarge;
    if (cutOff && !begun_) {
      response_.body = std::move(request_.partial);
    } else if (!response_.ok() && !(cutOff && (status == kWhole || status == kPart))) {
      response_.body.clear();
    }
    return response_.ok();
  }

  /// Writes the reply beside its file and puts it in its place. Touches nothing that the game's thread uses.
  void keep() {
    try {
      write();
    } catch (const std::bad_alloc&) {
      response_.isError = response_.unsaved = true;
    }
    response_.body.clear();
  }

  void report() {
    if (onDone_) onDone_(response_);
  }

 private:
  void write() {
    const std::string partial = request_.saveTo + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "wb");
    if (!file) {
      std::error_code ignored;
      std::filesystem::create_directories(std::filesystem::path(request_.saveTo).parent_path(), ignored);
      file = std::fopen(partial.c_str(), "wb");
    }
    bool kept = file && std::fwrite(response_.body.data(), 1, response_.body.size(), file) == response_.body.size();
    kept = file && std::fclose(file) == 0 && kept && std::rename(partial.c_str(), request_.saveTo.c_str()) == 0;
    if (!kept) std::remove(partial.c_str());
    response_.isError = response_.unsaved = !kept;
  }

  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }

  static size_t receive(char* data, size_t, size_t size, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    if (!std::exchange(self.begun_, true) && !self.startBody()) return 0;
    const size_t most = self.request_.maxBytes > 0 ? std::min(self.request_.maxBytes, kMaxBodyBytes) : kMaxBodyBytes;
    if (self.response_.body.size() + size > most) {
      self.response_.tooLarge = true;
      return 0;
    }
    // Nothing may be thrown through curl. A reply that there is no memory for would want as much again.
    try {
      self.response_.body.append(data, size);
    } catch (const std::bad_alloc&) {
      self.response_.tooLarge = true;
      std::string().swap(self.response_.body);
      return 0;
    }
    return size;
  }

  /// A file whose rest was asked for starts with what came before, when the server sends that rest. Whether the body
  /// may go on: a range other than the one asked for, or a whole file that says it is a part, would be taken wrong.
  bool startBody() {
    if (request_.partial.empty()) return true;
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_header* range = nullptr;
    const bool ranged = curl_easy_header(handle(), "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK;
    if (status == kWhole) return !ranged;
    if (status != kPart) return true;  // a refusal, which is no part of the file
    if (!ranged || !std::string_view(range->value).starts_with(fmt::format("bytes {}-", request_.partial.size())))
      return false;
    response_.body = std::move(request_.partial);
    return true;
  }

  /// Ends a transfer that is too slow for the link, or past its total or its request's.
  static int onProgress(void* context, curl_off_t, curl_off_t arrived, curl_off_t, curl_off_t) {
    auto& self = *static_cast<Transfer*>(context);
    const auto now = std::chrono::steady_clock::now();
    return self.keepsItsShare(now, arrived) && self.isWithinItsTotal(now, arrived) ? 0 : 1;
  }

  /// The floor is shared by the transfers on the link at the time: each of ten over a slow link brings a tenth of it,
  /// and only one that stays below its share for the floor's seconds, since it last kept it, is too slow.
  bool keepsItsShare(std::chrono::steady_clock::time_point now, curl_off_t arrived) {
    const double share = static_cast<double>(std::max(floor_.bytesPerSecond, 1L)) /
                         static_cast<double>(std::max<size_t>(link_.transfers, 1));
    const std::chrono::duration<double> behind = now - onPaceSince_;
    if (static_cast<double>(arrived - onPaceBytes_) >= share * behind.count()) {
      onPaceSince_ = now;
      onPaceBytes_ = arrived;
      return true;
    }
    return behind.count() < static_cast<double>(std::max(floor_.seconds, 1L));
  }

  /// A reply kept in memory has a total that grows with what has arrived; a request sent again, one for all its
  /// attempts.
  bool isWithinItsTotal(std::chrono::steady_clock::time_point now, curl_off_t arrived) const {
    using Seconds = std::chrono::duration<double>;
    const RateFloor& floor = floor_;
    if (request_.firstSent && Seconds(now - *request_.firstSent).count() > floor.longestRequestSeconds) return false;
    if (!request_.saveTo.empty()) return true;
    const double earned =
        static_cast<double>(arrived) / static_cast<double>(std::max(floor.wholeReplyBytesPerSecond, 1L));
    const double allowed = std::min(std::max(static_cast<double>(floor.wholeReplySeconds), earned),
                                    static_cast<double>(std::max(floor.longestReplySeconds, floor.wholeReplySeconds)));
    return Seconds(now - started_).count() <= allowed;
  }

  /// When a kept connection dies, curl would send the request again, though the server may have acted on it.
  static int refuseResend(void* context, char*, char*, int, int) {
    auto& self = *static_cast<Transfer*>(context);
    long redirects = 0;
    curl_easy_getinfo(self.handle(), CURLINFO_REDIRECT_COUNT, &redirects);
    return self.sends_++ > redirects ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
  }

  static constexpr long kWhole = 200, kPart = 206;

  HttpRequest request_;
  RateFloor floor_;
  const Link& link_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point onPaceSince_ = started_;
  curl_off_t onPaceBytes_ = 0;
  bool begun_ = false;  ///< The first bytes of the body have come.
  std::function<void(const HttpResponse&)> onDone_;
  HttpResponse response_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  long sends_ = 0;
};

/// Writes the downloads to their files on a thread of its own, so that the disk does not hold up the game's thread,
/// and wakes the client when one is done.
class FileKeeper {
 public:
  explicit FileKeeper(CURLM* multi) : multi_(multi), thread_([this] { work(); }) {}

  ~FileKeeper() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void keep(std::unique_ptr<Transfer> transfer) {
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(transfer));
      ++count_;
    }
    changed_.notify_all();
  }

  /// Those that are in their files, or could not be.
  std::vector<std::unique_ptr<Transfer>> kept() {
    const std::lock_guard lock(mutex_);
    count_ -= kept_.size();
    return std::exchange(kept_, {});
  }

  size_t count() const {
    const std::lock_guard lock(mutex_);
    return count_;
  }

 private:
  void work() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (stopping_) return;
      std::unique_ptr<Transfer> transfer = std::move(waiting_.front());
      waiting_.pop_front();
      lock.unlock();
      transfer->keep();
      lock.lock();
      kept_.push_back(std::move(transfer));
      curl_multi_wakeup(multi_);
    }
  }

  CURLM* multi_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<Transfer>> waiting_;
  std::vector<std::unique_ptr<Transfer>> kept_;
  size_t count_ = 0;  ///< Waiting, being written, or written and not yet reported.
  bool stopping_ = false;
  std::thread thread_;
};

class CurlClient : public Http {
 public:
  explicit CurlClient(RateFloor floor) : floor_(floor) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    keeper_ = std::make_unique<FileKeeper>(multi_);
  }

  ~CurlClient() override {
    keeper_.reset();
    for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_, handle);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    auto transfer = std::make_unique<Transfer>(std::move(request), floor_, link_, std::move(onDone));
    CURL* handle = transfer->handle();
    transfers_[handle] = std::move(transfer);
    link_.transfers = transfers_.size();
    curl_multi_add_handle(multi_, handle);
  }

  void poll(int waitMs) override {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(waitMs);
    while (pending() > 0 && !completeEnded()) {
      const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
      if (left <= 0) return;
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left), nullptr);
    }
  }

  int pending() const override { return static_cast<int>(transfers_.size() + keeper_->count()); }

 private:
  /// Runs the completions of what has ended, and starts what they sent in its place.
  bool completeEnded() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    std::vector<std::unique_ptr<Transfer>> ended = keeper_->kept();
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      const CURLcode result = message->data.result;
      auto entry = transfers_.extract(message->easy_handle);
      link_.transfers = transfers_.size();
      curl_multi_remove_handle(multi_, entry.key());
      if (entry.mapped()->finish(result)) {
        keeper_->keep(std::move(entry.mapped()));
      } else {
        ended.push_back(std::move(entry.mapped()));
      }
    }
    for (const auto& transfer : ended) transfer->report();
    if (!ended.empty()) curl_multi_perform(multi_, &count);
    return !ended.empty();
  }

  RateFloor floor_;
  Link link_;
  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
  std::unique_ptr<FileKeeper> keeper_;
};

}  // namespace

std::unique_ptr<Http> makeHttpClient(RateFloor floor) { return std::make_unique<CurlClient>(floor); }

}  // namespace tulvex
