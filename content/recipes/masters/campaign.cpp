// campaignMasters, mapMasters, advMasters and advTextMasters. Columns that are not named here pass through as written.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "cast/cast.h"
#include "masters/table.h"

namespace tulvex::art {
namespace {

using nlohmann::json;

constexpr int kSecondsPerWave = 90;

// Turns words parted by blanks into a list with commas: "101 102" becomes "101,102".
std::string commaList(const std::string& words) { return fmt::format("{}", fmt::join(pieces(words), ",")); }

/// "20017 20017 / 20001b": waves apart by "/", and a size letter after an enemy's number.
std::string wavesText(const Line& stage) {
  json waves = json::array();
  for (const std::string& wave : pieces(stage.text("waves"), '/')) {
    // The new entry is null until the first enemy is pushed, which turns it into an array.
    json& enemies = waves.emplace_back();
    for (const std::string& word : pieces(wave)) {
      size_t digits = 0;
      // `stoi` stops at the first character that is no digit and stores how many it read. "20001b"
      // gives 20001 and 5, so the rest, "b", is the size; "20017" leaves an empty size. A word
      // that doesn't start with a number throws.
      const int no = cast::member(std::stoi(word, &digits)).id;
      enemies.push_back({{"no", no},
                         {"lv", stage.number("lv", 1)},
                         {"color", stage.number("color", 1)},
                         {"rank", stage.number("rank", 1)},
                         {"size", word.substr(digits)}});
    }
  }
  return waves.dump();
}

Row stageRow(const Line& stage) {
  // The table's own columns come first, so that the assignments below replace those that need
  // another form.
  Row row = rowOf(stage);
  row["id"] = stage.number("no");
  row["type"] = stage.text("type", "0");
  row["bgm"] = stage.text("bgm");
  row["battleImg"] = commaList(stage.text("battleImg"));
  row["drops"] = commaList(stage.text("drops"));
  row["waves"] = wavesText(stage);
  // `insert` leaves existing keys alone: a stage that has its own value in one of these columns
  // keeps it.
  row.insert({{"heroAdd", 0}, {"rules", 0}, {"timeLimit", kSecondsPerWave}});
  return row;
}

Row pointRow(const Line& point) {
  Row row = rowOf(point);
  row["id"] = point.number("no");
  row["type"] = point.number("type", 0);
  row["img"] = point.text("img");
  // Both coordinates go into one column as JSON text, such as {"x":120,"y":40}.
  row["position"] = json{{"x", point.number("x")}, {"y", point.number("y")}}.dump();
  return row;
}

Row triggerRow(const Line& trigger) {
  // Story 12 gives {"1":12}, and with `clears` at 1 it gives {"1":12,"2":"clear"}.
  json data{{"1", trigger.number("story")}};
  if (trigger.number("clears", 0) == 1) data["2"] = "clear";
  return {{"campno", trigger.number("campno")}, {"timing", trigger.text("timing")}, {"data", data.dump()}};
}

std::vector<Row> storyRows(const Studio& studio) {
  // A directory is listed in no fixed order. The map sorts the stories by number, so 2 comes
  // before 10 and the output stays the same between runs.
  std::map<int, Row> stories;
  for (const auto& entry : std::filesystem::directory_iterator(studio.project() / "content/tables/stories")) {
    if (entry.path().extension() != ".json") continue;
    // The file name has to start with the story's number, or `stoi` throws.
    const int no = std::stoi(entry.path().stem());
    // Parsing and dumping again strips the layout, and stops the build at a file that is not valid
    // JSON.
    stories[no] = {{"no", no}, {"data", json::parse(readFile(entry.path())).dump()}};
  }
  std::vector<Row> rows;
  for (const auto& [no, row] : stories) rows.push_back(row);
  return rows;
}

std::vector<Row> rowsOf(const Studio& studio, const std::string& table, Row (*convert)(const Line&)) {
  std::vector<Row> rows;
  for (const Line& line : readTable(studio, table)) rows.push_back(convert(line));
  return rows;
}

const Recipe kCampaign(
    [](Studio& studio) {
      writeMaster(studio, "campaignMasters", rowsOf(studio, "stages", stageRow));
      writeMaster(studio, "mapMasters", rowsOf(studio, "map_points", pointRow));
      writeMaster(studio, "advMasters", rowsOf(studio, "story_triggers", triggerRow), {"campno", "timing", "data"});
      writeMaster(studio, "advTextMasters", storyRows(studio), {"no", "data"});
    },
    {"content/tables"});

}  // namespace
}  // namespace tulvex::art
