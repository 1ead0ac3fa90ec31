// The diamond packs, the reports of their purchase, and the VIP levels that they earn.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/features/gem_store.h"

#include "devserver/features/mail.h"
#include "devserver/features/vip.h"
#include "devserver/registry.h"
#include "devserver/table_gateway.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

// Lists the packs on sale and turns a reported purchase into diamonds, VIP points and, for the
// daily pass, a run of dated mails. `shop` and `grant` both take their figures from
// `productRecord`, so what is offered and what is credited come from one calculation. `report`
// checks the receipt and records the order before it calls `grant`. The player's "purchases"
// document is the shared state: it holds the points, a mark for each product bought and the day on
// which the pass ends. Product ids count from 1 and are positions in `kPacks`, so reordering the
// table changes what an id buys.
struct Pack {
  const char* pid;
  // The base that first-purchase doubling, the VIP percentage and VIP points are reckoned from.
  int gems;
  // Credited as it stands: neither doubled on a first purchase nor counted towards VIP points.
  int bonus = 0;
  int daily = 0;  // sent by mail on each of `kPassDays` days
};

/// In the order of the builds' product lists.
constexpr std::array<Pack, 7> kPacks{{{"tulvex.gem_pass.480", 240, 0, kPassDailyGems},
                                      {"tulvex.gem_60.120", 60},
                                      {"tulvex.gem_300.600", 300, 15},
                                      {"tulvex.gem_980.1800", 980, 80},
                                      {"tulvex.gem_1980.3600", 1980, 220},
                                      {"tulvex.gem_3280.6000", 3280, 520},
                                      {"tulvex.gem_6480.11800", 6480, 1320}}};
constexpr int kPassDays = 30;
// The points at which each level begins, indexed by level. The values must ascend for the binary
// search in `levelFor`, and must start at 0 so that a player without points gets level 0 and not
// -1.
constexpr std::array<int, kTopVip + 1> kVipPoints{0,    60,    300,   600,   1000,  2000,  3000,  5000,
                                                  7000, 10000, 15000, 20000, 40000, 60000, 80000, 150000};

// Finds the first threshold above `points` and steps back one. 299 points stop at the threshold
// 300, index 2, and give level 1; exactly 300 stop at 600, index 3, and give level 2. Points
// beyond the last threshold give the last level.
int levelFor(int points) {
  return static_cast<int>(std::ranges::upper_bound(kVipPoints, points) - kVipPoints.begin()) - 1;
}

/// An account that was given its level has the points of that level.
int vipPoints(Call& call) {
  // A player set to level 4 who has bought nothing counts as having 1000 points, so the next
  // purchase builds on that level instead of starting from 0.
  return std::max(call.document("purchases").value("points", 0), kVipPoints.at(call.player().vip));
}

Json vipStatus(Call& call) {
  const int level = call.player().vip, points = vipPoints(call);
  return {
      {"vipLevel", level}, {"vipPoint", points}, {"vipNext", level < kTopVip ? kVipPoints.at(level + 1) - points : 0}};
}

// Works out the offer from the player's present VIP level and past purchases, so the same id gives
// other figures after a purchase. At VIP 5, a first purchase of id 3 totals 300 * 2 + 15 + 15 =
// 630 diamonds.
Json productRecord(Call& call, int id) {
  const Pack& pack = kPacks.at(id - 1);
  // The VIP level is the percentage, and the division drops fractions: 60 diamonds at VIP 1 earn
  // no bonus.
  const int vip = call.player().vip, vipBonus = pack.gems * vip / 100;
  // The pass is never a first purchase, so its diamonds are not doubled.
  const bool first = pack.daily == 0 && !call.document("purchases").contains(pack.pid);
  Json record{{"id", id},
              {"no", id},
              {"pid", pack.pid},
              {"img", fmt::format("gem{}", id)},
              {"viewtype", first ? 1 : 0},
              {"once", first ? 1 : 0},
              {"name", ""},
              {"text", ""},
              {"defGem", pack.gems},
              {"bonus", pack.bonus},
              {"vipBonus", vipBonus},
              {"total", pack.gems * (first ? 2 : 1) + pack.bonus + vipBonus + pack.daily * kPassDays},
              {"beforeVipLv", vip},
              {"afterVipLv", levelFor(vipPoints(call) + pack.gems)}};
  if (first) record.update({{"firstBonus", pack.gems}, {"text", fmt::format("初回限定でダイヤ{}個おまけ", pack.gems)}});
  // Runs last because it replaces the "viewtype", "name" and "text" set above.
  if (pack.daily > 0) {
    record.update({{"viewtype", 10},
                   {"name", "毎日ダイヤパス"},
                   {"dailyBonus", pack.daily * kPassDays},
                   {"dailyDay", kPassDays},
                   {"text", fmt::format("{}日間、毎日ダイヤ{}個が届きます", kPassDays, pack.daily)}});
  }
  return record;
}

