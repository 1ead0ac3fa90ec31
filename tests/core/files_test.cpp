/*
 * Exercises the client's document store through app.files: loading and saving by name, which names
 * may be written, what a failed write leaves behind, and how a CSV table is read. The tests put
 * files in place either through dataSaveSys or, where that refuses the name, straight onto the
 * path that documentPath gives. What was asked for before matters in places, since a missing
 * document answers differently the second time.
 */
#include "core/files.h"

#include <filesystem>

#include "core/text.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

namespace fs = std::filesystem;
using DocumentsTest = BareClient;

// The first answer for a missing name is nullopt and the next an empty text, and this is
// remembered by name: "banner.txt" is still nullopt after "lastChap" was asked for. A CR LF that
// is saved comes back as a single LF.
TEST_F(DocumentsTest, AMissingFileIsAbsentOnceAndThenEmpty) {
  EXPECT_EQ(app.files.dataLoadSys("lastChap"), std::nullopt);
  EXPECT_EQ(app.files.dataLoadSys("lastChap"), "");
  ASSERT_TRUE(app.files.dataSaveSys("lastChap", "a\r\nb"));
  EXPECT_EQ(app.files.dataLoadSys("lastChap"), "a\nb");
  EXPECT_EQ(app.files.dataLoadSys("banner.txt"), std::nullopt) << "a downloaded file reads the same";
  EXPECT_EQ(app.files.dataLoadSys("banner.txt"), "");
}

TEST_F(DocumentsTest, TheClientWritesOnlyItsOwnFiles) {
  for (const char* name : {"uuid", "uuidNext", "seVol", "loadfilesTime12", "msg_gacha"}) {
    EXPECT_TRUE(isOwnDocument(name)) << name;
    EXPECT_TRUE(app.files.dataSaveSys(name, "x")) << name;
  }
  // "seVolume" shows that an own name such as "seVol" does not let longer names in by their
  // beginning.
  for (const char* name : {"image/ui/a.png", "csv/heroexptable", "seVolume", "masters/heroMasters"}) {
    EXPECT_FALSE(isOwnDocument(name)) << name;
    EXPECT_FALSE(app.files.dataSaveSys(name, "x")) << name;
    EXPECT_FALSE(fs::exists(app.files.documentPath(name))) << name;
  }
}

TEST_F(DocumentsTest, AFailedWriteSaysSoAndKeepsTheOldContent) {
  ASSERT_TRUE(app.files.dataSaveSys("uuid", "old"));
  // Compared for equality, so one permission bit for the group or for others fails the test.
  EXPECT_EQ(fs::status(app.files.documentPath("uuid")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // A folder standing at the name "uuid.new" makes the write fail before "uuid" itself is touched.
  fs::create_directory(app.files.documentPath("uuid.new"));
  EXPECT_FALSE(app.files.dataSaveSys("uuid", "new"));
  EXPECT_EQ(app.files.dataLoadSys("uuid"), "old");
}

TEST_F(DocumentsTest, NoNameLeavesItsFolder) {
  // The third name goes two folders down and three up, so it ends one above its start.
  for (const char* name : {"../outside", "/etc/hostname", "image/document/../../../x", ""}) {
    EXPECT_FALSE(app.files.dataSaveSys(name, "x")) << name;
    EXPECT_EQ(app.files.picturePath(name), "") << name;
  }
}

TEST_F(DocumentsTest, ATableEndsAtItsFirstEmptyLine) {
  EXPECT_FALSE(app.files.csv_to_keyedArray(CsvTable::herolv));
  fs::create_directory(app.files.documentPath("csv"));
  // Lines end in CR, CR LF and LF by turns. The cell "extra" has no column name and is dropped,
  // row 2 lacks "exp" rather than holding it empty, and "3,400" lies behind the empty line and is
  // not read.
  saveWhole(app.files.documentPath("csv/heroexptable"), "lv,exp\r1,100,extra\r\n2\n\n3,400");
  EXPECT_EQ(app.files.csv_to_keyedArray(CsvTable::herolv),
            (std::vector<CsvRow>{{{"lv", "1"}, {"exp", "100"}}, {{"lv", "2"}}}));
}

TEST_F(DocumentsTest, ATableThatWouldTakeFarMoreMemoryThanItsFileIsRefused) {
  fs::create_directory(app.files.documentPath("csv"));
  const auto table = [](int columns, size_t nameLength, int rows) {
    std::vector<std::string> names;
    for (int i = 0; i < columns; ++i) names.push_back(std::to_string(i) + std::string(nameLength, 'x'));
    std::string text = join(names, ",") + "\n";
    // A row is its number followed by columns - 1 commas, so it has a cell for each column, with
    // all but the first empty.
    for (int i = 1; i <= rows; ++i) text += std::to_string(i) + std::string(columns - 1, ',') + "\n";
    return text;
  };
  // Each row repeats the hundred long names: 21 MB from a file of 120 kB.
  saveWhole(app.files.documentPath("csv/heroexptable"), table(100, 1000, 200));
  EXPECT_FALSE(app.files.csv_to_keyedArray(CsvTable::herolv));
  saveWhole(app.files.documentPath("csv/heroexptable"), table(2, 3, 20000));
  // The value_or turns a refusal into a size of 0, which fails the comparison instead of throwing.
  EXPECT_EQ(app.files.csv_to_keyedArray(CsvTable::herolv).value_or(std::vector<CsvRow>{}).size(), 20000)
      << "a table far longer than the real ones is read whole";
}

}  // namespace
}  // namespace tulvex::tests
