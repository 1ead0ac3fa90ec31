#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tulvex {

struct HttpRequest {
  std::string url;
  std::optional<std::string> body;   ///< With a body it is a POST.
  std::vector<std::string> headers;  ///< Each as "Name: value".
  /// Stores the reply in this file instead of `HttpResponse::body`. It is written beside and renamed, and only when
  /// it came whole and with a status of success.
  std::string saveTo;
  bool followRedirects = true;
  /// The largest reply taken, when smaller than the client's own cap. A compressed reply counts as it unpacks.
  size_t maxBytes = 0;
  /// With `saveTo`: the first bytes of the file, from an attempt that was cut off (`HttpResponse::body`). Only the
  /// rest is asked for; a server that sends the whole file again is taken at its word.
  std::string partial;
  /// When the first attempt of this request was sent, if it is sent again: all its attempts together end within
  /// `RateFloor::longestRequestSeconds` of it.
  std::optional<std::chrono::steady_clock::time_point> firstSent;
};

struct HttpResponse {
  bool isError = false;   ///< No whole reply arrived, or it could not be saved.
  bool unsaved = false;   ///< It arrived whole and with success, but could not be written where it was to go.
  bool tooLarge = false;  ///< Cut off at the size that the client takes at most: asking again would bring the same.
  /// Cut off for keeping too slow a pace, or past the total of the reply or of its request: asked again at once, it
  /// would be as slow.
  bool tooSlow = false;
  int status = 0;
  /// Of a file that was cut off on its way (`HttpRequest::saveTo`), what came of it from its start, to go on from.
  std::string body;
  std::string location;  ///< Of a redirect that was not followed, as the server wrote it.

  bool ok() const { return !isError && status >= 200 && status < 300; }
};

/// The slowest that a reply may come. The floor is the link's: the transfers under way at once share
/// `bytesPerSecond`, and one that stays below its share for `seconds` on end, waiting for the first byte included, has
/// failed; so a slow link keeps all of them going while a trickle is cut off. So has a reply kept in memory (a
/// command's, a page's, a list's) that is not whole after `wholeReplySeconds`, unless it has come at
/// `wholeReplyBytesPerSecond` on average since it was sent, as a large reply over a slow link does and a trickle does
/// not; and after `longestReplySeconds` in any case. A file, which can be large, has the floor alone. The attempts of
/// a request sent again (`HttpRequest::firstSent`) end within `longestRequestSeconds` together.
struct RateFloor {
  long bytesPerSecond = 256;
  long seconds = 20;
  long wholeReplySeconds = 60;
  long wholeReplyBytesPerSecond = 2048;
  long longestReplySeconds = 180;
  long longestRequestSeconds = 180;
};

/// An HTTP client that never blocks the frame. It speaks only http and https, and resends nothing by itself.
class Http {
 public:
  virtual ~Http() = default;

  /// Starts at once; `onDone` runs later, from `poll`.
  virtual void send(HttpRequest request, std::function<void(const HttpResponse&)> onDone) = 0;
  /// Runs the completions of the requests that have ended, waiting at most that long for the first. A request sent
  /// from a completion is under way before it returns.
  virtual void poll(int waitMs = 0) = 0;
  virtual int pending() const = 0;
};

std::unique_ptr<Http> makeHttpClient(RateFloor floor = {});

}  // namespace tulvex
