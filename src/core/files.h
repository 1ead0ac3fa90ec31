#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tulvex {

/// Whether a name stays inside the folder it is taken in: not empty, not absolute, and without "..".
bool isConfined(std::string_view name);
/// Whether the client writes that documents file for itself (the device id, the chosen server, the sound switches,
/// the download's bookkeeping and the like), so that nothing downloaded may take its place. `Files::dataSaveSys`
/// writes no other name, so a new one must be added to the list before it can be written at all.
bool isOwnDocument(std::string_view name);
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

  /// Replaces a documents file whole: after a crash it has its old or its new content. False when it was not written,
  /// and for a name that is not the client's own (`isOwnDocument`).
  bool dataSaveSys(std::string_view name, std::string_view text) const;
  /// A missing file reads as absent and is created empty.
  std::optional<std::string> dataLoadSys(std::string_view name) const;
  std::optional<std::string> loadResource(std::string_view name) const;

  /// The rows of a downloaded table, up to the first line without a first field. Absent when there is no file, and for
  /// one that would take far more memory than any real table.
  std::optional<std::vector<CsvRow>> csv_to_keyedArray(CsvTable kind) const;

 private:
  std::string documents_;
  std::vector<std::string> resources_;
};

/// Replaces a file whole, as `Files::dataSaveSys` does, whatever its name. Precious files are kept from others' eyes
/// and on the disk before this returns.
bool saveWhole(const std::string& path, std::string_view text, bool precious = false);

/// Cuts a text at LF, CR and CR LF.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace tulvex
