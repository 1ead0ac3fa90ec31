#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/account.h"
#include "devserver/json.h"

namespace tulvex::dev {

/// Stat key ("STR", "maxhp", ...) to amount; absent keys are 0.
using Stats = std::map<std::string, double>;

enum class ItemType {
  Equipment = 1,
  Potion = 2,
  SoulShard = 3,
  Material = 4,
  SkipTicket = 5,
  ForSale = 6,
  HeroInfo = 7,
  Improvement = 10,
};

struct ItemStack {
  int no = 0;
  int qty = 0;
};

/// A row of `itemMasters`.
struct ItemMaster {
  int no = 0;
  std::string name;
  ItemType type{};
  int color = 1;
  int price = 0;
  int soul = 0;  // a potion's experience, or how many information items recruit the hero
  int equipLevel = 0;
  std::vector<ItemStack> recipe;  // empty when it cannot be crafted
  int craftCost = 0;
  Stats stats;
};

/// A row of `heroMasters`: a hero, or from 20000 on an enemy.
struct HeroMaster {
  int no = 0;
  std::string name;
  int atb = 0;
  std::string line;    // "front", "middle" or "back"
  std::string gender;  // "m" or "f"
  int defstar = 1;     // the rank it joins with
};

/// One enemy of a wave.
struct StageEnemy {
  int no = 0;
  int lv = 1;
  int color = 1;
  int rank = 1;
  std::string size;  // "b" for a boss, else empty
};

/// A row of `campaignMasters`.
struct StageMaster {
  int no = 0;
  int chapter = 0;
  int stage = 0;  // its number within the chapter
  std::string name;
  int type = 0;  // 0 normal, 1 hard
  int mapno = 0;
  int heroAdd = 0;  // the guest hero
  int rules = 0;
  int stamina = 0;
  int exp = 0;      // for the team
  int heroExp = 0;  // for each member
  int gold = 0;
  int timeLimit = 0;
  std::string bgm;
  std::string battleImg;  // a background for each wave, joined by ","
  std::vector<std::vector<StageEnemy>> waves;
  std::vector<int> drops;
};

/// A row of the team level table.
struct TeamLevel {
  int exp = 0;  // needed for the next level
  int staminaMax = 0;
  int heroLevelCap = 0;
};

/// The master databases and CSV tables that clients download, read from the same files. Looking up a number that has
/// no row throws, which answers a request with "error".
class Masters {
 public:
  /// A missing file counts as an empty table.
  explicit Masters(const std::filesystem::path& served);
  ~Masters();

  const std::map<int, ItemMaster>& items() const { return items_; }
  const std::map<int, HeroMaster>& heroes() const { return heroes_; }
  const std::map<int, StageMaster>& stages() const { return stages_; }
  const ItemMaster& item(int no) const { return items_.at(no); }
  const HeroMaster& hero(int no) const { return heroes_.at(no); }
  const StageMaster& stage(int no) const { return stages_.at(no); }

  /// The heroes a player can own, in ascending order.
  std::vector<int> playableHeroes() const;
  /// The items that a hero's slots take at a grade.
  const std::array<int, kSlotCount>& slotItems(int hero, int color) const { return slots_.at({hero, color}); }
  bool hasGrade(int hero, int color) const { return slots_.contains({hero, color}); }

  int maxTeamLevel() const { return static_cast<int>(teamLevels_.size()); }
  TeamLevel teamLevel(int level) const;
  /// The experience that takes a hero from `level` to the next.
  int heroExp(int level) const { return heroExp_.at(level - 1); }
  /// The gold that raises skill 1, 2 or 3 from `level`.
  int skillCost(int skill, int level) const;

  /// Every row of a master as an object, in table order, for the columns that have no field above.
  const Json& rows(const std::string& table) const;
  /// The first row of a master whose `column` holds `value`.
  const Json& row(const std::string& table, int value, const std::string& column = "no") const;

 private:
  std::filesystem::path served_;
  mutable std::map<std::string, std::unique_ptr<Json>> tables_;
  std::map<int, ItemMaster> items_;
  std::map<int, HeroMaster> heroes_;
  std::map<int, StageMaster> stages_;
  std::map<std::pair<int, int>, std::array<int, kSlotCount>> slots_;
  std::vector<TeamLevel> teamLevels_;
  std::vector<int> heroExp_;
  std::vector<int> skillCosts_;
};

/// The stat columns of a master row that are not 0.
Stats statsOf(const Json& row);

}  // namespace tulvex::dev
