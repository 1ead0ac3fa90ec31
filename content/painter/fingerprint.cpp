/*
 * Boils a recipe down to one number that changes with its name, its code or its inputs. `of`
 * starts from a set of files, `collect` widens it by following the uses that `read` finds in each
 * one, and the hashes are then chained in path order, so the same files give the same result. What
 * `read` learns stays in `sources_` for the life of the object, so a later edit to a file goes
 * unnoticed.
 */
#include "painter/fingerprint.h"

#include <sstream>

#include "kit/random.h"

namespace tulvex::art {
namespace fs = std::filesystem;

std::set<fs::path> filesBelow(const fs::path& folder) {
  std::set<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.insert(entry.path());
  }
  return files;
}

const Fingerprints::Source& Fingerprints::read(const fs::path& file) {
  if (const auto known = sources_.find(file); known != sources_.end()) return known->second;
  const std::string bytes = readFile(file);
  // The path inside the project seeds the hash, so renaming a file counts as a change while moving
  // the whole project does not.
  Source source{hashOf(bytes, hashOf(file.lexically_relative(project_).string()))};
  if (file.extension() == ".h") {
    // A header is implemented by the .cpp of its name, and by any "<name>_*.cpp" beside it.
    const std::string stem = file.stem().string();
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
      const std::string name = entry.path().filename().string();
      if (name == stem + ".cpp" || (name.starts_with(stem + "_") && name.ends_with(".cpp")))
        source.uses.push_back(entry);
    }
  }
  constexpr std::string_view kInclude = "#include \"";
  std::istringstream lines(bytes);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with(kInclude)) continue;
    const std::string name = line.substr(kInclude.size(), line.find('"', kInclude.size()) - kInclude.size());
    for (const fs::path& root : {project_ / "content", file.parent_path()}) {
      // Both candidates are noted without a check; `collect` drops the one that is no file.
      source.uses.push_back((root / name).lexically_normal());
    }
  }
  // References into a std::map survive later inserts, which lets `collect` recurse while it walks
  // `uses`.
  return sources_[file] = std::move(source);
}

void Fingerprints::collect(const fs::path& file, std::set<fs::path>& found) {
  // Inserting before recursing ends the circle of a header and its .cpp that name each other.
  if (!fs::is_regular_file(file) || !found.insert(file).second) return;
  for (const fs::path& used : read(file).uses) collect(used, found);
}

std::string Fingerprints::of(const Recipe& recipe) {
  std::set<fs::path> files = filesBelow(project_ / "content/own");
  collect(project_ / "content" / recipe.file, files);
  for (const std::string& source : recipe.sources) {
    collect(project_ / source, files);
    for (const fs::path& file : filesBelow(project_ / source)) collect(file, files);
  }
  std::uint64_t hash = hashOf(recipe.name);
  for (const fs::path& file : files) hash = hashOf(std::to_string(read(file).hash), hash);
  return std::to_string(hash);
}

}  // namespace tulvex::art
