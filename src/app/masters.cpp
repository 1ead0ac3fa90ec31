/*
 * Answers questions about the game's master data from SQLite databases, which `open` takes in one
 * at a time, and from two CSV columns that `loadLevelTables` reads. Items and heroes are copied
 * whole into maps when their database opens, so looking them up runs no query, while skills,
 * souls, stages, maps and stories are queried on each call. The level columns are plain vectors in
 * which a row's position stands for its level.
 */
#include "app/masters.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/state.h"
#include "core/files.h"
#include "core/text.h"

namespace tulvex {
namespace {

constexpr const char* kItems = "itemMasters";
constexpr const char* kHeroes = "heroMasters";
constexpr const char* kSlots = "heroSlotMasters";
constexpr const char* kSkills = "skillMasters";
constexpr const char* kSouls = "dragonSoulMasters";
constexpr const char* kStages = "campaignMasters";
constexpr const char* kMaps = "mapMasters";
constexpr const char* kTriggers = "advMasters";
constexpr const char* kStories = "advTextMasters";

constexpr int kSkillCostRowsApart = 20;

/// None when the table cannot be read whole.
template <class Read>
auto byNumber(const Database& database, Read read) -> std::optional<std::map<int, decltype(read(Json()))>> {
  const auto all = database.allOrNone(read);
  if (!all) return std::nullopt;
  std::map<int, decltype(read(Json()))> rows;
  // Rows that share a number collapse into one, and the last one read wins.
  for (auto& row : *all) rows[row.no] = row;
  return rows;
}

// A table that cannot be had gives an empty vector. A cell that is not a number becomes 0 instead
// of being dropped, because `rowOf` finds values by position and a gap would shift all later rows.
std::vector<int> csvColumn(const Files& files, CsvTable table, const std::string& column) {
  std::vector<int> values;
  for (CsvRow& row : files.csv_to_keyedArray(table).value_or(std::vector<CsvRow>{})) {
    values.push_back(static_cast<int>(toInteger(row[column]).value_or(0)));
  }
  return values;
}

// Rows count from 1: of three values, row 3 is `values[2]`, while rows 0 and 4 give nothing.
std::optional<int> rowOf(const std::vector<int>& values, int64_t row) {
  return row >= 1 && row <= std::ssize(values) ? std::optional(values[row - 1]) : std::nullopt;
}

}  // namespace

// The set of names is fixed here. `open` relies on it to tell which names the game reads, and the
// lookups rely on it when they call `at` with one of the constants.
Masters::Masters(const Files& files, const Player& player) : files_(files), player_(player) {
  for (const char* name : {kItems, kHeroes, kSlots, kSkills, kSouls, kStages, kMaps, kTriggers, kStories}) {
    databases_.try_emplace(name, name);
  }
}

bool Masters::open(const std::string& name, const std::string& path) {
  if (!databases_.contains(name)) return true;
  Database& database = databases_.at(name);
  // Closing keeps a rejected file from being queried later. The maps are assigned only after a
  // whole read, so a table that fails to read leaves the earlier rows in them.
  const auto refuse = [&] {
    database.close();
    return false;
  };
  // Only the heroes' file is written, with the player's name.
  if (!database.openDownloaded(path, name == kHeroes) || !database.hasColumn("id")) return refuse();
  try {
    if (name == kItems) {
      auto items = byNumber(database, readItemMaster);
      if (!items) return refuse();
      ITEMMASTER = std::move(*items);
    }
    if (name == kHeroes) {
      auto heroes = byNumber(database, readHeroMaster);
      if (!heroes) return refuse();
      HEROMASTER = std::move(*heroes);
      // Must follow the assignment, since the rows just read carry the file's own name for this
      // hero.
      renamePlayerHero();
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory counts as a refused file, so the caller sees false and no exception.
    return refuse();
  }
  return true;
}

// The `Database` entries stay in the map, so `open` can fill them again. Pointers from
// `getITEMMASTER` and `getHEROMASTER` are invalid after this; the level columns are kept.
void Masters::close() {
  for (auto& [name, database] : databases_) database.close();
  ITEMMASTER.clear();
  HEROMASTER.clear();
}

// Changes the cached hero and the stored row together, so that a raw query gives the same name as
// the map. The check comes first because `operator[]` would otherwise insert an empty hero.
void Masters::renamePlayerHero() {
  if (!HEROMASTER.contains(kPlayerHeroNo)) return;
  HEROMASTER[kPlayerHeroNo].name = player_.NAME;
  databases_.at(kHeroes).run("UPDATE heroMasters SET name = ? WHERE no = ?", {player_.NAME, kPlayerHeroNo});
}

const ItemMaster* Masters::getITEMMASTER(int no) const {
  return ITEMMASTER.contains(no) ? &ITEMMASTER.at(no) : nullptr;
}

const HeroMaster* Masters::getHEROMASTER(int no) const {
  return HEROMASTER.contains(no) ? &HEROMASTER.at(no) : nullptr;
}

std::vector<HeroMaster> Masters::playerHeroes() const {
  std::vector<HeroMaster> heroes;
  for (const auto& [no, hero] : HEROMASTER) {
    if (no < kFirstEnemyNo) heroes.push_back(hero);
  }
  return heroes;
}

std::string Masters::itemName(int no) const { return ITEMMASTER.contains(no) ? ITEMMASTER.at(no).name : ""; }

std::string Masters::heroName(int no) const { return HEROMASTER.contains(no) ? HEROMASTER.at(no).name : ""; }

std::array<int, kHeroSlots> Masters::slotItems(int heroNo, int color) const {
  std::array<int, kHeroSlots> items{};
  for (const Json& row : databases_.at(kSlots).getDBdataSQLite({"no = ? AND color = ?", {heroNo, color}, "", 1})) {
    // Columns count from 1 and the array from 0: `slot1no` goes to `items[0]`.
    for (int i = 0; i < kHeroSlots; ++i) items[i] = row[fmt::format("slot{}no", i + 1)].toInt(0);
  }
  return items;
}

std::vector<SkillMaster> Masters::skills(int characterNo) const {
  return databases_.at(kSkills).first(readSkillMasters, {"id = ?", {characterNo}}).value_or(std::vector<SkillMaster>{});
}

std::optional<SoulMaster> Masters::soul(int no, int lv) const {
  return databases_.at(kSouls).first(readSoulMaster, {"no = ? AND lv = ?", {no, std::max(lv, 1)}});
}

std::optional<StageMaster> Masters::stage(int no) const { return databases_.at(kStages).byNo(readStageMaster, no); }

std::vector<StageMaster> Masters::stagesAt(StagePlace place) const {
  return databases_.at(kStages).all(readStageMaster, {"chapter = ? AND stage = ?", {place.chapter, place.stage}});
}

std::optional<MapMaster> Masters::mapPoint(int no) const { return databases_.at(kMaps).byNo(readMapMaster, no); }

std::optional<StoryText> Masters::story(int no) const { return databases_.at(kStories).byNo(readStoryText, no); }

std::optional<StoryTrigger> Masters::storyTrigger(int campno, const std::string& timing) const {
  return databases_.at(kTriggers).first(readStoryTrigger, {"campno = ? AND timing = ?", {campno, timing}});
}

// The match is on text, not on whole numbers: story 12 searches for `%12%`, which also finds data
// holding 112 or 120.
std::optional<StoryTrigger> Masters::triggerMentioning(int story) const {
  return databases_.at(kTriggers).first(readStoryTrigger, {"data LIKE ?", {fmt::format("%{}%", story)}});
}

std::optional<int> Masters::heroExp(int level) const { return rowOf(heroExp_, level); }

// The table holds the skills one after another, 20 rows each. Skill 2 at level 3 is row 3 + 20 * 1
// = 23, that is `skillCosts_[22]`.
std::optional<int> Masters::skillCost(int skill, int level) const {
  return rowOf(skillCosts_, int64_t{level} + kSkillCostRowsApart * (skill - 1));
}

void Masters::loadLevelTables() {
  heroExp_ = csvColumn(files_, CsvTable::herolv, "exp");
  skillCosts_ = csvColumn(files_, CsvTable::skillcost, "money");
}

}  // namespace tulvex
