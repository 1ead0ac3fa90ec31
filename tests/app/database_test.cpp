/*
 * Checks which database files Database accepts as downloaded, and how it behaves on writes,
 * endless queries and very large tables. The fixture makes its files from the painted item master,
 * either through SQL statements or as raw bytes, in a folder that goes away with it. Tests open
 * such a file with openDownloaded, whose second argument decides whether it takes writes, and then
 * read it back.
 */
#include "app/database.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/files.h"
#include "places.h"
#include "tests/app/little_memory.h"

namespace tulvex::tests {
namespace {

namespace fs = std::filesystem;

// Only the head of a statement; a query over n must follow. The values rise from 1, so a search
// for x < 0 finds no row and yet has no end.
constexpr const char* kEndless = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n) ";

/// Files as a server might send them, made from the painted item master.
struct DownloadedFile : testing::Test {
  // The process id keeps test processes that run side by side out of each other's files.
  fs::path folder = fs::path(testing::TempDir()) / ("tulvex-db-" + std::to_string(getpid()));
  std::string items = readFile(places::content() + "/served/masters/itemMasters").value();

  DownloadedFile() { fs::create_directories(folder); }
  ~DownloadedFile() override { fs::remove_all(folder); }

  /// The item master, changed by those statements.
  std::string made(const std::string& name, const std::vector<std::string>& statements, bool fromItems = true) {
    const fs::path path = folder / name;
    // Without the item master there is no file yet, and open starts an empty database.
    if (fromItems) std::ofstream(path, std::ios::binary) << items;
    Database maker("itemMasters");
    EXPECT_TRUE(maker.open(path, Database::Worth::Kept));
    for (const std::string& statement : statements) EXPECT_TRUE(maker.run(statement)) << statement;
    return path;
  }
  std::string written(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  }
};

TEST_F(DownloadedFile, OnlyAWholeFileHoldingItsPlainTableOpens) {
  std::string damaged = items;
  damaged.replace(4096, 8, 8, '\xff');  // the header of the table's first page
  // Each entry is a file that must be refused as a whole. In the last, hex writes two digits for
  // each of 500,001 bytes, so the recipe is 1,000,002 characters long.
  const std::vector<std::pair<std::string, std::string>> refused{
      {"a view", made("view", {"CREATE VIEW itemMasters AS SELECT 1 AS id"}, false)},
      {"no table", made("none", {}, false)},
      {"a view over an endless query",
       made("endless", {std::string("CREATE VIEW itemMasters AS ") + kEndless + "SELECT x AS id, x AS no FROM n"},
            false)},
      {"a trigger", made("trigger", {"CREATE TRIGGER grow AFTER UPDATE ON itemMasters BEGIN "
                                     "INSERT INTO itemMasters (id) SELECT max(id) + 1 FROM itemMasters; END"})},
      {"a second table", made("second", {"CREATE TABLE heroMasters (id INTEGER)"})},
      {"a view beside it", made("beside", {"CREATE VIEW cheap AS SELECT 1"})},
      {"no database", written("text", "<html>not found</html>")},
      {"an empty file", written("empty", "")},
      {"a damaged page", written("damaged", damaged)},
      {"a value over the limits, which no read could take",
       made("long", {"UPDATE itemMasters SET recipe = replace(hex(zeroblob(500001)), '0', 'x') WHERE id = 144"})},
  };
  for (const auto& [what, path] : refused) {
    Database database("itemMasters");
    EXPECT_FALSE(database.openDownloaded(path, false)) << what;
    // A refused file must not stay open behind the failed call, so a read finds no rows.
    EXPECT_THAT(database.getDBdataSQLite(), testing::IsEmpty()) << what;
  }
  // Tried as rewritable, the mode in which a database might otherwise be created at the path.
  EXPECT_FALSE(fs::exists(folder / "missing") || Database("itemMasters").openDownloaded(folder / "missing", true));
  EXPECT_FALSE(fs::exists(folder / "missing")) << "nothing is created";

  // An index is let through, unlike the trigger, the views and the second table above.
  Database indexed("itemMasters");
  EXPECT_TRUE(indexed.openDownloaded(made("indexed", {"CREATE INDEX byNo ON itemMasters (no)"}), false));
  EXPECT_EQ(indexed.getDBdataSQLite().size(), 144u);
}

TEST_F(DownloadedFile, OnlyTheRewritableOneTakesWrites) {
  const std::string path = written("items", items);
  Database database("itemMasters");
  ASSERT_TRUE(database.openDownloaded(path, false));
  EXPECT_FALSE(database.run("UPDATE itemMasters SET name = 'x'"));
  ASSERT_TRUE(database.openDownloaded(path, true));
  // The value is bound rather than written into the statement, so both kinds of quote arrive
  // unchanged.
  EXPECT_TRUE(database.run("UPDATE itemMasters SET name = ?", {std::string("O\"Neil'")}));
  database.close();
  // Opened again read-only to show that the write reached the file and not just the connection.
  ASSERT_TRUE(database.openDownloaded(path, false));
  EXPECT_EQ(database.first([](const Json& row) { return row["name"].toText(); }, {}), "O\"Neil'");
}

TEST_F(DownloadedFile, AnEndlessQueryIsCutOffAndTheNextOneAnswers) {
  Database database("itemMasters");
  ASSERT_TRUE(database.openDownloaded(written("items", items), true));
  const RowFilter endless{std::string("no IN (") + kEndless + "SELECT x FROM n WHERE x < 0)"};
  EXPECT_THAT(database.getDBdataSQLite(endless), testing::IsEmpty());
  // Rows 1 to 9 match without the endless part, so the query has results before it is cut off.
  // They must not pass for the whole answer.
  const RowFilter cutAfterSome{std::string("id < 10 OR no IN (") + kEndless + "SELECT x FROM n WHERE x < 0)"};
  EXPECT_FALSE(database.read(cutAfterSome)) << "a read cut off is not a shorter table";
  EXPECT_THAT(database.all([](const Json& row) { return row["id"].toInt(); }, cutAfterSome), testing::IsEmpty());
  EXPECT_FALSE(database.run(std::string("UPDATE itemMasters SET no = 0 WHERE no IN (") + kEndless +
                            "SELECT x FROM n WHERE x < 0)"));
  // The connection is still usable after the cut-offs, and the interrupted update has changed no
  // row count.
  EXPECT_EQ(database.getDBdataSQLite().size(), 144u);
}

TEST_F(DownloadedFile, ALargeHonestMasterOpensAndIsReadWhole) {
  // The item master doubled eleven times: 294,912 rows in 48 MB, below the largest file that a download takes.
  std::vector<std::string> doubling{"BEGIN"};
  // Each turn copies the table aside, moves the copies' ids past the present maximum and adds them
  // back: 144 rows become 288, then 576, and after eleven turns 144 * 2048.
  for (int i = 0; i < 11; ++i) {
    doubling.insert(doubling.end(), {"CREATE TEMP TABLE copy AS SELECT * FROM itemMasters",
                                     "UPDATE copy SET id = id + (SELECT max(id) FROM itemMasters)",
                                     "INSERT INTO itemMasters SELECT * FROM copy", "DROP TABLE copy"});
  }
  doubling.push_back("COMMIT");
  const std::string path = made("large", doubling);
  // Guards the test itself: a smaller file would prove little about large ones.
  ASSERT_GT(fs::file_size(path), size_t{45} << 20);
  Database database("itemMasters");
  ASSERT_TRUE(database.openDownloaded(path, false));
  const auto name = [](const Json& row) { return row["name"].toText(); };
  // The last row, the copy of the first file's last, found by a read of every row.
  const auto last = database.first(name, {"id + 0 = ?", {int64_t{144} << 11}});
  ASSERT_TRUE(last);
  // Each doubling moved the ids by the size of the table, so row 294,912 descends from row 144 and
  // bears its name.
  EXPECT_EQ(last, database.first(name, {"id = 144"}));

  // Its rows, held whole, take most of a gigabyte. The sanitizers hold the address space for themselves.
  const RowFilter every{.limit = 1'000'000};
  if (kAddressSpaceIsOurs) {
    EXPECT_EQ(inLittleMemory(100, [&] { return !database.read(every); }), 0) << "a read without memory for it fails";
  }
}

}  // namespace
}  // namespace tulvex::tests
