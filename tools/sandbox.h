#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace tulvex::dev {
class DevServer;
}

namespace tulvex::tools {

struct SandboxOptions {
  bool veteran = false;
  std::string home;    ///< Empty is a fresh folder that goes with the sandbox.
  std::string server;  ///< HOST:PORT of a server to use instead of starting one.
  std::string trace;
};

/// What scripted clients play in: a home folder, a development server and the virtual clock that all of them follow.
class Sandbox {
 public:
  explicit Sandbox(SandboxOptions options = {});
  ~Sandbox();

  const std::string& home() const { return options_.home; }
  bool isVeteran() const { return options_.veteran; }
  const std::string& host() const { return host_; }
  /// Include "devserver/dev_server.h" to use it.
  dev::DevServer& server() { return *server_; }
  /// False when the sandbox uses a server that it did not start.
  bool hasServer() const { return server_ != nullptr; }

  /// UNIX seconds.
  int64_t now() const { return microseconds_ / 1'000'000; }
  void advance(double ms) { microseconds_ += static_cast<int64_t>(ms * 1000 + 0.5); }

 private:
  SandboxOptions options_;
  bool temporary_;
  std::string host_;
  std::atomic<int64_t> microseconds_;
  std::unique_ptr<dev::DevServer> server_;
};

}  // namespace tulvex::tools
