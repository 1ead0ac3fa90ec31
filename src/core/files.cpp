#include "core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/text.h"
#include "platform/log.h"

namespace tulvex {
namespace {

namespace fs = std::filesystem;

/// The device id and the unreported purchases: they cannot be fetched again, and are nobody else's business.
bool isPrecious(std::string_view name) { return name.starts_with("uuid") || name == "idata"; }

/// A documents file that the client writes, or with `family` every name that starts so.
struct OwnDocument {
  std::string_view name;
  bool family = false;
};

constexpr OwnDocument kOwnDocuments[] = {
    {"uuid", true},             // the device id, and the one a transfer brings
    {"idata"},                  // unreported purchases
    {"loginServer"},            // the chosen server
    {"notification"},           // the reminders' switches
    {"seVol"},                  // the sound switches
    {"bgmVol"},                 //
    {"loadfilesTime", true},    // the download's bookkeeping
    {"loadfilesCheck", true},   //
    {"lastChap"},               // the campaign map's last chapter
    {"lastRaid"},               // the last count of skip tickets
    {"dragonSoulNum"},          // the dragon souls' slots seen open
    {"msg_", true},             // messages shown once
    {"paymentCheck", true},     // older purchase confirmations
    {"lock"},                   // older routines' own files
    {"friend_alerts"},          //
    {"db_updateTime"},          // the developer screens' table check
};

/// What a table may take in memory, each cell counted with its column's name, its text and a share for the row's own
/// keeping. Each row repeats the names of the columns, so a file of long names and empty rows would otherwise take
/// hundreds of times its size; the real tables take a few kilobytes.
constexpr size_t kMaxTableBytes = size_t{16} << 20;
constexpr size_t kCellCost = 64;

/// What a write leaves beside a file while it runs.
constexpr std::string_view kBeside = ".new";

bool writeAll(int file, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(file, text.data(), text.size());
    if (written <= 0) return false;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

void syncFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

std::optional<std::string> withUnixLines(const std::optional<std::string>& text) {
  return text ? std::optional(replaceAll(*text, "\r\n", "\n")) : std::nullopt;
}

const char* fileOf(CsvTable kind) {
  switch (kind) {
    case CsvTable::herolv: return "csv/heroexptable";
    case CsvTable::teamlv: return "csv/lvexptable";
    case CsvTable::skillcost: return "csv/skillcosttable";
  }
  return "";
}

}  // namespace

bool isOwnDocument(std::string_view name) {
  if (name.ends_with(kBeside)) name.remove_suffix(kBeside.size());
  return std::ranges::any_of(kOwnDocuments, [name](const OwnDocument& own) {
    return own.family ? name.starts_with(own.name) : name == own.name;
  });
}

bool isConfined(std::string_view name) {
  return !name.empty() && name.front() != '/' && !contains(name, "..") && name.find('\0') == std::string_view::npos;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> splitLines(std::string_view text) {
  return split(replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n"), "\n");
}

Files::Files(std::string documents, std::vector<std::string> resources)
    : documents_(std::move(documents)), resources_(std::move(resources)) {
  std::error_code ignored;  // Each write reports for itself.
  fs::create_directories(documents_, ignored);
}

std::string Files::documentPath(std::string_view name) const {
  return isConfined(name) ? documents_ + "/" + std::string(name) : "";
}

std::string Files::resourcePath(std::string_view name) const {
  if (!isConfined(name)) return "";
  for (const std::string& folder : resources_) {
    std::string path = folder + "/" + std::string(name);
    if (access(path.c_str(), R_OK) == 0) return path;
  }
  return "";
}

std::string Files::picturePath(std::string_view name, std::string_view like) const {
  return contains(like, "image/document/") ? documentPath(name) : resourcePath(name);
}

bool saveWhole(const std::string& path, std::string_view text, bool precious) {
  const std::string beside = path + std::string(kBeside);
  unlink(beside.c_str());
  const int file = open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, precious ? 0600 : 0644);
  if (file < 0) return false;
  const bool written = writeAll(file, text) && (!precious || fsync(file) == 0);
  if (close(file) != 0 || !written || rename(beside.c_str(), path.c_str()) != 0) {
    unlink(beside.c_str());
    return false;
  }
  if (precious) syncFolder(fs::path(path).parent_path());
  return true;
}

bool Files::dataSaveSys(std::string_view name, std::string_view text) const {
  const std::string path = documentPath(name);
  if (path.empty()) return false;
  if (!isOwnDocument(name)) {
    logLine("Not written: \"" + std::string(name) + "\" is not among the client's own documents files.");
    return false;
  }
  return saveWhole(path, text, isPrecious(name));
}

std::optional<std::string> Files::dataLoadSys(std::string_view name) const {
  const std::string path = documentPath(name);
  const auto text = readFile(path);
  // A file that is there but cannot be read is left alone.
  if (!text && access(path.c_str(), F_OK) != 0 && !path.empty()) saveWhole(path, "", isPrecious(name));
  return withUnixLines(text);
}

std::optional<std::string> Files::loadResource(std::string_view name) const {
  return withUnixLines(readFile(resourcePath(name)));
}

std::optional<std::vector<CsvRow>> Files::csv_to_keyedArray(CsvTable kind) const {
  const auto text = dataLoadSys(fileOf(kind));
  if (!text) return {};
  const auto lines = splitLines(*text);
  const auto columns = split(lines.front(), ",");
  std::vector<CsvRow> rows;
  size_t taken = 0;
  for (size_t line = 1; line < lines.size(); ++line) {
    const auto fields = split(lines[line], ",");
    if (fields.front().empty()) break;
    CsvRow& row = rows.emplace_back();
    for (size_t i = 0; i < fields.size() && i < columns.size(); ++i) {
      taken += columns[i].size() + fields[i].size() + kCellCost;
      if (taken > kMaxTableBytes) {
        logLine(std::string("The table ") + fileOf(kind) + " is refused: it would take more than its bound in memory.");
        return {};
      }
      row[columns[i]] = fields[i];
    }
  }
  return rows;
}

}  // namespace tulvex
