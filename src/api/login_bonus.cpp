/*
 * Reads the login calendar and claims the day's bonus, all through one endpoint. The two calendar
 * calls send the same query and share a reader; they differ in going through fetch or ask.
 */
#include "api/login_bonus.h"

namespace tulvex::api {
namespace {

constexpr int kVipPartWaits = 100;

// The calendar keeps the number under "reward" and a claim under "no", so the caller names the
// field. An item must have its number and count; for other types both fall back to 0.
Bonus readBonus(const Json& record, std::string_view numberField) {
  Bonus bonus{.type = record["type"].toText(), .vipdouble = record["vipdouble"].toInt(0)};
  bonus.no = bonus.isItem() ? record[numberField].toInt() : record[numberField].toInt(0);
  bonus.qty = bonus.isItem() ? record["qty"].toInt() : record["qty"].toInt(0);
  return bonus;
}

// The reply's vip sets two marks: 0 sets neither, 50 would set only vipPartLeft, and 100 sets
// vipPartWaits as well.
Calendar readCalendar(const Json& reply) {
  const int vip = reply["vip"].toInt(0);
  return {.list = reply["list"].container().list([](const Json& cell) {
            return CalendarCell{readBonus(cell, "reward"), cell["day"].toInt(0)};
          }),
          .month = reply["month"].toInt(),
          .day = reply["day"].toInt(),
          .claimedToday = reply["flag"].toInt() != 0,
          .vipPartLeft = vip > 0,
          .vipPartWaits = vip == kVipPartWaits};
}

BonusClaim readClaim(const Json& reply) {
  return {readBonus(reply, "no"), reply["Hero"].list(readHeroPrize), reply["flag"].toInt(0) >= 2};
}

}  // namespace

void loginCalendar(Server& server, Then<Calendar> then) {
  server.fetch({"loginbonus.php", server.query("t", "check")}, readCalendar, std::move(then));
}

void loginCalendarQuietly(Server& server, Done<Calendar> done) {
  server.ask({"loginbonus.php", server.query("t", "check")}, readCalendar, std::move(done));
}

void claimLoginBonus(Server& server, Then<BonusClaim> then, std::function<void()> onFailure) {
  server.fetch({.endpoint = "loginbonus.php",
                .query = server.query("t", "get"),
                .changes = Change::Records | Change::Header | Change::Items | Change::Souls},
               readClaim, std::move(then), std::move(onFailure));
}

}  // namespace tulvex::api
