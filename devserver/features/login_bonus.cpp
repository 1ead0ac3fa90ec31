// The monthly calendar of login rewards.
#include <array>
#include <chrono>
#include <nlohmann/json.hpp>

#include "devserver/features/mail.h"
#include "devserver/registry.h"

namespace tulvex::dev {
namespace {

// Gives one calendar cell per game day and, to players of a high enough VIP level, a second share
// of it. cellOf computes a cell from its number and progressOf holds how many were taken this
// month; the calendar, the claim and the home mark derive from these two. The count moves with
// claims and not with the date, so a missed day skips no cell.
constexpr int kJapanOffsetSeconds = 9 * 3600;
constexpr int kMonthsHero = 10005;
/// The heroes of the four weekly cells, none of whom the story brings: the month's hero first, whose information the
/// fifth day gives.
constexpr std::array kWeeksHeroes{kMonthsHero, 10007, 10008, 10009};
// What the client is told of an owed VIP part: 100 when the player can take it now, 50 while the
// level is too low.
constexpr int kVipPartWaits = 100, kVipPartOutOfReach = 50;

struct Cell {
  Gift gift;
  // The least VIP level that doubles the gift; 0 means no doubling.
  int vipdouble = 0;
};

/// The same kinds each week, in growing amounts and for rising VIP levels.
Cell cellOf(int day) {
  // Day 18 falls in week 3 with 17 % 7 = 3, so it gives 15 skip tickets. The hero cells are days
  // 7, 14, 21 and 28, which keeps the index within the four heroes.
  const int week = 1 + (day - 1) / 7;
  switch ((day - 1) % 7) {
    case 0: return {{"gem", 0, 25 * week}, week};
    case 1: return {{"item", 40002, 2 * week}};
    case 2: return {{"gold", 0, 10000 * week}, week + 1};
    case 3: return {{"item", kSkipTicket, 5 * week}};
    case 4: return {{"info", kMonthsHero + kInfoItemOffset, 2 * week}, 2 * week + 1};
    case 5: return {{"item", 100001, 5 * week}};
    default: return {{"hero", kWeeksHeroes.at(static_cast<size_t>(week - 1)), 1}};
  }
}

std::chrono::year_month thisMonth(const World& world) {
  using namespace std::chrono;
  // Starts from the game day and not from the clock, so that month and game day change together.
  const year_month_day date = floor<days>(sys_seconds(seconds(World::startOfDay(world.today()) + kJapanOffsetSeconds)));
  return date.year() / date.month();
}

/// `count` cells are rewarded, the last of them on `day`; `owed` while its VIP part is not.
Json& progressOf(Call& call) {
  const auto month = thisMonth(call.world);
  const int serial = static_cast<int>(month.year()) * 12 + static_cast<int>(unsigned{month.month()});
  Json& progress = call.document("loginBonus");
  // A new month starts the count over and drops an owed VIP part.
  if (progress.value("month", 0) != serial) progress = {{"month", serial}, {"count", 0}, {"day", -1}, {"owed", false}};
  return progress;
}

bool claimedToday(Call& call) { return progressOf(call)["day"] == call.world.today(); }

int vipPart(Call& call) {
  const Json& progress = progressOf(call);
  // An owed part lapses with the game day, since the new day is not yet claimed.
  if (!claimedToday(call) || progress["owed"] == false) return 0;
  return call.player().vip >= cellOf(progress["count"]).vipdouble ? kVipPartWaits : kVipPartOutOfReach;
}

Reply calendar(Call& call) {
  const auto month = thisMonth(call.world);
  Json list;
  for (unsigned day = 1; day <= unsigned{(month / std::chrono::last).day()}; ++day) {
    const auto [gift, vipdouble] = cellOf(static_cast<int>(day));
    list.push_back(
        {{"day", day}, {"type", gift.type}, {"reward", gift.no}, {"qty", gift.qty}, {"vipdouble", vipdouble}});
  }
  return Json{{"list", list},
              {"month", unsigned{month.month()}},
              {"day", progressOf(call)["count"].get<int>() + 1},
              {"flag", claimedToday(call) ? 1 : 0},
              {"vip", vipPart(call)}};
}

Reply claim(Call& call) {
  const bool vipPartOnly = claimedToday(call);
  require(!vipPartOnly || vipPart(call) == kVipPartWaits);
  Json& progress = progressOf(call);
  const int count = progress["count"].get<int>() + (vipPartOnly ? 0 : 1);
  auto [gift, vipdouble] = cellOf(count);
  const bool entitled = vipdouble > 0 && call.player().vip >= vipdouble;
  // Cell 1 holds 25 gems. VIP 1 gets both shares at once, 50; VIP 0 gets 25 and can fetch the
  // other 25 if the level rises to 1 that same day.
  const int shares = entitled && !vipPartOnly ? 2 : 1;
  // A claim of the VIP part keeps the count and turns owed to false, so a third claim that day is
  // refused.
  progress.update({{"count", count}, {"day", call.world.today()}, {"owed", vipdouble > 0 && !entitled}});
  gift.qty *= shares;
  Json heroes = Json::array();
  grantGift(call.world, call.player(), gift, heroes);
  return Json{{"type", gift.type},
              {"no", gift.no},
              {"qty", gift.qty},
              {"Hero", heroes},
              {"vipdouble", entitled ? vipdouble : 0},
              {"flag", shares}};
}

}  // namespace

void addLoginBonus(Registry& registry) {
  registry.on("loginbonus.php", "t@check", calendar);
  registry.on("loginbonus.php", "t@get", claim);
  registry.onHomeStatus([](Call& call, Json& status) {
    // A VIP part out of reach leaves the mark alone, as there is nothing to claim.
    if (!claimedToday(call) || vipPart(call) == kVipPartWaits) status["login"]["flag"] = 1;
  });
}

}  // namespace tulvex::dev
