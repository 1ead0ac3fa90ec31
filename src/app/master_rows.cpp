/*
 * Converts rows of master data from JSON into typed structs, one reader per kind of row. The
 * readers keep no state and give many missing cells a default, so that a sparse row still yields a
 * usable struct. Items and dragon souls share readStats, which picks the stat columns out of the
 * row by the keys of descriptionTable.
 */
#include "app/master_rows.h"

#include <fmt/core.h>

#include "core/json.h"
#include "core/text.h"

namespace tulvex {
namespace {

constexpr int kMostSkills = 10;

// A piece that is no number becomes 0 instead of being dropped, so later values keep their
// positions: "10/x/30" gives 10, 0, 30.
std::vector<double> slashList(const Json& cell) {
  std::vector<double> numbers;
  const std::string text = cell.toText("");
  if (text.empty()) return numbers;
  for (const std::string& piece : split(text, "/")) numbers.push_back(toNumber(piece).value_or(0));
  return numbers;
}

StagePlace readPlace(const Json& place) { return {place["chapter"].toInt(0), place["stage"].toInt(0)}; }

}  // namespace

std::vector<StatAmount> readStats(const Json& record) {
  std::vector<StatAmount> stats;
  for (const StatName& stat : descriptionTable) {
    // A missing stat reads as 0 and is left out, just like one stored as 0.
    if (const double amount = record[stat.key].toDouble(0); amount != 0) stats.push_back({stat, amount});
  }
  return stats;
}

ItemMaster readItemMaster(const Json& row) {
  // The recipe cell is an object that holds the ingredient list under the same name, with the cost
  // beside it. If the list cannot be read, the item gets an empty recipe and so counts as one that
  // cannot be crafted.
  const auto readRecipe = [](const Json& recipe) { return recipe["recipe"].list(readItemRow); };
  return {.id = row["id"].toInt(0),
          .no = row["no"].toInt(),
          .name = row["name"].toText(""),
          .type = static_cast<ItemType>(row["type"].toInt(0)),
          .color = row["color"].toInt(1),
          .price = row["price"].toInt64(0),
          .soul = row["soul"].toInt(0),
          .equipLevel = row["equipLevel"].toInt(0),
          .recipe = tryRead(row["recipe"], readRecipe).value_or(std::vector<ItemRow>{}),
          .craftCost = row["recipe"]["cost"].toInt64(0),
          .drop = row["drop"].list(readPlace),
          .equip = splitNumbers(row["equip"].toText("")),
          .stats = readStats(row)};
}

HeroMaster readHeroMaster(const Json& row) {
  // Read first because it also serves as the fallback for voice: a hero without that cell speaks
  // with its own number.
  const int no = row["no"].toInt();
  return {.no = no,
          .name = row["name"].toText(""),
          .nickname = row["nickname"].toText(""),
          .atb = row["atb"].toInt(0),
          .line = row["line"].toText(""),
          .gender = row["gender"].toText(""),
          .defRange = row["defRange"].toDouble(0),
          .defstar = row["defstar"].toInt(1),
          .voice = row["voice"].toInt(no),
          .illust = row["illust"].toText(""),
          .cv = row["cv"].toText(""),
          .talent = row["talent"].toText(""),
          .intro = row["intro"].toText("")};
}

std::vector<SkillMaster> readSkillMasters(const Json& row) {
  std::vector<SkillMaster> skills;
  for (int i = 1; i <= kMostSkills; ++i) {
    const auto cell = [&](const char* suffix) { return row[fmt::format("skill{}{}", i, suffix)]; };
    // Skills are numbered without gaps, so a row with skill1name and skill3name but no skill2name
    // yields one skill. The loop stops at ten even if more follow.
    if (!cell("name").present()) break;
    skills.push_back({cell("name").toText(""), cell("dis").toText(""), slashList(cell("def")),
                      slashList(cell("growth")), cell("res").toText("")});
  }
  return skills;
}

SoulMaster readSoulMaster(const Json& row) {
  return {row["no"].toInt(), row["lv"].toInt(), row["name"].toText(""), row["usetype"].toInt(0), readStats(row)};
}

StageMaster readStageMaster(const Json& row) {
  return {.no = row["no"].toInt(),
          .chapter = row["chapter"].toInt(0),
          .stage = row["stage"].toInt(0),
          .name = row["name"].toText(""),
          .type = row["type"].toInt(0),
          .mapno = row["mapno"].toInt(0),
          .heroAdd = row["heroAdd"].toInt(0)};
}

MapMaster readMapMaster(const Json& row) {
  const auto readPoint = [](const Json& point) { return Point{point["x"].toDouble(), point["y"].toDouble()}; };
  // The position stays absent when it cannot be read, which keeps it distinct from a point at 0,
  // 0.
  return {row["no"].toInt(), row["img"].toText(""), tryRead(row["position"], readPoint)};
}

// The data cell is used in two ways: its entry "1" names the story, and its text is searched for
// "clear" anywhere.
StoryTrigger readStoryTrigger(const Json& row) {
  return {.id = row["id"].toInt(0),
          .campno = row["campno"].toInt(0),
          .timing = row["timing"].toText(""),
          .story = row["data"]["1"].toInt(0),
          .clearsStage = contains(row["data"].toText(""), "clear")};
}

StoryText readStoryText(const Json& row) { return {row["no"].toInt(), row["data"].toText("")}; }

}  // namespace tulvex
