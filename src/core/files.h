#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tulvex {

/// Whether a name stays inside the folder it is taken in: not empty, not absolute, and without "..".
bool isConfined(std::string_view name);
std::optional<std::string> readFile(const std::string& path);

using CsvRow = std::map<std::string, std::string>;
enum class CsvTable { herolv, teamlv, skillcost };

/// The app's two places: the documents directory, which it writes, and the resources it ships with. No name reaches
/// outside them.
class Files {
 public:
  /// The resource folders are searched in order.
  Files(std::string documents, std::vector<std::string> resources);

  /// Where the file is or would be; "" for a name that is not confined.
  std::string documentPath(std::string_view name) const;
  /// "" when no resource folder has it.
  std::string resourcePath(std::string_view name) const;
  /// Downloaded art is among the documents, other pictures among the resources; `like` decides which for `name`.
  std::string picturePath(std::string_view name) const { return picturePath(name, name); }
  std::string picturePath(std::string_view name, std::string_view like) const;

  /// Replaces a documents file whole: after a crash it has its old or its new content. False when it was not written.
  bool dataSaveSys(std::string_view name, std::string_view text) const;
  /// A missing file reads as absent and is created empty.
  std::optional<std::string> dataLoadSys(std::string_view name) const;
  std::optional<std::string> loadResource(std::string_view name) const;

  /// The rows of a downloaded table, up to the first line without a first field. Absent when there is no file.
  std::optional<std::vector<CsvRow>> csv_to_keyedArray(CsvTable kind) const;

 private:
  std::string documents_;
  std::vector<std::string> resources_;
};

/// Cuts a text at LF, CR and CR LF.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace tulvex
