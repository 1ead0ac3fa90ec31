/*
 * Keeps the player's data in seven SQLite tables, each in a file of its own under one folder.
 * open() deletes and recreates the cache tables but keeps the parties and marks, and must come
 * before the reads and writes. Writes of single rows go through put, which updates or inserts by
 * number, while parties live in one row with two text columns per kind. Reads turn rows into
 * structs through the readers of local_rows. New rows that carry an account take it from the
 * shared player_, except that refilled heroes bring their own.
 */
#include "app/local_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "app/state.h"
#include "core/files.h"
#include "core/text.h"

namespace tulvex {
namespace {

using Worth = Database::Worth;

constexpr const char* kFolder = "localdb/";
// These must match the names given to the Database members, since ownsFile recognises the files by
// them.
constexpr std::array kTables{"parties", "advChecks", "items", "heroes", "dragonSouls", "tutoChecks", "eventChecks"};

constexpr std::array kFirstPartyKinds{"campaign", "arena", "arenaDefense", "crusade", "trial1", "trial2", "trial3"};
/// Their columns are added when they are first saved.
constexpr std::array kLaterPartyKinds{"timeRift1", "timeRift2", "guildDefense", "garena"};
constexpr size_t kGrandArenaTeams = 3;

/// A column with the value to write into it.
struct Cell {
  // Goes into the SQL text as it stands, whereas the value is bound, so a column name must come
  // from the code and not from data.
  std::string column;
  SqlValue value;
};

/// Sets the cells of the row with that number, or adds the row, with `onlyNew` as well.
void put(Database& table, int64_t no, std::vector<Cell> cells, const std::vector<Cell>& onlyNew = {}) {
  const bool exists = !table.getDBdataSQLite({.where = "no = ?", .values = {no}, .limit = 1}).empty();
  // An update leaves the onlyNew columns alone, so an existing row keeps its mid.
  if (!exists) cells.insert(cells.end(), onlyNew.begin(), onlyNew.end());
  std::vector<std::string> columns;
  std::vector<SqlValue> values;
  for (const Cell& cell : cells) {
    columns.push_back(cell.column);
    values.push_back(cell.value);
  }
  // The number is the last placeholder in both statements. Setting qty gives "UPDATE items SET qty
  // = ? WHERE no = ?", or for a new row "INSERT INTO items (qty, mid, no) VALUES (?, ?, ?)".
  values.emplace_back(no);
  const std::string places = join(std::vector<std::string>(values.size(), "?"), ", ");
  // Joining with " = ?, " leaves the last column without its placeholder, which the format string
  // supplies.
  table.run(exists ? fmt::format("UPDATE {} SET {} = ? WHERE no = ?", table.table(), join(columns, " = ?, "))
                   : fmt::format("INSERT INTO {} ({}, no) VALUES ({})", table.table(), join(columns, ", "), places),
            values);
}

// An absent row gives no value, which callers tell apart from a stored flag of 0.
std::optional<int64_t> flagOf(const Database& marks, int64_t no) {
  return marks.byNo([](const Json& row) { return row["flag"].toInt64(0); }, no);
}

// Two columns per kind: campaign holds the heroes and campaignDS the souls.
std::string partyColumns() {
  std::string columns = "mid INTEGER";
  for (const char* kind : kFirstPartyKinds) columns += fmt::format(", {0} TEXT, {0}DS TEXT", kind);
  return columns;
}

// The names must agree with those that readHeroRow reads and writeHero writes; a new hero field
// has to be added in all three places.
std::string heroColumns() {
  std::string columns =
      "mid INTEGER, no INTEGER, lv INTEGER, exp INTEGER DEFAULT 0, rank INTEGER, color INTEGER, "
      "power INTEGER DEFAULT 0, state INTEGER DEFAULT 0";
  for (int slot = 1; slot <= kHeroSlots; ++slot) {
    for (const char* field : {"no", "lv", "exp"}) columns += fmt::format(", slot{}{} INTEGER DEFAULT 0", slot, field);
  }
  for (int skill = 1; skill <= kHeroSkills; ++skill) {
    columns += fmt::format(", skill{}lv INTEGER DEFAULT {}", skill, skill == 1 ? 1 : 0);
  }
  return columns + ", merGuild INTEGER DEFAULT 0, merTime INTEGER DEFAULT 0";
}

// Guards the places where a kind becomes part of a column name in SQL text. It accepts "garena"
// too, which saveGrandArenaTeams needs.
bool isPartyKind(const std::string& kind) {
  return std::ranges::count(kFirstPartyKinds, kind) + std::ranges::count(kLaterPartyKinds, kind) > 0;
}

}  // namespace

void LocalTables::openTable(Database& table, Worth worth, const std::string& columns) {
  const std::string path = files_.documentPath(kFolder + table.table());
  if (worth == Worth::Cache) {
    // resetItems may come here with the table open, so it is closed before its file is removed.
    table.close();
    std::remove(path.c_str());  // also rids it of a damaged file
  }
  table.open(path, worth);
  // On a kept table this changes nothing once the table exists, so columns added to the list later
  // do not reach it; addPartyColumns is there for that.
  table.run(fmt::format("CREATE TABLE IF NOT EXISTS {} (id INTEGER PRIMARY KEY UNIQUE, {});", table.table(), columns));
}

void LocalTables::resetItems() { openTable(items_, Worth::Cache, "mid INTEGER, no INTEGER, qty INTEGER"); }

void LocalTables::open() {
  std::error_code ignored;  // each table reports for itself
  std::filesystem::create_directories(files_.documentPath(kFolder), ignored);

  openTable(parties_, Worth::Kept, partyColumns());
  // Party saves update the row with id 1 and never insert one, so a new table needs this row.
  // SQLite gives the first row of an empty table id 1.
  if (parties_.getDBdataSQLite().empty()) {
    parties_.run("INSERT INTO parties (mid, campaign) VALUES (?, '10031,10032')", {player_.AID});
  }
  openTable(advChecks_, Worth::Kept, "no INTEGER, flag INTEGER");
  resetItems();
  openTable(heroes_, Worth::Cache, heroColumns());
  openTable(dragonSouls_, Worth::Cache, "mid INTEGER, no INTEGER, lv INTEGER, qty INTEGER");
  openTable(tutoChecks_, Worth::Kept, "no INTEGER, flag INTEGER");
  openTable(eventChecks_, Worth::Kept, "no INTEGER DEFAULT 0, flag INTEGER DEFAULT 0");
}

void LocalTables::close() {
  for (Database* table : {&parties_, &advChecks_, &items_, &heroes_, &dragonSouls_, &tutoChecks_, &eventChecks_}) {
    table->close();
  }
}

void LocalTables::dropAccountTables() {
  // A transfer may be settled at start-up, before the tables are open.
  parties_.open(files_.documentPath(kFolder + parties_.table()), Worth::Kept);
  // The next open() recreates the three cache tables anyway. parties_ is kept by open(), so
  // without this drop the former account's parties would remain.
  for (Database* table : {&items_, &heroes_, &dragonSouls_, &parties_}) {
    table->run(fmt::format("DROP TABLE IF EXISTS {};", table->table()));
    table->close();
  }
}

bool LocalTables::ownsFile(std::string_view path) {
  return std::ranges::any_of(kTables, [&](const std::string& table) {
    // "localdb/items" and "localdb/items-journal" match, while "localdb/items2" does not.
    return path == kFolder + table || path.starts_with(kFolder + table + "-");  // "-journal" and the like
  });
}

std::vector<ItemRow> LocalTables::items() const { return items_.all(readItemRow); }

std::optional<ItemRow> LocalTables::item(int no) const { return items_.byNo(readItemRow, no); }

// A missing row counts as 0 when something is added, and the row is created then.
int LocalTables::controllLocalItems(int no, int delta) {
  const std::optional<ItemRow> held = item(no);
  if (!held && delta < 0) return 0;
  // Summed in 64 bits, because two ints can overflow before the clamp gets to see them.
  const int64_t sum = int64_t{held ? held->qty : 0} + delta;
  const auto afterQty = static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
  setItemCount(no, afterQty);
  return afterQty;
}

void LocalTables::setItemCount(int no, int qty) { put(items_, no, {{"qty", qty}}, {{"mid", player_.AID}}); }

ItemCounts LocalTables::itemCounts() const {
  ItemCounts counts;
  for (const ItemRow& row : items()) counts[row.no] = row.qty;
  return counts;
}

// Works toward a target count instead of adding blindly. With 5 before and a change of +3 the
// target is 8: a table still at 5 is set to 8, and one already at 8 or more is left alone. For -2
// the target is 3, and a count of 3 or less stays.
void LocalTables::changeItemOnce(int no, const ItemCounts& given, int change) {
  const ItemCounts& before = firstCounts_ ? *firstCounts_ : given;
  const auto held = before.find(no);
  // Without an earlier count there is no target for a taking, so controllLocalItems goes by the
  // row as it is now.
  if (held == before.end() && change < 0) return void(controllLocalItems(no, change));
  const int64_t was = held == before.end() ? 0 : held->second;
  const auto after = static_cast<int>(std::clamp<int64_t>(was + change, INT32_MIN, INT32_MAX));
  const int now = itemCount(no);
  if (change > 0 ? now < after : now > after) setItemCount(no, after);
}

void LocalTables::countFrom(const ItemCounts* first, const std::function<void()>& body) {
  // A null first keeps the counts of an enclosing countFrom. The pointer is borrowed, so the
  // counts must outlive body.
  const ItemCounts* const outer = std::exchange(firstCounts_, first ? first : firstCounts_);
  try {
    body();
  } catch (...) {
    // Restored on an exception as well, or later changes would be measured against counts that may
    // no longer exist.
    firstCounts_ = outer;
    throw;
  }
  firstCounts_ = outer;
}

// Items missing from the records keep their rows; resetItems must run first if they are to go.
void LocalTables::refillItems(const std::vector<ItemRow>& records) {
  // Looking each of thousands of records up in the table would read it through each time.
  std::map<int, bool> stored;
  for (const ItemRow& row : items()) stored[row.no] = true;
  items_.together([&] {
    for (const auto& [no, qty] : records) {
      // Marks the number as stored while asking whether it was, so a number that occurs twice in
      // the records is inserted once and then updated.
      if (std::exchange(stored[no], true)) {
        setItemCount(no, qty);
      } else {
        items_.run("INSERT INTO items (mid, no, qty) VALUES (?, ?, ?)", {player_.AID, no, qty});
      }
    }
  });
}

std::vector<HeroRow> LocalTables::heroes() const { return heroes_.all(readHeroRow); }

// Heroes of equal level follow in the order of their ids.
std::vector<HeroRow> LocalTables::heroesByLevel() const { return heroes_.all(readHeroRow, {.order = "lv DESC, id"}); }

std::optional<HeroRow> LocalTables::hero(int no) const { return heroes_.byNo(readHeroRow, no); }

// Writes every column, so the caller must pass a complete row, with mid filled in.
void LocalTables::writeHero(const HeroRow& hero) {
  std::vector<Cell> cells{
      {"mid", hero.mid},        {"lv", hero.lv},       {"exp", hero.exp},     {"rank", hero.rank},
      {"color", hero.color},    {"power", hero.power}, {"state", hero.state}, {"merGuild", hero.merGuild},
      {"merTime", hero.merTime}};
  for (int i = 0; i < kHeroSlots; ++i) {
    const std::string slot = fmt::format("slot{}", i + 1);
    // Bound by position, so it depends on the order of the fields in EquipSlot.
    const auto& [no, lv, exp] = hero.slots[i];
    cells.insert(cells.end(), {{slot + "no", no}, {slot + "lv", lv}, {slot + "exp", exp}});
  }
  for (int i = 0; i < kHeroSkills; ++i) cells.push_back({fmt::format("skill{}lv", i + 1), hero.skillLv[i]});
  put(heroes_, hero.no, std::move(cells));
}

bool LocalTables::addHero(HeroRow joined) {
  if (hero(joined.no)) return false;
  joined.mid = player_.AID;
  writeHero(joined);
  return true;
}

// The change works on a copy that is then written back whole. It must leave no untouched, because
// writeHero finds the row by it.
bool LocalTables::updateHero(int no, const std::function<void(HeroRow&)>& change) {
  std::optional<HeroRow> row = hero(no);
  if (!row) return false;
  change(*row);
  writeHero(*row);
  return true;
}

void LocalTables::refillHeroes(const std::vector<HeroRow>& records) {
  heroes_.together([&] {
    for (const HeroRow& record : records) writeHero(record);
  });
}

std::vector<SoulRow> LocalTables::souls() const { return dragonSouls_.all(readSoulRow); }

std::optional<SoulRow> LocalTables::soul(int no) const { return dragonSouls_.byNo(readSoulRow, no); }

void LocalTables::saveSoul(const SoulRow& soul) {
  put(dragonSouls_, soul.no, {{"lv", soul.lv}, {"qty", soul.qty}}, {{"mid", player_.AID}});
}

void LocalTables::refillSouls(const std::vector<SoulRow>& records) {
  dragonSouls_.together([&] {
    for (const SoulRow& record : records) saveSoul(record);
  });
}

std::string LocalTables::partyText(const std::string& column) const {
  // An empty table reads as empty text, like a cell without a value.
  return parties_.first([&](const Json& row) { return row[column].toText(""); }, {}).value_or("");
}

void LocalTables::savePartyTexts(const std::string& kind, const std::string& heroes, const std::string& souls) {
  if (!isPartyKind(kind)) return;
  parties_.together([&] {
    // The update names both columns, and SQLite rejects a statement with an unknown column.
    addPartyColumns(kind);
    parties_.run(fmt::format("UPDATE parties SET {0} = ?, {0}DS = ? WHERE id = 1", kind), {heroes, souls});
  });
}

void LocalTables::addPartyColumns(const std::string& kind) {
  if (!isPartyKind(kind)) return;
  for (const std::string& column : {kind, kind + "DS"}) {
    // SQLite refuses to add a column that exists, hence the test for each of the two.
    if (!parties_.hasColumn(column)) parties_.run(fmt::format("ALTER TABLE parties ADD {} TEXT;", column));
  }
}

SavedParty LocalTables::party(const std::string& kind) const {
  if (!isPartyKind(kind)) return {};
  return {splitNumbers(partyText(kind)), splitNumbers(partyText(kind + "DS"))};
}

void LocalTables::saveParty(const std::string& kind, const SavedParty& party) {
  savePartyTexts(kind, join(party.heroes, ","), join(party.souls, ","));
}

std::vector<SavedParty> LocalTables::grandArenaTeams() const {
  std::vector<std::string> heroes = split(partyText("garena"), "/"), souls = split(partyText("garenaDS"), "/");
  // Pads or cuts to three, so that the loop below can index both lists. "10031,10032/10033" gives
  // two teams with heroes and a third whose text is empty.
  heroes.resize(kGrandArenaTeams);
  souls.resize(kGrandArenaTeams);
  std::vector<SavedParty> teams;
  for (size_t i = 0; i < kGrandArenaTeams; ++i) teams.push_back({splitNumbers(heroes[i]), splitNumbers(souls[i])});
  return teams;
}

// Commas separate numbers and slashes separate teams. Heroes and souls go into separate texts,
// matched by position, so a team without souls still takes its place.
void LocalTables::saveGrandArenaTeams(const std::vector<SavedParty>& teams) {
  std::vector<std::string> heroes, souls;
  for (const SavedParty& team : teams) {
    heroes.push_back(join(team.heroes, ","));
    souls.push_back(join(team.souls, ","));
  }
  savePartyTexts("garena", join(heroes, "/"), join(souls, "/"));
}

std::optional<int> LocalTables::tutorialFlag(int step) const { return flagOf(tutoChecks_, step); }

bool LocalTables::armTutorial(int step) {
  // Tests whether a flag exists and not its value, so a step armed with 0 is refused as well.
  if (tutorialFlag(step)) return false;
  setTutorialFlag(step, 0);
  return true;
}

void LocalTables::setTutorialFlag(int step, int flag) { put(tutoChecks_, step, {{"flag", flag}}); }

// The row itself is the mark; the value of its flag is not looked at.
bool LocalTables::isStoryRead(int no) const { return flagOf(advChecks_, no).has_value(); }

void LocalTables::markStoryRead(int no) { put(advChecks_, no, {{"flag", 1}}); }

std::optional<int64_t> LocalTables::newsMark(int64_t id) const { return flagOf(eventChecks_, id); }

// The flag column holds the time here, which is why flagOf reads 64 bits.
void LocalTables::setNewsMark(int64_t id, int64_t time) { put(eventChecks_, id, {{"flag", time}}); }

}  // namespace tulvex
