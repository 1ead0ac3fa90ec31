/*
 * Registers recipes and writes what they make. Each `Recipe` adds itself to the registry as it is
 * constructed. Every output of a `Studio` goes through `reserve`, which claims its name under a
 * lock, so that several threads can write at once.
 */
#include "kit/recipe.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

namespace tulvex::art {
namespace fs = std::filesystem;
namespace {

/// Filled before main() starts and constant from then on.
std::vector<const Recipe*>& registry() {
  // Local, so it exists as soon as the first recipe registers, whatever order the source files
  // initialise in.
  static std::vector<const Recipe*> recipes;
  return recipes;
}

}  // namespace

Shelf shelfOf(std::string_view path) {
  if (path == "bgm/M0.wav") return Shelf::Resources;
  const bool served = path.starts_with("image/document/") || path.starts_with("sound/") || path.starts_with("bgm/") ||
                      path.ends_with(".db") || path.ends_with(".sqlite") || path.ends_with(".csv");
  return served ? Shelf::Served : Shelf::Resources;
}

void inParallel(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  std::vector<std::future<void>> workers(std::min<int>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // Each index goes to one worker. A failure ends only its own worker; the others carry on,
      // and the futures wait for them before the exception leaves.
      for (int index = next++; index < count; index = next++) work(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

std::string readFile(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return std::move(bytes).str();
}

Studio::Studio(fs::path project, fs::path output) : project_(std::move(project)), output_(std::move(output)) {}

void Studio::picture(const std::string& path, int width, int height, const std::function<void(Canvas&)>& paint) {
  Canvas canvas(width, height);
  paint(canvas);
  picture(path, canvas);
}

void Studio::file(Shelf shelf, const std::string& path, std::string_view bytes) {
  std::ofstream out(reserve(shelf, path), std::ios::binary);
  // Flushing here brings a late write error to light, which the destructor would swallow.
  if (!out.write(bytes.data(), std::ssize(bytes)).flush()) throw std::runtime_error("cannot write " + path);
}

fs::path Studio::reserve(Shelf shelf, const std::string& path) {
  const std::string shelved = (shelf == Shelf::Served ? "served/" : "resources/") + path;
  {
    const std::lock_guard lock(mutex_);
    if (!made_.insert(shelved).second) throw std::runtime_error(path + " is made twice");
  }
  const fs::path target = output_ / shelved;
  fs::create_directories(target.parent_path());
  // A library that opens the target would otherwise find the file of an earlier run.
  fs::remove(target);
  return target;
}

Recipe::Recipe(void (*make)(Studio&), std::vector<std::string> sources, std::source_location where)
    : make(make), sources(std::move(sources)) {
  const std::string_view path = where.file_name();
  file = path.substr(path.rfind("recipes/"));
  const auto earlier = std::ranges::count(registry(), file, &Recipe::file);
  // A second recipe in recipes/shop.cpp is named recipes/shop.cpp#2, as it counts before adding
  // itself.
  name = earlier ? file + "#" + std::to_string(earlier + 1) : file;
  // Stores the address, so a recipe must stay where it was built.
  registry().push_back(this);
}

const std::vector<const Recipe*>& Recipe::all() { return registry(); }

}  // namespace tulvex::art
