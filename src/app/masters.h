#pragma once

#include <map>

#include "app/database.h"
#include "app/master_rows.h"

namespace tulvex {

class Files;
struct Player;

/// The downloaded master databases and level tables. Until the download has opened one, it has no rows. Pointers into
/// it last until the next download: copy what a screen keeps.
class Masters {
 public:
  Masters(const Files& files, const Player& player);

  /// Opens a downloaded file in place of the master of that name. False when it does not hold that table, or holds
  /// anything else; a name that the game does not read is passed over.
  bool open(const std::string& name, const std::string& path);
  void close();
  /// Gives the player's own hero the player's present name.
  void renamePlayerHero();

  /// Null for a number without a row.
  const ItemMaster* getITEMMASTER(int no) const;
  const HeroMaster* getHEROMASTER(int no) const;
  const std::map<int, ItemMaster>& items() const { return ITEMMASTER; }
  /// The heroes that a player can own, by number.
  std::vector<HeroMaster> playerHeroes() const;
  /// "" for a number without a row.
  std::string itemName(int no) const;
  std::string heroName(int no) const;

  /// The item that each slot takes at that grade; all 0 when there is no row.
  std::array<int, kHeroSlots> slotItems(int heroNo, int color) const;
  std::vector<SkillMaster> skills(int characterNo) const;
  /// A soul at level 0 is described by its first level.
  std::optional<SoulMaster> soul(int no, int lv) const;

  std::optional<StageMaster> stage(int no) const;
  /// The stages of every type at that place, in table order.
  std::vector<StageMaster> stagesAt(StagePlace place) const;
  std::optional<MapMaster> mapPoint(int no) const;

  std::optional<StoryText> story(int no) const;
  std::optional<StoryTrigger> storyTrigger(int campno, const std::string& timing) const;
  /// The first trigger whose data holds the digits of that number.
  std::optional<StoryTrigger> triggerMentioning(int story) const;

  /// Rows as they are stored, for the developers' bench.
  std::vector<Json> getDBdataSQLite(const std::string& name, const RowFilter& filter) const {
    return databases_.at(name).getDBdataSQLite(filter);
  }

  /// The experience that takes a hero from that level to the next.
  std::optional<int> heroExp(int level) const;
  /// The gold that raises skill 1, 2 or 3 from that level.
  std::optional<int> skillCost(int skill, int level) const;
  /// Reads those two tables from their downloaded files.
  void loadLevelTables();

 private:
  const Files& files_;
  const Player& player_;
  std::map<std::string, Database> databases_;
  std::map<int, ItemMaster> ITEMMASTER;
  std::map<int, HeroMaster> HEROMASTER;
  std::vector<int> heroExp_, skillCosts_;
};

}  // namespace tulvex
