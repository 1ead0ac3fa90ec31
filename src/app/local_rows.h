#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace tulvex {

class Json;

inline constexpr int kPlayerHeroNo = 10031;  ///< Bears the player's name.
inline constexpr int kFirstEnemyNo = 20000;
inline constexpr int kSkipTicketNo = 50000;
inline constexpr int kHeroSlots = 6;
inline constexpr int kHeroSkills = 5;

constexpr int infoItemOf(int heroNo) { return heroNo + 60000; }
constexpr bool isInfoItem(int no) { return no >= 70000 && no <= 79999; }
constexpr bool isDragonSoul(int no) { return no >= 30000 && no <= 39999; }

/// A count of one item: held, granted or needed.
struct ItemRow {
  int no = 0;
  int qty = 0;
  bool operator==(const ItemRow&) const = default;
};

/// Item counts by number as they stood when a command was asked: every item with a row, or those its reply moves.
using ItemCounts = std::map<int, int>;

/// What a hero wears in one slot, and how far it is improved; `no` is 0 while the slot is empty.
struct EquipSlot {
  int no = 0;
  int lv = 0;
  int exp = 0;
  bool operator==(const EquipSlot&) const = default;
};

/// An owned hero.
struct HeroRow {
  int64_t mid = 0;  ///< The owner's account.
  int no = 0;
  int lv = 1;
  int exp = 0;
  int rank = 1;   ///< Stars.
  int color = 1;  ///< Grade.
  int power = 0;
  int state = 0;
  std::array<EquipSlot, kHeroSlots> slots{};
  std::array<int, kHeroSkills> skillLv{1, 0, 0, 0, 0};  ///< 0 is not open yet.
  int64_t merGuild = 0;
  int64_t merTime = 0;
  bool operator==(const HeroRow&) const = default;
};

/// A dragon soul's level, 0 while it is incomplete, and the pieces toward the next.
struct SoulRow {
  int no = 0;
  int lv = 0;
  int qty = 0;
  bool operator==(const SoulRow&) const = default;
};

/// The heroes and dragon souls saved for one kind of battle, in slot order.
struct SavedParty {
  std::vector<int> heroes;
  std::vector<int> souls;
  bool operator==(const SavedParty&) const = default;
};

// The server's records are named like the tables' columns, so these read both.
ItemRow readItemRow(const Json& record);
HeroRow readHeroRow(const Json& record);
SoulRow readSoulRow(const Json& record);

}  // namespace tulvex
