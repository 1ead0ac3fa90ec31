/*
 * Reads the state of the two gachas and makes rolls on them. gachaCheck gives prices and free
 * rolls for both panels, and gachaRoll sends the chosen kind and count and gets the prizes back.
 * Both lean on the same readers for their lists and panels' fields, so a changed record needs a
 * change in one place.
 */
#include "api/gacha.h"

namespace tulvex::api {
namespace {

// One word sets two flags: "ok" means a free roll now, "end" that none are left today. Any other
// text, or none, leaves both false.
GachaPanel readPanel(const Json& record) {
  const std::string free = record["free"].toText("");
  return {.front_info = record["front_info"].toText(""),
          .more_info = record["more_info"].toText(""),
          .more_info10 = record["more_info10"].toText(""),
          .isFree = free == "ok",
          .usedUp = free == "end",
          .waittime = record["waittime"].toInt(0),
          .freeMax = record["freeMax"].toInt(0),
          .freeCnt = record["freeCnt"].toInt(0),
          .priceOne = record["priceOne"].toInt64(),
          .priceTen = record["priceTen"].toInt64()};
}

GachaState readState(const Json& reply) {
  return {readPanel(reply["bronze"]), readPanel(reply["gold"]), reply["pdata"]["gold"].toInt64(0),
          reply["pdata"]["goldchance"].toInt(0)};
}

Prize readPrize(const Json& entry) {
  if (!entry["Hero"].present()) return {readItemRow(entry)};
  const HeroPrize hero = readHeroPrize(entry["Hero"]);
  // A hero fills `item` as well, from its number and quantity, so code that shows prizes can use
  // `item` without asking which sort it has.
  return {{hero.sno, hero.qty}, hero};
}

Roll readRoll(const Json& reply) {
  // Any type other than "bronze" is read as gold.
  Roll roll{reply["type"].toText() == "bronze" ? GachaKind::bronze : GachaKind::gold, reply["price"].toInt64(0),
            reply["goldchance"].toInt(0), reply["list"].list(readPrize)};
  // Keeps the promise that a Roll's list is never empty, so callers may take its first prize
  // untested.
  if (roll.list.empty()) throw Unusable("a roll without a result");
  return roll;
}

}  // namespace

void gachaCheck(Server& server, Then<GachaState> then) {
  server.fetch({"gacha.php", server.query("t", "check")}, readState, std::move(then));
}

void gachaRoll(Server& server, GachaKind kind, int count, Done<Roll> done) {
  server.ask({.endpoint = "gacha.php",
              .query = server.query("t", "roll").add("g", nameOf(kind)).add("c", count),
              .exactWords = {"moneycharge", "money", "gem"},
              .changes = Change::Records | Change::Header | Change::Items | Change::Heroes | Change::Souls},
             readRoll, std::move(done));
}

}  // namespace tulvex::api
