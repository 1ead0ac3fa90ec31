#pragma once

#include "app/rewards.h"
#include "app/server.h"

namespace tulvex::api {

/// What a day of the calendar gives.
struct Bonus {
  std::string type;  ///< "item", "info", "hero", "gem" or "gold".
  int no = 0;        ///< Of the item or hero.
  int qty = 0;
  int vipdouble = 0;  ///< The VIP level from which it is doubled; 0 for none.

  bool isItem() const { return type == "item" || type == "info"; }
  bool isHero() const { return type == "hero"; }
};

struct CalendarCell {
  Bonus bonus;
  int day = 0;
};

struct Calendar {
  std::vector<CalendarCell> list;
  int month = 0;
  int day = 1;  ///< The next cell to be rewarded.
  bool claimedToday = false;
  bool vipPartLeft = false;   ///< The last rewarded cell has not been doubled.
  bool vipPartWaits = false;  ///< That can be claimed now.

  /// Whether something can be claimed today, as the home's mark tells.
  bool bonusWaits() const { return !claimedToday || vipPartWaits; }
};

struct BonusClaim {
  Bonus bonus;
  std::vector<HeroPrize> Hero;
  bool doubled = false;  ///< Both parts at once, not the VIP part alone.
};

void loginCalendar(Server& server, Then<Calendar> then);
/// The same read with no overlay and no toast, for a calendar that is open already.
void loginCalendarQuietly(Server& server, Done<Calendar> done);
void claimLoginBonus(Server& server, Then<BonusClaim> then, std::function<void()> onFailure = {});

}  // namespace tulvex::api
