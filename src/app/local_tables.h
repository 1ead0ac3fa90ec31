#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/database.h"
#include "app/local_rows.h"

namespace tulvex {

class Files;
struct Player;

/// The player's data on the device: a cache of items, heroes and dragon souls, the saved parties, and the marks of
/// stories, tutorials and news. Lists come in stored order.
class LocalTables {
 public:
  LocalTables(const Files& files, const Player& player) : files_(files), player_(player) {}

  /// Opens all seven once the account is known, with the cache emptied for its refill.
  void open();
  void close();
  /// Forgets what belongs to the account, for a transfer; the marks are the device's and stay.
  void dropAccountTables();
  /// Whether a path among the documents is one of these tables' files.
  static bool ownsFile(std::string_view path);

  std::vector<ItemRow> items() const;
  std::optional<ItemRow> item(int no) const;
  int itemCount(int no) const { return item(no).value_or(ItemRow{}).qty; }
  /// Adds to a count, which may go below 0, and returns it. Taking from an item without a row does nothing.
  int controllLocalItems(int no, int delta);
  void setItemCount(int no, int qty);
  ItemCounts itemCounts() const;
  /// Moves a count by `change` from what it was when the command was asked (`before`, where an item without a row held
  /// none), unless the tables show that already: a reply that comes after the items were read again, when the first
  /// tries were lost, finds its effect there, and adds nothing twice. An item that had no row is not taken from.
  void changeItemOnce(int no, const ItemCounts& before, int change);
  /// While `body` runs, `changeItemOnce` moves counts from `first`, when there is one, in place of what it is given:
  /// the counts from when a command was first asked, whose reply comes only now.
  void countFrom(const ItemCounts* first, const std::function<void()>& body);
  void resetItems();
  void refillItems(const std::vector<ItemRow>& records);

  std::vector<HeroRow> heroes() const;
  std::vector<HeroRow> heroesByLevel() const;  ///< Highest first.
  std::optional<HeroRow> hero(int no) const;
  /// For a hero that has just joined: `addHero({.no, .rank, .color, .power})`. False when it has a row already.
  bool addHero(HeroRow joined);
  /// False when the hero has no row.
  bool updateHero(int no, const std::function<void(HeroRow&)>& change);
  void refillHeroes(const std::vector<HeroRow>& records);

  std::vector<SoulRow> souls() const;
  std::optional<SoulRow> soul(int no) const;
  void saveSoul(const SoulRow& soul);
  void refillSouls(const std::vector<SoulRow>& records);

  /// A kind is "campaign", "arena", "arenaDefense", "crusade", "trial1" to "trial3", "timeRift1", "timeRift2" or
  /// "guildDefense". Any other has no party and cannot be saved.
  SavedParty party(const std::string& kind) const;
  /// Gives the table the kind's column and its souls' column where it lacks them, both empty.
  void addPartyColumns(const std::string& kind);
  void saveParty(const std::string& kind, const SavedParty& party);
  /// Always three.
  std::vector<SavedParty> grandArenaTeams() const;
  void saveGrandArenaTeams(const std::vector<SavedParty>& teams);

  /// Absent for a step that was never armed; 0 is armed and 1 done.
  std::optional<int> tutorialFlag(int step) const;
  bool isTutorialArmed(int step) const { return tutorialFlag(step) == 0; }
  /// False, and nothing changes, when the step was armed or done before.
  bool armTutorial(int step);
  void finishTutorial(int step) { setTutorialFlag(step, 1); }
  void setTutorialFlag(int step, int flag);

  bool isStoryRead(int no) const;
  void markStoryRead(int no);

  /// When that news last opened by itself.
  std::optional<int64_t> newsMark(int64_t id) const;
  void setNewsMark(int64_t id, int64_t time);

 private:
  void openTable(Database& table, Database::Worth worth, const std::string& columns);
  void writeHero(const HeroRow& hero);
  std::string partyText(const std::string& column) const;
  void savePartyTexts(const std::string& kind, const std::string& heroes, const std::string& souls);

  const Files& files_;
  const Player& player_;
  Database parties_{"parties"}, advChecks_{"advChecks"}, items_{"items"}, heroes_{"heroes"},
      dragonSouls_{"dragonSouls"}, tutoChecks_{"tutoChecks"}, eventChecks_{"eventChecks"};
  const ItemCounts* firstCounts_ = nullptr;  ///< while `countFrom` runs
};

}  // namespace tulvex
