/*
 * Keeps, group by group, a record of which listed files are already on disk, so that a run fetches
 * only what has changed. The constructor reads the stored stamps and marks; during the run
 * markDownloaded() enters each file that came and passes the mark on to MarksWriter, whose thread
 * saves from time to time. saveMarks() stores whatever the run achieved, while saveStamps()
 * belongs after a complete run only, because a raised stamp lets the next run pass over everything
 * up to it. Files is held by reference and must outlive both the ledger and its writer.
 */
#include "app/download_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "app/local_tables.h"
#include "core/files.h"
#include "core/text.h"

namespace tulvex {
namespace {

constexpr std::array kGroups{5, 6, kMusicGroup, 8, kMasterGroup};
constexpr int kFilesPerSave = 10;
/// Far longer than any the content has, and short enough for every file system and address.
constexpr size_t kLongestPath = 512;

std::string stampFile(int group) { return fmt::format("loadfilesTime{}", group); }
std::string marksFile(int group) { return fmt::format("loadfilesCheck{}", group); }

/// As far as the lenient reader makes sense of the text, which may have been cut short.
std::map<int64_t, int64_t> readMarks(std::string_view text) {
  std::map<int64_t, int64_t> marks;
  for (const auto& [id, modified] : Json::parse(text).entries()) {
    // An id that is not a whole number is dropped. A time that cannot be read counts as 0, so that
    // the file looks out of date and is fetched again.
    if (const auto number = toInteger(id)) marks[*number] = modified.toInt64(0);
  }
  return marks;
}

/// Marks to the text of their documents file. Written by hand: thousands of marks are saved hundreds of times in a run.
std::string marksText(const std::map<int64_t, int64_t>& marks) {
  std::string text = "{";
  for (const auto& [id, modified] : marks) {
    // Before the first mark the text is only the brace, so its length tells whether a comma is
    // due: marks 3 at 1700 and 8 at 1800 give {"3":1700,"8":1800}, and no marks give {}.
    text.append(text.size() > 1 ? ",\"" : "\"").append(fmt::format_int(id).c_str());
    text.append("\":").append(fmt::format_int(modified).c_str());
  }
  return text + "}";
}

}  // namespace

/// Saves the marks along the way from a copy of its own that follows the ledger's, on a thread of its own, so that
/// neither their text nor the disk holds up the game's thread. What it is given is written before it goes.
class MarksWriter {
 public:
  MarksWriter(const Files& files, std::map<int, std::map<int64_t, int64_t>> marks)
      : files_(files), marks_(std::move(marks)), thread_([this] { work(); }) {}

  // The thread leaves only once the queue is empty, so destroying the writer can wait for the
  // disk.
  ~MarksWriter() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  void mark(int group, int64_t id, int64_t modified) { push({group, id, modified}); }
  void save(int group) { push({group, 0, 0, true}); }

  /// Waits until all that was asked is on the disk.
  void flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: steps that the thread has taken out may still be on their way
    // to the disk, which is what writing_ tells.
    changed_.wait(lock, [this] { return asked_.empty() && !writing_; });
  }

 private:
  struct Step {
    int group;
    int64_t id, modified;
    bool save = false;
  };

  void push(Step step) {
    {
      const std::lock_guard lock(mutex_);
      asked_.push_back(step);
    }
    // Wakes all, because the thread and flush() wait on the same condition with different tests.
    changed_.notify_all();
  }

  void work() {
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stopping_ || !asked_.empty(); });
      if (asked_.empty()) return;
      // The whole batch is taken and writing_ raised under one lock, so that flush() cannot slip
      // in between. The lock is then released, so that mark() and save() do not wait for the disk.
      const std::vector<Step> steps = std::exchange(asked_, {});
      writing_ = true;
      lock.unlock();
      std::set<int> saved;  // once each, however often it was asked meanwhile
      for (const Step& step : steps) {
        if (!step.save) marks_[step.group][step.id] = step.modified;
        if (step.save) saved.insert(step.group);
      }
      // By now every mark of the batch is in the copy, so a save may also carry marks that were
      // asked for after it.
      for (const int group : saved) files_.dataSaveSys(marksFile(group), marksText(marks_[group]));
      lock.lock();
      writing_ = false;
      changed_.notify_all();
    }
  }

  const Files& files_;
  std::map<int, std::map<int64_t, int64_t>> marks_;  ///< Only its thread uses them.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Step> asked_;
  bool writing_ = false, stopping_ = false;
  // Declared last, so that the mutex, the queue and the flags exist before the constructor starts
  // the thread.
  std::thread thread_;
};

