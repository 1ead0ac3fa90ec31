/*
 * Sells items and gives potions to a hero, each with one request whose reply tells how many pieces
 * were really spent. Both replies have that count checked before it is passed on.
 */
#include "api/inventory.h"

namespace tulvex::api {
namespace {

// A count of 0 passes; a negative one makes the reply unusable, so neither a Sale nor a PotionUse
// carries it.
int readSpentCount(const Json& record) {
  const int qty = record["qty"].toInt();
  if (qty < 0) throw Unusable("a negative count");
  return qty;
}

Sale readSale(const Json& reply) { return {readSpentCount(reply), reply["money"].toInt64()}; }

PotionUse readPotionUse(const Json& reply) {
  return {readHeroGrowths(reply["herolv"].container()), {reply["item"]["no"].toInt(), readSpentCount(reply["item"])}};
}

}  // namespace

void sellItem(Server& server, ItemRow item, Then<Sale> then, std::function<void()> onFailure) {
  server.fetch({.endpoint = "shop.php",
                .query = server.query("t", "sell").add("no", item.no).add("q", item.qty),
                .changes = Change::Header | Change::Items},
               readSale, std::move(then), std::move(onFailure));
}

// The row passed in only says what to ask for; the row in PotionUse is filled from the reply.
void usePotion(Server& server, int heroNo, ItemRow potion, Then<PotionUse> then, std::function<void()> onFailure) {
  const Query query = server.query("proc", "potion").add("cno", heroNo).add("ino", potion.no).add("qty", potion.qty);
  server.fetch({.endpoint = "item.php", .query = query, .changes = Change::Items | Change::Heroes}, readPotionUse,
               std::move(then), std::move(onFailure));
}

}  // namespace tulvex::api
