/*
 * Fills a new documents folder with the marks of a long-played device, so that stories and
 * tutorial steps count as seen. The story numbers come from the served masters, both tables are
 * written by one helper, and the localdb folder itself is the sign that the work was done.
 */
#include "devserver/veteran_device.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "devserver/masters.h"

namespace tulvex::dev {
namespace {

constexpr std::array kTutorialSteps{1,   2,   3,   4,   5,   10,   100,  101,  200,  300,  400, 500,
                                    600, 700, 800, 801, 900, 1000, 1001, 1100, 1200, 1201, 1202};
constexpr int kChapterCardRow = 2000;  // its flag is the last chapter whose title card was shown
constexpr int kEveryChapter = 99;

// The table takes the file's own name. One transaction holds the rows, so an exception before the
// commit rolls them back together with the new table.
void writeMarks(const std::filesystem::path& file, const std::map<int, int>& flags) {
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  const std::string table = file.filename().string();
  database.exec("PRAGMA synchronous = OFF");
  SQLite::Transaction transaction(database);
  database.exec(fmt::format("CREATE TABLE {} (id INTEGER PRIMARY KEY UNIQUE, no INTEGER, flag INTEGER)", table));
  for (const auto& [no, flag] : flags) {
    database.exec(fmt::format("INSERT INTO {} (no, flag) VALUES ({}, {})", table, no, flag));
  }
  transaction.commit();
}

}  // namespace

void prepareVeteranDevice(const std::filesystem::path& documents, const std::filesystem::path& content) {
  const std::filesystem::path tables = documents / "localdb";
  // create_directories gives false when localdb already exists, so a second call ends here and
  // CREATE TABLE meets no table from an earlier run.
  if (!create_directories(tables)) return;

  const Masters masters(content / "served");
  std::map<int, int> stories;
  for (const Json& story : masters.rows("advTextMasters")) stories[story.at("no")] = 1;
  writeMarks(tables / "advChecks", stories);

  std::map<int, int> steps{{kChapterCardRow, kEveryChapter}};
  for (const int step : kTutorialSteps) steps[step] = 1;
  writeMarks(tables / "tutoChecks", steps);

  std::ofstream(documents / "dragonSoulNum") << 2;
}

}  // namespace tulvex::dev
