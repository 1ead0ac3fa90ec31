// tulvex-paint PROJECT OUTPUT: brings the content in OUTPUT up to date with the recipes.
#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "kit/recipe.h"
#include "painter/fingerprint.h"

namespace tulvex::art {
namespace {
namespace fs = std::filesystem;

/// What a recipe made when it last ran, and from which sources.
struct Stamp {
  std::string fingerprint;
  // Paths relative to the output folder.
  std::set<std::string> files;
};

/// Runs the stale recipes and tidies the output folder.
class Painter {
 public:
  Painter(fs::path project, fs::path output) : project_(std::move(project)), output_(std::move(output)) {}

  // The order matters: the recipes run first, then their files are claimed, and what nobody
  // claimed is deleted last. A clash throws before anything is tidied away.
  void run() {
    const std::vector<const Recipe*> stale = findStale();
    inParallel(static_cast<int>(stale.size()), [&](int index) { make(*stale[index]); });
    std::set<fs::path> wanted = claimedFiles();
    // Comes after the recipes, because the place of an own file can depend on what they put in
    // "served".
    wanted.merge(copyOwnFiles());
    // `filesBelow` returns a finished set, so deleting inside the loop does not disturb it. Hidden
    // files are not in it and stay.
    for (const fs::path& file : filesBelow(output_)) {
      if (!wanted.contains(file)) fs::remove(file);
    }
    if (!stale.empty()) fmt::print("Ran {} of {} recipes\n", stale.size(), stamps_.size());
  }

 private:
  fs::path stampFile(const Recipe& recipe) const { return output_ / "stamps" / (recipe.name + ".stamp"); }

  Stamp readStamp(const Recipe& recipe) const {
    Stamp stamp;
    std::ifstream in(stampFile(recipe));
    // Without a stamp file the fingerprint stays empty, which equals no hash, so the recipe counts
    // as stale.
    std::getline(in, stamp.fingerprint);
    for (std::string line; std::getline(in, line);) stamp.files.insert(line);
    return stamp;
  }

  std::vector<const Recipe*> findStale() {
    Fingerprints fingerprints(project_);
    std::vector<const Recipe*> stale;
    for (const Recipe* recipe : Recipe::all()) {
      // A reference into the map: the fingerprint set at the end of this turn is the one that
      // `make` writes out. Each recipe gets its entry here, so the parallel `make` calls only look
      // entries up and never insert.
      Stamp& stamp = stamps_[recipe] = readStamp(*recipe);
      const std::string current = fingerprints.of(*recipe);
      // A deleted output makes its recipe stale even when the fingerprint still matches.
      const bool whole = std::ranges::all_of(stamp.files, [&](const auto& file) { return fs::exists(output_ / file); });
      if (stamp.fingerprint != current || !whole) stale.push_back(recipe);
      stamp.fingerprint = current;
    }
    return stale;
  }

  void make(const Recipe& recipe) {
    const fs::path file = stampFile(recipe);
    fs::create_directories(file.parent_path());
    // The old stamp goes first and the new one is written only after success, so a recipe that
    // throws runs again next time.
    fs::remove(file);
    Studio studio(project_, output_);
    try {
      recipe.make(studio);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", recipe.name, error.what()));
    }
    Stamp& stamp = stamps_.at(&recipe);
    stamp.files = studio.made();
    std::ofstream out(file);
    out << stamp.fingerprint << '\n';
    for (const std::string& made : stamp.files) out << made << '\n';
  }

  std::set<fs::path> claimedFiles() const {
    std::map<std::string, const Recipe*> makers;
    std::set<fs::path> files;
    std::string clashes;
    for (const Recipe* recipe : Recipe::all()) {
      // Stamps are claimed too, or the tidying would delete them and every recipe would be stale
      // on the next run.
      files.insert(stampFile(*recipe));
      for (const std::string& file : stamps_.at(recipe).files) {
        files.insert(output_ / file);
        // `emplace` keeps the first maker, so with a third recipe for the same file both messages
        // name the first.
        if (const auto [maker, first] = makers.emplace(file, recipe); !first) {
          clashes += fmt::format("error: {} is made by both {} and {}\n", file, maker->second->name, recipe->name);
          fs::remove(output_ / file);  // so that the recipe that keeps it makes it again
        }
      }
    }
    if (!clashes.empty()) throw std::runtime_error("recipes overlap\n" + clashes);
    return files;
  }

  std::set<fs::path> copyOwnFiles() const {
    const fs::path own = project_ / "content/own";
    std::set<fs::path> copies;
    for (const fs::path& file : filesBelow(own)) {
      const std::string path = file.lexically_relative(own).string();
      const bool served = fs::exists(output_ / "served" / path) || shelfOf(path) == Shelf::Served;
      const fs::path copy = output_ / (served ? "served" : "resources") / path;
      fs::create_directories(copy.parent_path());
      // Equal bytes are not copied again, which leaves the timestamp of the copy alone.
      if (readFile(file) != readFile(copy)) fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
      copies.insert(copy);
    }
    return copies;
  }

  fs::path project_, output_;
  std::map<const Recipe*, Stamp> stamps_;
};

}  // namespace
}  // namespace tulvex::art

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: tulvex-paint PROJECT OUTPUT\n");
    return 2;
  }
  try {
    // `canonical` throws when the project does not exist; the output folder may still be missing.
    // Failures end with 1, wrong usage with 2.
    tulvex::art::Painter(std::filesystem::canonical(argv[1]), argv[2]).run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
