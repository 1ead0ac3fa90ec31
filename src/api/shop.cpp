/*
 * Lists, refreshes and buys from shops that share one protocol, and sells items automatically. A
 * ShopEndpoint tells the shops apart: whether its coin is set decides the query's words and the
 * fields that are read. A refresh answers with a whole new list, so it shares its reader with the
 * listing.
 */
#include "api/shop.h"

namespace tulvex::api {
namespace {

// A price that the record leaves out reads as 0, and the last field is true only for a flag of
// exactly 1.
ShopEntry readEntry(const Json& record) {
  return {record["no"].toInt(),     record["qty"].toInt(),     record["price"].toInt64(0),
          record["gem"].toInt64(0), record["coin"].toInt64(0), record["flag"].toInt(0) == 1};
}

// Captures the endpoint by value, as the reader may outlive the caller's reference. A set coin is
// itself the name of the reply's balance field; without one, coins stays 0 and the refresh price
// comes from "refreshGem".
auto listReader(const ShopEndpoint& shop) {
  return [shop](const Json& reply) {
    ShopList goods{.list = reply["list"].container().list(readEntry),
                   .next = reply["next"].toInt64(0),
                   .refreshPrice = reply[shop.coin ? "refreshCoin" : "refreshGem"].toInt(),
                   .coins = shop.coin ? reply[shop.coin].toInt64() : 0,
                   .endTime = reply["endTime"].maybeInt(),
                   .gem = reply["gem"].maybeInt64()};
    if (reply["sellItems"].present()) goods.sellItems = reply["sellItems"].list(readItemRow);
    return goods;
  };
}

ShopPurchase readPurchase(const Json& reply) {
  ShopPurchase bought{.reward = {.money = reply["money"].maybeInt64(),
                                 .gem = reply["gem"].maybeInt64(),
                                 .souls = reply["DSoul"].list(readSoulChange)},
                      .heroQuest = reply["heroQuest"].list([](const Json& stage) { return stage["no"].toInt(); })};
  // The reply is read as an item row only when it brought no souls, so the souls must be read
  // first. A purchase thus yields souls or one item, never both.
  if (bought.reward.souls.empty()) bought.reward.items = {readItemRow(reply)};
  return bought;
}

Reward readSale(const Json& reply) {
  Reward sale{.money = reply["money"].toInt64(), .items = reply["list"].list(readItemRow)};
  // The reply counts what was sold, while a Reward holds changes: 3 sold pieces become -3.
  for (ItemRow& item : sale.items) item.qty = -item.qty;
  return sale;
}

}  // namespace

void shopList(Server& server, const ShopEndpoint& shop, Then<ShopList> then) {
  server.fetch({shop.file, server.query("t", shop.coin ? "shop" : "check")}, listReader(shop), std::move(then));
}

// Must send the same words as shopList, since both replies go to the same reader.
void shopListQuietly(Server& server, const ShopEndpoint& shop, Done<ShopList> done) {
  server.ask({shop.file, server.query("t", shop.coin ? "shop" : "check")}, listReader(shop), std::move(done));
}

void refreshShop(Server& server, const ShopEndpoint& shop, Done<ShopList> done) {
  server.ask({.endpoint = shop.file,
              .query = server.query("t", shop.coin ? "srefresh" : "refresh"),
              .words = {"error"},
              .exactWords = {"gem"},
              .changes = Change::Records | Change::Header},
             listReader(shop), std::move(done));
}

// Sends the entry's whole count, so an entry is bought all at once. The exact words are the
// refusals that a caller can meet.
void buyEntry(Server& server, const ShopEndpoint& shop, const ShopEntry& entry, Done<ShopPurchase> done) {
  server.ask({.endpoint = shop.file,
              .query = server.query("t", "buy").add("no", entry.no).add("q", entry.qty),
              .exactWords = {"money", "moneycharge", "gem", "already", "spcoin"},
              .changes = Change::Records | Change::Header | Change::Items | Change::Souls},
             readPurchase, std::move(done));
}

// Names no items: the server picks them, and the reply tells which were sold.
void autoSell(Server& server, Then<Reward> then) {
  server.fetch(
      {.endpoint = "shop.php", .query = server.query("t", "autosell"), .changes = Change::Header | Change::Items},
      readSale, std::move(then));
}

}  // namespace tulvex::api