bool ListedFile::isAllowed() const {
  if (name.empty() || path().size() > kLongestPath || !isConfined(path())) return false;
  // Normalised first, so that a roundabout spelling such as image/./a.png is compared as
  // image/a.png.
  const std::string plain = std::filesystem::path(path()).lexically_normal();
  return !isOwnDocument(plain) && !LocalTables::ownsFile(plain);
}

FileKind ListedFile::kind() const {
  std::string extension = std::filesystem::path(name).extension();
  // The parameter is an unsigned char because std::tolower is undefined for the negative values
  // that bytes outside ASCII can have.
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") return FileKind::Picture;
  if (extension == ".wav" || extension == ".ogg" || extension == ".mp3") return FileKind::Sound;
  return FileKind::Other;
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
    // A stamp that is missing or not a number counts as 0, so that the whole group is listed
    // again.
    book.stamp = book.newest = toInteger(stamp.value_or("")).value_or(0);
    // Masters are judged by their stamp alone and have no marks to read.
    if (group == kMasterGroup) continue;
    book.marks = readMarks(files.dataLoadSys(marksFile(group)).value_or(""));
  }
}

// Defined here, where MarksWriter is a complete type, as the unique_ptr needs in order to delete
// it.
DownloadLedger::DownloadLedger(DownloadLedger&&) noexcept = default;
DownloadLedger::~DownloadLedger() = default;

int64_t DownloadLedger::stamp(int group) const { return books_.contains(group) ? books_.at(group).stamp : 0; }

// A master is current up to its group's stamp: with 500 stored, a file of 500 is and one of 501 is
// not. Other files need a mark of their own that is at least as new. A group without a book has no
// marks, so its files are fetched whenever they are listed.
bool DownloadLedger::isCurrent(const ListedFile& file) const {
  if (file.group() == kMasterGroup) return file.modified <= stamp(kMasterGroup);
  if (!books_.contains(file.group())) return false;
  const auto& marks = books_.at(file.group()).marks;
  return marks.contains(file.id) && marks.at(file.id) >= file.modified;
}

void DownloadLedger::markDownloaded(const ListedFile& file) {
  // The counter starts at 0, so the first file that gets a mark is saved at once, and the next
  // save is due ten files later. A master counts as well but returns before the save, which then
  // falls to the next marked file.
  --untilSave_;
  if (file.group() == kMasterGroup || !books_.contains(file.group())) return;
  books_[file.group()].marks[file.id] = file.modified;
  if (!writer_) {
    // This copy is taken after the new mark has been entered, so the writer needs no mark() for
    // it.
    std::map<int, std::map<int64_t, int64_t>> marks;
    for (const auto& [group, book] : books_) marks[group] = book.marks;
    writer_ = std::make_unique<MarksWriter>(files_, std::move(marks));
  } else {
    writer_->mark(file.group(), file.id, file.modified);
  }
  if (untilSave_ > 0) return;
  untilSave_ = kFilesPerSave;
  writer_->save(file.group());
}

void DownloadLedger::noteListed(const ListedFile& file) {
  if (!books_.contains(file.group())) return;
  Book& book = books_[file.group()];
  // Files listed after a skipped one must not raise the stamp either: if the skipped file is of
  // 150 and the stamp went from 100 to 200, the next list would leave that file out.
  if (!book.held) book.newest = std::max(book.newest, file.modified);
}

void DownloadLedger::noteSkipped(const ListedFile& file) {
  if (!books_.contains(file.group())) return;
  Book& book = books_[file.group()];
  book.held = true;
  book.newest = book.stamp;
}

void DownloadLedger::saveMarks() {
  // The thread must be done first, or its older copy could be written over the text saved below.
  if (writer_) writer_->flush();
  for (const int group : kGroups) {
    if (group != kMasterGroup) files_.dataSaveSys(marksFile(group), marksText(books_.at(group).marks));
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
