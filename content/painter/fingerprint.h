#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/recipe.h"

namespace tulvex::art {

/// Every file below `folder` but the hidden ones, in order.
std::set<std::filesystem::path> filesBelow(const std::filesystem::path& folder);

/// Hashes everything that a recipe's output depends on.
class Fingerprints {
 public:
  explicit Fingerprints(std::filesystem::path project) : project_(std::move(project)) {}

  std::string of(const Recipe& recipe);

 private:
  /// A file's hash, and the files whose code it uses.
  struct Source {
    std::uint64_t hash;
    std::vector<std::filesystem::path> uses;
  };

  const Source& read(const std::filesystem::path& file);
  void collect(const std::filesystem::path& file, std::set<std::filesystem::path>& found);

  std::filesystem::path project_;
  std::map<std::filesystem::path, Source> sources_;
};

}  // namespace tulvex::art
