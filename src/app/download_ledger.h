#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace tulvex {

class Files;
class Json;

inline constexpr int kMusicGroup = 7;
inline constexpr int kMasterGroup = 12;

/// What a file is to the game, by its name.
enum class FileKind { Picture, Sound, Other };

/// A file that the server offers.
struct ListedFile {
  int64_t id = 0;
  std::string directory, name;
  int type = 0;
  int64_t modified = 0;

  std::string path() const { return directory + name; }
  bool isDatabase() const { return type == 1; }
  int group() const { return type == 1 || type == 2 ? kMasterGroup : type; }
  FileKind kind() const;
  /// False when it would land outside the documents, or on a file that the client keeps for itself.
  bool isAllowed() const;
};

ListedFile readListedFile(const Json& row);

class MarksWriter;

/// What has been downloaded, for the length of one run. A group's stamp is the newest file of its last complete run;
/// the marks of single files are saved along the way, so that a run that is cut off resumes.
class DownloadLedger {
 public:
  explicit DownloadLedger(const Files& files);
  DownloadLedger(DownloadLedger&&) noexcept;
  ~DownloadLedger();

  int64_t stamp(int group) const;
  bool isCurrent(const ListedFile& file) const;
  void markDownloaded(const ListedFile& file);
  /// Takes note of a file of the run's list, whose group's stamp will pass it.
  void noteListed(const ListedFile& file);
  /// Takes note of a file that could not be had in this run: its group keeps its stamp, so that the next run lists
  /// it again.
  void noteSkipped(const ListedFile& file);
  /// Writes the marks of every group now, those of the saves along the way included.
  void saveMarks();
  void saveStamps() const;

  static void reset(const Files& files, int group);
  static void resetAll(const Files& files);

 private:
  struct Book {
    int64_t stamp = 0;
    int64_t newest = 0;
    std::map<int64_t, int64_t> marks;  ///< File id to the `modified` of the copy on disk.
    bool held = false;                 ///< A file was skipped, and the stamp stays.
  };

  const Files& files_;
  /// The saves along the way, which would otherwise hold up the game's thread.
  std::unique_ptr<MarksWriter> writer_;
  std::map<int, Book> books_;
  int untilSave_ = 0;
};

}  // namespace tulvex
