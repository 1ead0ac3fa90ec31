#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tulvex::dev {

using AccountId = int64_t;

inline constexpr int kOwnHero = 10031;
inline constexpr int kFirstCompanion = 10032;
inline constexpr int kFirstEnemy = 20000;
inline constexpr int kSkipTicket = 50000;
inline constexpr int kInfoItemOffset = 60000;  // a hero's information item is its number plus this
inline constexpr int kSlotCount = 6;
inline constexpr int kSkillCount = 5;

constexpr bool isDragonSoul(int no) { return no >= 30000 && no <= 39999; }

/// One equipment slot of a hero; `no` is 0 while it is empty.
struct Slot {
  int no = 0;
  int lv = 0;
  int exp = 0;
  bool operator==(const Slot&) const = default;
};

/// A hero as a player owns it, or an enemy as a stage describes it.
struct Hero {
  int no = 0;
  int lv = 1;
  int exp = 0;
  int rank = 1;   // stars
  int color = 1;  // grade
  int state = 0;
  std::array<Slot, kSlotCount> slots{};
  std::array<int, kSkillCount> skills{1, 0, 0, 0, 0};  // levels; 0 is locked
  int64_t merGuild = 0;
  int64_t merTime = 0;
  bool operator==(const Hero&) const = default;
};

/// A dragon soul's level and the pieces collected toward the next one.
struct Soul {
  int lv = 0;
  int qty = 0;
  bool operator==(const Soul&) const = default;
};

/// The heroes and dragon souls saved for one kind of battle, in slot order.
struct Party {
  std::vector<int> heroes;
  std::vector<int> souls;
  bool operator==(const Party&) const = default;
};

/// How an account began.
enum class AccountKind { Newcomer, Veteran, Computer };

/// What every feature may read and change about a player. State that only one feature needs is in its own document.
struct Account {
  AccountId id = 0;
  AccountKind kind = AccountKind::Newcomer;
  std::string device;    // empty for computer players
  std::string password;  // for transfers; the owner may read it back

  std::string name;  // empty until the player has chosen one
  int avatar = 0;
  int level = 1;
  int exp = 0;
  int vip = 0;
  int64_t guildId = 0;
  std::string guildName;

  int64_t gold = 0;
  int64_t gems = 0;
  int stamina = 0;
  int64_t staminaTime = 0;               // when the last stamina step fell due
  std::map<std::string, int64_t> coins;  // "arenaCoin", "guildCoin", "crusadeCoin", "grandCoin"

  std::map<int, int> items;  // number to count
  std::map<int, Hero> heroes;
  std::map<int, Soul> souls;
  std::map<std::string, Party> parties;  // by kind: "campaign", "arenaDefense", "garena1", ...
  std::map<int, int> stars;              // cleared stages and their best grade
  std::set<int> stories;                 // those the client has reported as played

  int itemCount(int no) const { return items.contains(no) ? items.at(no) : 0; }
  bool cleared(int stage) const { return stars.contains(stage); }
  bool operator==(const Account&) const = default;
};

}  // namespace tulvex::dev
