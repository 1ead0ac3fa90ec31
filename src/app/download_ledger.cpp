#include "app/download_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "app/local_tables.h"
#include "core/files.h"
#include "core/text.h"

namespace tulvex {
namespace {

constexpr std::array kGroups{5, 6, kMusicGroup, 8, kMasterGroup};
constexpr int kFilesPerSave = 10;

std::string stampFile(int group) { return fmt::format("loadfilesTime{}", group); }
std::string marksFile(int group) { return fmt::format("loadfilesCheck{}", group); }

/// As far as the lenient reader makes sense of the text, which may have been cut short.
std::map<int64_t, int64_t> readMarks(std::string_view text) {
  std::map<int64_t, int64_t> marks;
  for (const auto& [id, modified] : Json::parse(text).entries()) {
    if (const auto number = toInteger(id)) marks[*number] = modified.toInt64(0);
  }
  return marks;
}

}  // namespace

bool ListedFile::isAllowed() const {
  if (name.empty() || !isConfined(path())) return false;
  const std::string plain = std::filesystem::path(path()).lexically_normal();
  return !isOwnDocument(plain) && !LocalTables::ownsFile(plain);
}

ListedFile readListedFile(const Json& row) {
  return {row["id"].toInt64(), row["directory"].toText(""), row["name"].toText(), row["type"].toInt(),
          row["modified"].toInt64()};
}

DownloadLedger::DownloadLedger(const Files& files) : files_(files) {
  for (const int group : kGroups) {
    Book& book = books_[group];
    const std::optional<std::string> stamp = files.dataLoadSys(stampFile(group));
    if (!stamp) files.dataSaveSys(stampFile(group), "0");
    book.stamp = book.newest = toInteger(stamp.value_or("")).value_or(0);
    if (group == kMasterGroup) continue;
    book.marks = readMarks(files.dataLoadSys(marksFile(group)).value_or(""));
  }
}

int64_t DownloadLedger::stamp(int group) const { return books_.contains(group) ? books_.at(group).stamp : 0; }

bool DownloadLedger::isCurrent(const ListedFile& file) const {
  if (file.group() == kMasterGroup) return file.modified <= stamp(kMasterGroup);
  if (!books_.contains(file.group())) return false;
  const auto& marks = books_.at(file.group()).marks;
  return marks.contains(file.id) && marks.at(file.id) >= file.modified;
}

void DownloadLedger::markDownloaded(const ListedFile& file) {
  --untilSave_;
  if (file.group() == kMasterGroup || !books_.contains(file.group())) return;
  books_[file.group()].marks[file.id] = file.modified;
  if (untilSave_ > 0) return;
  untilSave_ = kFilesPerSave;
  saveMarks(file.group());
}

void DownloadLedger::noteListed(const ListedFile& file) {
  if (!books_.contains(file.group())) return;
  Book& book = books_[file.group()];
  if (!book.held) book.newest = std::max(book.newest, file.modified);
}

void DownloadLedger::noteSkipped(const ListedFile& file) {
  if (!books_.contains(file.group())) return;
  Book& book = books_[file.group()];
  book.held = true;
  book.newest = book.stamp;
}

void DownloadLedger::saveMarks(int group) const {
  // Written by hand: thousands of marks are saved hundreds of times in a run.
  std::string text = "{";
  for (const auto& [id, modified] : books_.at(group).marks) {
    text.append(text.size() > 1 ? ",\"" : "\"").append(fmt::format_int(id).c_str());
    text.append("\":").append(fmt::format_int(modified).c_str());
  }
  files_.dataSaveSys(marksFile(group), text + "}");
}

void DownloadLedger::saveMarks() const {
  for (const int group : kGroups) {
    if (group != kMasterGroup) saveMarks(group);
  }
}

void DownloadLedger::saveStamps() const {
  for (const auto& [group, book] : books_) {
    if (book.newest > 0) files_.dataSaveSys(stampFile(group), std::to_string(book.newest));
  }
}

void DownloadLedger::reset(const Files& files, int group) {
  files.dataSaveSys(marksFile(group), "");
  files.dataSaveSys(stampFile(group), "0");
}

void DownloadLedger::resetAll(const Files& files) {
  for (const int group : kGroups) reset(files, group);
}

}  // namespace tulvex
