/*
 * Compares each row's voice lists with the voicefile.json in the folder named after that row's id.
 * The test walks the row's cells and the occasion keys in step, turns a cell into the clip names
 * expected, and checks them against the JSON array under the same key. It counts the keys expected
 * on the way, and the count at the end catches a key in the file that the table says is absent or
 * does not know. Cells and keys are tied by position alone.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "places.h"

// The painted voice lists against the catalogue: each list's clips in their order, and the keys that a list lacks.
namespace tulvex {
namespace {

using nlohmann::json;

// The id serves twice: as the folder's name and as the prefix of each clip name.
struct VoiceRow {
  int id;
  /// Clip numbers of "decide", "a.skill", "skill2", "skill3", "die" and "attack", parted by "|"; "-" for no key.
  const char* lists;
};

// The order must match the cells of VoiceRow::lists; moving a key here changes the meaning of a
// cell in each row.
constexpr std::array kOccasions{"decide", "a.skill", "skill2", "skill3", "die", "attack"};

// An empty cell stands for a key with an empty array: row 13 has five bars, hence six such keys.
// Row 20001 has the same but for "skill2", its third cell, which must not be there at all.
constexpr VoiceRow kVoices[] = {
    {10001, "001 002 003|004 001|005|006|007|008 009 010"},
    {10002, "001 002 003|004 001|005|006|007|008 009 010"},
    {10003, "001 002 003|004 003|005|006|007|008 009 010"},
    {10004, "001 002 003|004 003|005|006|007|008 009 010"},
    {10005, "001 002 003|004 010|005|006|007|008 009"},
    {10006, "001 002 003|004 002|005 009|006|007|008 009 010"},
    {10007, "001 002 003|004 001|005|006|007|008 009 010"},
    {10008, "001 002 003|004 003|005 002|006|007|008 009 010"},
    {10009, "001 002 003|004|005|006|007|008 009 010"},
    {10010, "001 002 003|004 011 012|005|006 02|007|008 009 010"},
    {10011, "001 002 003|004 003|005|006|007|008 009 010"},
    {10012, "001 002 003|004 002|005|006|007|008 009 010"},
    {10013, "001 002 003|004 001|005|006|007|008 009 010"},
    {10014, "001 002 003|004|005|006 010|007|008 009 011"},
    {10015, "001 002 003|004 003|005|006|007|008 009 010"},
    {10016, "001 002 003|004|005 003|006|007|008 009 010"},
    {10017, "001 002 003|004 003|005 001|006|007|008 009 010"},
    {10018, "001 002 003|004 002|005|006|007|008 009 010"},
    {10019, "001 002 003|006 003|005|004|007|008 009 010"},
    {10020, "001 002 003|004|005|006 003|007|008 009 010"},
    {10021, "001 002 003|004|005|006|007|008 009 010"},
    {10022, "001 002 003|004 003|005|006|007|008 009 010"},
    {10023, "001 002 003|004 003|005|006|007|008 009 010"},
    {10024, "001 002 003|004 002|005 003|006 001|007|008 009 010"},
    {10025, "001 002 003|004 002|005|006|007|008 009 010"},
    {10026, "001 002 003|004 003|005|006|007|008 009 010"},
    {10027, "001 002 003|004 001|005|006|007|008 009 010"},
    {10028, "001 002 003|006 001|005|004|007|008 009 010"},
    {10029, "001 002 003|004|005|006|007|008 009 010"},
    {10030, "001 002 003|004|005|006 002|007|008 009 010"},
    {10031, "001 002 003|004 010|005|006|007|008 009"},
    {10032, "001 002 003|004 003 010|005 011|006 012|007|008 009"},
    {13, "|||||"},
    {20001, "||-|||"},
};

TEST(VoiceCatalogue, ListsHoldTheCataloguedClipsInOrder) {
  for (const VoiceRow& row : kVoices) {
    SCOPED_TRACE(row.id);
    std::ifstream in(std::filesystem::path(places::content()) / "resources/data/chara" / std::to_string(row.id) /
                     "voicefile.json");
    // A file that cannot be opened ends the test here, so the rows after it go unchecked; the
    // EXPECT lines below let the loop go on.
    ASSERT_TRUE(in);
    const json file = json::parse(in);
    ASSERT_EQ(file.size(), 1);
    const json& lists = file["file"];
    std::istringstream cells(row.lists);
    size_t keys = 0;
    for (const char* occasion : kOccasions) {
      std::string cell;
      std::getline(cells, cell, '|');
      if (cell == "-") {
        EXPECT_FALSE(lists.contains(occasion)) << occasion;
        // Skips the count too, as a key that must be absent may not add to the expected size.
        continue;
      }
      ++keys;
      std::vector<std::string> stems;
      std::istringstream numbers(cell);
      // Numbers stay text, so their zeros survive: "006 02" of row 10010 gives "10010_006" and
      // "10010_02".
      for (std::string number; numbers >> number;) stems.push_back(fmt::format("{}_{}", row.id, number));
      // A missing key yields null, which differs from the empty array made from an empty cell, so
      // the two cases cannot be confused.
      EXPECT_EQ(lists.value(occasion, json()), json(stems)) << occasion;
    }
    EXPECT_EQ(lists.size(), keys);
  }
}

}  // namespace
}  // namespace tulvex
