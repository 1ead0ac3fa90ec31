#include "core/files.h"

#include <filesystem>

#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

namespace fs = std::filesystem;
using DocumentsTest = BareClient;

TEST_F(DocumentsTest, AMissingFileIsAbsentOnceAndThenEmpty) {
  EXPECT_EQ(app.files.dataLoadSys("key"), std::nullopt);
  EXPECT_EQ(app.files.dataLoadSys("key"), "");
  ASSERT_TRUE(app.files.dataSaveSys("key", "a\r\nb"));
  EXPECT_EQ(app.files.dataLoadSys("key"), "a\nb");
}

TEST_F(DocumentsTest, AFailedWriteSaysSoAndKeepsTheOldContent) {
  ASSERT_TRUE(app.files.dataSaveSys("uuid", "old"));
  EXPECT_EQ(fs::status(app.files.documentPath("uuid")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directory(app.files.documentPath("uuid.new"));
  EXPECT_FALSE(app.files.dataSaveSys("uuid", "new"));
  EXPECT_EQ(app.files.dataLoadSys("uuid"), "old");
}

TEST_F(DocumentsTest, NoNameLeavesItsFolder) {
  for (const char* name : {"../outside", "/etc/hostname", "image/document/../../../x", ""}) {
    EXPECT_FALSE(app.files.dataSaveSys(name, "x")) << name;
    EXPECT_EQ(app.files.picturePath(name), "") << name;
  }
}

TEST_F(DocumentsTest, ATableEndsAtItsFirstEmptyLine) {
  EXPECT_FALSE(app.files.csv_to_keyedArray(CsvTable::herolv));
  fs::create_directory(app.files.documentPath("csv"));
  app.files.dataSaveSys("csv/heroexptable", "lv,exp\r1,100,extra\r\n2\n\n3,400");
  EXPECT_EQ(app.files.csv_to_keyedArray(CsvTable::herolv),
            (std::vector<CsvRow>{{{"lv", "1"}, {"exp", "100"}}, {{"lv", "2"}}}));
}

}  // namespace
}  // namespace tulvex::tests
