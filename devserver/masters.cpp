/*
 * Loads the game's master data from SQLite files and CSV tables, and answers lookups in it. The
 * constructor turns the tables that are used often into typed maps and lists. Raw rows stay
 * available through `rows` and `row`: a table is read when it is first asked for and then kept, so
 * later changes to its file aren't seen. A missing file counts as an empty table, and a lookup in
 * it fails later, when the value is needed.
 */
#include "devserver/masters.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/text.h"

namespace tulvex::dev {
namespace {

constexpr std::array kStatKeys{"STR",         "AGI",           "INT",       "maxhp",         "atk",
                               "matk",        "def",           "mr",        "eva",           "ac",
                               "atkCritical", "magicCritical", "hpRecover", "energyRecover", "hpAbsorption",
                               "passAtk",     "passMatk",      "hit",       "range"};
constexpr int kSkillCostRowsApart = 20;

Json readTable(const std::filesystem::path& file) {
  Json rows = Json::array();
  if (!exists(file)) return rows;
  SQLite::Database database(file.string());
  // The table inside a file must bear the file's name and have an `id` column, by which its rows
  // are ordered.
  SQLite::Statement select(database, fmt::format("SELECT * FROM `{}` ORDER BY id", file.filename().string()));
  while (select.executeStep()) {
    Json& row = rows.emplace_back(Json::object());
    for (int i = 0; i < select.getColumnCount(); ++i) {
      const SQLite::Column column = select.getColumn(i);
      // NULL and blob cells match none of the three tests and leave their key out. The readers
      // below then take their default through `value`, or throw through `at` where a column is
      // required.
      if (column.isInteger()) row[column.getName()] = column.getInt64();
      if (column.isFloat()) row[column.getName()] = column.getDouble();
      if (column.isText()) row[column.getName()] = column.getString();
    }
  }
  return rows;
}

std::vector<int> readCsvColumn(const std::filesystem::path& file, const std::string& name) {
  std::vector<int> values;
  if (!exists(file)) return values;
  std::string text = readFile(file);
  // With Windows line ends the last column's name would otherwise keep a '\r' and not be found.
  std::erase(text, '\r');
  const std::vector<std::string> lines = split(text, "\n");
  const std::vector<std::string> header = split(lines.at(0), ",");
  // A name that the header lacks gives an index one past the last column, which `at` refuses in a
  // row of the header's width.
  const size_t column = std::ranges::find(header, name) - header.begin();
  // Reading ends at the first empty line, so the line break at the end of the file adds no row.
  for (size_t i = 1; i < lines.size() && !lines[i].empty(); ++i) {
    values.push_back(parseInt(split(lines[i], ",").at(column)));
  }
  return values;
}

/// A column that holds JSON text, or "" for nothing.
Json nested(const Json& row, const char* column) {
  const std::string text = row.value(column, "");
  return text.empty() ? Json() : Json::parse(text);
}

ItemMaster readItem(const Json& row) {
  ItemMaster item{.no = row.at("no"),
                  .name = row.at("name"),
                  .type = static_cast<ItemType>(row.at("type").get<int>()),
                  .color = row.value("color", 1),
                  .price = row.value("price", 0),
                  .soul = row.value("soul", 0),
                  .equipLevel = row.value("equipLevel", 0),
                  .stats = statsOf(row)};
  // An item without a recipe keeps an empty list of parts.
  if (const Json recipe = nested(row, "recipe"); !recipe.is_null()) {
    for (const Json& part : recipe.at("recipe")) item.recipe.push_back({part.at("no"), part.at("qty")});
    item.craftCost = recipe.value("cost", 0);
  }
  return item;
}

HeroMaster readHero(const Json& row) {
  return {.no = row.at("no"),
          .name = row.at("name"),
          .atb = row.value("atb", 0),
          .line = row.value("line", "front"),
          .gender = row.value("gender", "m"),
          .defstar = row.value("defstar", 1)};
}

// `type` and `drops` must be text cells in this table: `value` with a text default throws on a
// number.
StageMaster readStage(const Json& row) {
  StageMaster stage{.no = row.at("no"),
                    .chapter = row.at("chapter"),
                    .stage = row.at("stage"),
                    .name = row.at("name"),
                    .type = parseInt(row.value("type", "0")),
                    .mapno = row.value("mapno", 0),
                    .heroAdd = row.value("heroAdd", 0),
                    .rules = row.value("rules", 0),
                    .stamina = row.value("stamina", 0),
                    .exp = row.value("exp", 0),
                    .heroExp = row.value("heroExp", 0),
                    .gold = row.value("gold", 0),
                    .timeLimit = row.value("timeLimit", 0),
                    .bgm = row.value("bgm", ""),
                    .battleImg = row.value("battleImg", ""),
                    .drops = parseInts(row.value("drops", ""))};
  // A null result has no elements, so a stage without the column ends up with no waves, and
  // `waves.empty()` tells it apart from a battle.
  for (const Json& wave : nested(row, "waves")) {
    auto& enemies = stage.waves.emplace_back();
    for (const Json& enemy : wave) {
      enemies.push_back({enemy.at("no"), enemy.at("lv"), enemy.at("color"), enemy.at("rank"), enemy.value("size", "")});
    }
  }
  return stage;
}

}  // namespace

Stats statsOf(const Json& row) {
  Stats stats;
  for (const char* key : kStatKeys) {
    // A stat of 0 gets no entry, so a piece of equipment holds just the stats it really gives, and
    // improvement adds to no others.
    if (const double amount = row.value(key, 0.0); amount != 0) stats[key] = amount;
  }
  return stats;
}

Masters::Masters(const std::filesystem::path& served) : served_(served) {
  for (const Json& item : rows("itemMasters")) items_[item.at("no")] = readItem(item);
  for (const Json& hero : rows("heroMasters")) heroes_[hero.at("no")] = readHero(hero);
  for (const Json& stage : rows("campaignMasters")) stages_[stage.at("no")] = readStage(stage);
  for (const Json& grade : rows("heroSlotMasters")) {
    // Keyed by hero and grade together. A column that is missing leaves 0, an empty slot.
    auto& items = slots_[{grade.at("no").get<int>(), grade.at("color").get<int>()}];
    for (int i = 0; i < kSlotCount; ++i) items[i] = grade.value(fmt::format("slot{}no", i + 1), 0);
  }

  const auto teamColumn = [&](const char* name) { return readCsvColumn(served / "csv/lvexptable", name); };
  // The three lists come from one file and run in step, one entry per level, so the loop can go by
  // the length of `exp`.
  const std::vector<int> exp = teamColumn("exp"), stamina = teamColumn("stamina"), cap = teamColumn("unitlv");
  for (size_t i = 0; i < exp.size(); ++i) teamLevels_.push_back({exp[i], stamina[i], cap[i]});
  heroExp_ = readCsvColumn(served / "csv/heroexptable", "exp");
  skillCosts_ = readCsvColumn(served / "csv/skillcosttable", "money");
}

// Defined here because the header json.h only declares the JSON type, and destroying the
// `unique_ptr`s in `tables_` needs the full one.
Masters::~Masters() = default;

std::vector<int> Masters::playableHeroes() const {
  std::vector<int> numbers;
  for (const auto& [no, hero] : heroes_) {
    if (no < kFirstEnemy) numbers.push_back(no);
  }
  return numbers;
}

TeamLevel Masters::teamLevel(int level) const {
  // Levels outside the table take its first or last row. The test for an empty table must come
  // first, since there would be no row to clamp to.
  return teamLevels_.empty() ? TeamLevel{} : teamLevels_[std::clamp(level, 1, maxTeamLevel()) - 1];
}

int Masters::skillCost(int skill, int level) const {
  // Skill 2 at level 5 reads index 4 + 20 = 24. Skill 2 at level 1 thus costs as much as skill 1
  // at level 21, in keeping with the 20 levels by which it trails. Past the end of the table `at`
  // throws.
  return skillCosts_.at(level - 1 + kSkillCostRowsApart * (skill - 1));
}

const Json& Masters::rows(const std::string& table) const {
  std::unique_ptr<Json>& rows = tables_[table];
  // If reading throws, the entry stays null and the next call tries again. Each table lives in its
  // own allocation, so references handed out earlier stay valid when others are added.
  if (!rows) rows = std::make_unique<Json>(readTable(served_ / "masters" / table));
  return *rows;
}

const Json& Masters::row(const std::string& table, int value, const std::string& column) const {
  for (const Json& candidate : rows(table)) {
    // The first match in order of `id` wins. Rows without the column are passed over, and a text
    // cell doesn't equal a number, even "5" and 5.
    if (const auto cell = candidate.find(column); cell != candidate.end() && *cell == value) return candidate;
  }
  throw std::out_of_range(fmt::format("{} has no row with {} {}", table, column, value));
}

}  // namespace tulvex::dev
