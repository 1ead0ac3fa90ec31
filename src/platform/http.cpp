#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/owned.h"
#include "platform/url.h"

namespace tulvex {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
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

/// One request on its way.
class Transfer {
 public:
  Transfer(HttpRequest request, std::function<void(const HttpResponse&)> onDone)
      : request_(std::move(request)), onDone_(std::move(onDone)) {
    set(CURLOPT_URL, escaped(request_.url).c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, request_.followRedirects ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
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

  ~Transfer() { discardFile(); }

  CURL* handle() const { return easy_.get(); }

  void complete(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    curl_header* location = nullptr;
    if (status / 100 == 3 && curl_easy_header(handle(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK) {
      response_.location = location->value;
    }
    response_.isError = result != CURLE_OK;
    if (!request_.saveTo.empty() && response_.ok()) response_.isError = response_.unsaved = !keepFile();
    discardFile();
    if (onDone_) onDone_(response_);
  }

 private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }

  static size_t receive(char* data, size_t, size_t size, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    if (!self.request_.saveTo.empty()) return self.openFile() ? std::fwrite(data, 1, size, self.file_) : 0;
    if (self.response_.body.size() + size > kMaxBodyBytes) return 0;
    self.response_.body.append(data, size);
    return size;
  }

  /// When a kept connection dies, curl would send the request again, though the server may have acted on it.
  static int refuseResend(void* context, char*, char*, int, int) {
    auto& self = *static_cast<Transfer*>(context);
    long redirects = 0;
    curl_easy_getinfo(self.handle(), CURLINFO_REDIRECT_COUNT, &redirects);
    return self.sends_++ > redirects ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
  }

  std::string partialName() const { return request_.saveTo + ".part"; }

  bool openFile() {
    if (!file_) file_ = std::fopen(partialName().c_str(), "wb");
    if (file_) return true;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(request_.saveTo).parent_path(), ignored);
    file_ = std::fopen(partialName().c_str(), "wb");
    return file_ != nullptr;
  }

  bool keepFile() {
    if (!openFile()) return false;
    const bool written = std::fclose(std::exchange(file_, nullptr)) == 0;
    if (written && std::rename(partialName().c_str(), request_.saveTo.c_str()) == 0) return true;
    std::remove(partialName().c_str());
    return false;
  }

  void discardFile() {
    if (!file_) return;
    std::fclose(std::exchange(file_, nullptr));
    std::remove(partialName().c_str());
  }

  HttpRequest request_;
  std::function<void(const HttpResponse&)> onDone_;
  HttpResponse response_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::FILE* file_ = nullptr;
  long sends_ = 0;
};

class CurlClient : public Http {
 public:
  CurlClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }

  ~CurlClient() override {
    for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_, handle);
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override {
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onDone));
    CURL* handle = transfer->handle();
    transfers_[handle] = std::move(transfer);
    curl_multi_add_handle(multi_, handle);
  }

  void poll(int waitMs) override {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(waitMs);
    while (!transfers_.empty() && !completeEnded()) {
      const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
      if (left <= 0) return;
      curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left), nullptr);
    }
  }

  int pending() const override { return static_cast<int>(transfers_.size()); }

 private:
  /// Runs the completions of what has ended, and starts what they sent in its place.
  bool completeEnded() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> ended;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      const CURLcode result = message->data.result;
      auto entry = transfers_.extract(message->easy_handle);
      curl_multi_remove_handle(multi_, entry.key());
      ended.emplace_back(std::move(entry.mapped()), result);
    }
    for (auto& [transfer, result] : ended) transfer->complete(result);
    if (!ended.empty()) curl_multi_perform(multi_, &count);
    return !ended.empty();
  }

  CURLM* multi_ = nullptr;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace

std::unique_ptr<Http> makeHttpClient() { return std::make_unique<CurlClient>(); }

}  // namespace tulvex
