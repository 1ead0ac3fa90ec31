#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/local_rows.h"

namespace tulvex {

class App;

/// An entry of a reply's `DSoul`: a dragon soul's level before and after, and its pieces after.
struct SoulChange {
  int no = 0;
  int blv = 0, alv = 0;
  int aqty = 0;
};

/// An entry of a reply's `Hero` where heroes are won as information: `qty` of the item `sno`.
struct HeroPrize {
  int no = 0;
  int sno = 0;
  int qty = 0;
  bool isNew = false;

  /// The key of its announcement.
  std::string announcement() const;
};

SoulChange readSoulChange(const Json& entry);
HeroPrize readHeroPrize(const Json& entry);

/// What one reply has granted.
struct Reward {
  std::optional<int64_t> money, gem;  ///< The totals afterwards, where the reply tells them.
  std::optional<int> stamina;
  int64_t moneyGain = 0, gemGain = 0;  ///< The amounts, where it tells only those.
  int staminaGain = 0;
  std::vector<ItemRow> items;  ///< Added to the counts; a negative one is spent.
  std::vector<SoulChange> souls;
  std::vector<HeroPrize> heroPrizes;
  std::vector<HeroRow> joinedHeroes;  ///< Those that enter the roster at once (`readHeroRow`).
  /// The item counts when the command was asked, where the caller took them: each count then moves once from its value
  /// there (`LocalTables::changeItemOnce`), whether or not the items were read again before the reply came.
  std::optional<ItemCounts> before;
};

/// What a stored reward gives the screen to tell.
struct RewardNews {
  std::vector<int> newHeroes;                  ///< The joined heroes that were not in the roster yet.
  std::vector<std::string> soulAnnouncements;  ///< The keys for souls that were completed or rose.
};

/// Writes the reward into the player's state and the local tables, and draws nothing. Call it whether or not the screen
/// that asked is still there.
RewardNews storeReward(App& app, const Reward& reward);

}  // namespace tulvex
