#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "kit/canvas.h"
#include "kit/sound.h"

namespace tulvex::art {

/// Resources ship with the client; served files are what it downloads.
enum class Shelf { Resources, Served };

/// Served for "image/document/", "sound/", "bgm/" (but the title music), databases and CSV tables; else Resources.
Shelf shelfOf(std::string_view path);

/// Calls `work` with 0 to `count` - 1 on all cores, and rethrows the first failure.
void inParallel(int count, const std::function<void(int)>& work);

std::string readFile(const std::filesystem::path& file);

/// Where a recipe puts what it makes. Paths are those the client asks for. Safe to use from `inParallel`.
class Studio {
 public:
  Studio(std::filesystem::path project, std::filesystem::path output);

  /// Paints at once, so `paint` may capture by reference.
  void picture(const std::string& path, int width, int height, const std::function<void(Canvas&)>& paint);
  void picture(const std::string& path, const Canvas& canvas) { file(path, canvas.png()); }
  void sound(const std::string& path, const Sound& sound) { file(path, sound.wav()); }
  void file(const std::string& path, std::string_view bytes) { file(shelfOf(path), path, bytes); }
  void file(Shelf shelf, const std::string& path, std::string_view bytes);
  /// For a file that a library writes itself, such as a database: returns where to create it.
  std::filesystem::path reserve(Shelf shelf, const std::string& path);

  /// The project's root, for reading the sources that the recipe declares.
  const std::filesystem::path& project() const { return project_; }
  /// Everything made so far, relative to the output folder.
  const std::set<std::string>& made() const { return made_; }

 private:
  std::filesystem::path project_, output_;
  std::mutex mutex_;
  std::set<std::string> made_;
};

/// Makes a group of files. Defining one in a file below content/recipes/ registers it:
///
///     const Recipe kShop([](Studio& studio) { ... });
///
/// It runs again when its file, a header that it includes (or that header's .cpp) or one of `sources` changes.
struct Recipe {
  /// `sources` are further files or folders that it reads, relative to the project's root.
  explicit Recipe(void (*make)(Studio&), std::vector<std::string> sources = {},
                  std::source_location where = std::source_location::current());

  static const std::vector<const Recipe*>& all();

  void (*make)(Studio&);
  std::vector<std::string> sources;
  /// Relative to content/.
  std::string file;
  /// The file, numbered where it holds several recipes.
  std::string name;
};

}  // namespace tulvex::art
