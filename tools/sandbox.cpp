/*
 * Prepares the home folder, the clock and, unless another is named, the development server, and
 * ends them in a fixed order. The server reads the clock through a callback, so the clock is set
 * before the server starts and must outlive it.
 */
#include "tools/sandbox.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "core/text.h"
#include "devserver/dev_server.h"

namespace tulvex::tools {
namespace {

namespace fs = std::filesystem;

/// Every fresh run starts at the same moment, a Monday at 10:00 in Japan.
constexpr int64_t kFirstMorning = 1'799'024'400;

std::string makeFreshFolder() {
  std::string pattern = fs::temp_directory_path() / "tulvex-XXXXXX";
  // mkdtemp writes the name that it made over the X's in the pattern.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder could be made.");
  return pattern;
}

}  // namespace

Sandbox::Sandbox(SandboxOptions options) : options_(std::move(options)), temporary_(options_.home.empty()) {
  if (temporary_) options_.home = makeFreshFolder();
  if (!options_.server.empty()) {
    host_ = options_.server;
    // A server that was not started here does not get the virtual clock, so that clock starts at
    // the real time.
    microseconds_ = int64_t{std::time(nullptr)} * 1'000'000;
    return;
  }
  // A kept home goes on from where its clock stopped.
  microseconds_ = toInteger(readFile(home() + "/clock").value_or("")).value_or(kFirstMorning) * 1'000'000;
  fs::create_directories(home() + "/server");
  server_ = std::make_unique<dev::DevServer>(dev::ServerOptions{
      .home = home() + "/server", .veteran = options_.veteran, .trace = options_.trace, .now = [this] {
        return now();
      }});
  host_ = server_->host();
}

Sandbox::~Sandbox() {
  // The server has its files in the home and reads the clock, so it stops before the folder is
  // removed or the time is saved.
  server_.reset();
  std::error_code ignored;
  if (temporary_) {
    fs::remove_all(home(), ignored);
  } else {
    std::ofstream(home() + "/clock") << now();
  }
}

}  // namespace tulvex::tools