Reply shop(Call& call) {
  Json reply = vipStatus(call);
  for (int id = 1; id <= std::ssize(kPacks); ++id) reply["shop"].push_back(productRecord(call, id));
  return reply;
}

/// Whether the receipt is the sandbox store's, for that order of that product.
bool isReceiptFor(std::string receipt, const std::string& order, const std::string& product) {
  if (!receipt.starts_with('{')) return receipt == "sandbox:" + order + ":" + product;
  // Product ids contain underscores, so a receipt that carries asterisks in their place has to be
  // changed back before the comparison below can match.
  std::ranges::replace(receipt, '*', '_');
  const Json fields = Json::parse(receipt);
  return fields.at("orderId") == order && fields.at("productId") == product && fields.at("purchaseState") == 0;
}

/// The first day on which the pass that the player bought sends nothing more.
int64_t passEnds(Call& call) { return call.document("purchases").value("passEnds", int64_t{0}); }

void grant(Call& call, int id) {
  const Pack& pack = kPacks.at(id - 1);
  Account& player = call.player();
  // Taken before "purchases" and the VIP level change. Once the product is marked as bought, the
  // record would no longer include the first-purchase doubling.
  const Json record = productRecord(call, id);
  const int points = vipPoints(call) + pack.gems;
  // The total advertises the whole pass, but its daily part arrives by mail and is left out here.
  // For the pass at VIP 0 the total is 2040, of which 240 are credited now.
  player.gems += record["total"].get<int>() - pack.daily * kPassDays;
  player.vip = levelFor(points);
  call.document("purchases").update({{"points", points}, {pack.pid, true}});
  // The end day is exclusive: a pass bought on day 100 ends on 130, and its last mail is for day
  // 129.
  if (pack.daily > 0) call.document("purchases")["passEnds"] = std::max(passEnds(call), call.world.today() + kPassDays);
  for (int day = 0; pack.daily > 0 && day < kPassDays; ++day) {
    sendMail(call.world, player,
             {.title = fmt::format("毎日ダイヤパス {}日目", day + 1),
              .text = "本日のダイヤをお届けします。",
              .gifts = {{"gem", 0, pack.daily}},
              .notBefore = World::startOfDay(call.world.today() + day)});
  }
}

/// A report may come again when its reply was lost; only the first grants anything.
Reply report(Call& call) {
  // In this row "pid" is the order's number, while `Pack::pid` names the product; "inappid" is the
  // product's position in the shop.
  const Columns row = gatewayValues(call.query);
  require(parseInteger(row.at("mid")) == call.player().id);
  if (row.at("case") != "1") return "INSERT";
  const int id = parseInt(row.at("inappid"));
  require(isReceiptFor(formDecode(row.at("data")), row.at("pid"), kPacks.at(id - 1).pid));
  // `emplace` reports whether the order was new, so one step both records it and decides whether
  // to grant. A repeated order still gets the usual answer.
  if (call.world.document("receipts").emplace(row.at("pid"), call.player().id).second) grant(call, id);
  return "INSERT";
}

Reply merits(Call& call) {
  const int level = call.query.count("viplv");
  return Json{
      {"lv", level},
      {"text", fmt::format("累計でダイヤを{}個購入すると到達します。\n\n"
                           "・ゴールド交換が1日{}回できます。\n・スタミナ回復が1日{}回できます。\n"
                           "・ダイヤ購入時に{}％のVIPボーナスが付きます。\n"
                           "・VIP{}までの印がある日は、ログインボーナスが2倍になります。\n"
                           "・下のランクの待遇もすべて受けられます。",
                           kVipPoints.at(level), goldExchangesAt(level), staminaRecoveriesAt(level), level, level)}};
}

}  // namespace

int passDaysLeft(Call& call) {
  // Gives 30 on the day of purchase and 0 from the end day on. Without a pass the end is 0, and
  // the clamp keeps the result from going negative.
  return static_cast<int>(std::max<int64_t>(0, passEnds(call) - call.world.today()));
}

void addGemStore(Registry& registry) {
  registry.on("gemstore.php", "t@check", shop);
  registry.on("gemstore.php", "t@recheck", vipStatus);
  registry.on("gemstore.php", "t@storeCheckStart", [](Call&) { return "OK"; });
  registry.on("merit.php", "", merits);
  registry.on(kTableGateway, "findCase@save&table@products", report, Access::AnyPlayer);
}

}  // namespace tulvex::dev
