#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/account.h"
#include "places.h"

namespace tulvex::dev {

class World;

struct ServerOptions {
  std::filesystem::path home;  // the folder that keeps the state; empty keeps it in memory
  std::filesystem::path content = places::content();
  int port = 0;                  // 0 takes any free one
  bool veteran = false;          // every account registered here starts as a veteran
  std::filesystem::path trace;   // gets "endpoint<TAB>query" for each request
  std::function<int64_t()> now;  // UNIX seconds, called on the server's threads; empty is the real time
  uint64_t seed = 1;
};

/// A request as it arrived.
struct Exchange {
  std::string endpoint;  // "home.php"; for a GET the first part of the path: "token", "file" or "pages"
  std::string query;     // decoded: the query text, the SQL text, or a GET's path with its parameters
  std::string body;      // the bytes sent
  std::map<std::string, std::string> headers;
};

/// A slow link that the replies trickled over it share, as the transfers of a phone share its connection: each piece
/// waits for its turn.
class Link {
 public:
  explicit Link(int bytesPerSecond) : bytesPerSecond_(std::max(bytesPerSecond, 1)) {}
  int bytesPerSecond() const { return bytesPerSecond_; }
  /// Returns once `bytes` more have passed, after all that went before them.
  void pass(size_t bytes);

 private:
  const int bytesPerSecond_;
  std::mutex mutex_;
  std::chrono::steady_clock::time_point idle_;  ///< When what is under way will have passed.
};

/// What a test wants done with a request.
struct Interception {
  enum Action {
    Pass,
    DropBefore,  // close the connection without running the handler
    DropAfter,   // run the handler and keep its changes, then close the connection
    CutShort,    // the same, after half of the reply
    Answer,      // send `status` and `body` without running the handler
    Trickle,     // run the handler and keep its changes, then send the reply at `bytesPerSecond`, or over `link`
  };
  Action action = Pass;
  int status = 200;
  std::string body;
  int bytesPerSecond = 1;
  std::shared_ptr<Link> link;  // shared with other replies, in place of a rate of its own
};
using Interceptor = std::function<Interception(const Exchange&)>;

/// The development server. It listens on loopback from construction to destruction, on threads of its own, and
/// answers one request at a time. Its methods may be called from any thread.
class DevServer {
 public:
  /// Throws when the port or the home folder cannot be had.
  explicit DevServer(ServerOptions options);
  ~DevServer();

  int port() const;
  /// "127.0.0.1:PORT"
  std::string host() const;

  /// Shows every later request to `interceptor` first, never two at once; an empty one ends that.
  void intercept(Interceptor interceptor);

  /// A copy of an account as it stands now.
  std::optional<Account> account(AccountId id);
  std::optional<Account> accountOfDevice(const std::string& device);

  /// Reads or changes anything in the world, as one transaction.
  void edit(const std::function<void(World&)>& change);
  void editAccount(AccountId id, const std::function<void(Account&)>& change);

  /// Whether the server answers any command posted to that endpoint file ("gacha.php").
  bool answersAt(const std::string& endpoint) const;

  /// Registers a device without a request.
  AccountId addPlayer(const std::string& device);
  /// Answers a query text as if `device` had posted it to `endpoint`, without a socket, with that Idempotency-Key.
  std::string ask(const std::string& endpoint, const std::string& query, const std::string& device,
                  const std::string& requestId = "");
  /// How many times the commands of each request id were acted on, since the server started. A command that changes
  /// an account is acted on once for its id: a repeat gets the first reply again.
  std::map<std::string, int> actions();

  /// Overrides a field of the app record, such as "openGoogle" = "0" for maintenance.
  void setAppField(const std::string& name, const std::string& value);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tulvex::dev
