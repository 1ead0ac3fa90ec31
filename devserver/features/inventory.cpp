// Selling items and drinking experience potions.
#include <nlohmann/json.hpp>

#include "devserver/economy.h"
#include "devserver/hero_stats.h"
#include "devserver/registry.h"

namespace tulvex::dev {
namespace {

// Lets a player turn items into gold, or potions into hero experience. Both handlers demand a
// positive quantity before they change the account, and reply with the state that results.
Reply sell(Call& call) {
  const int qty = call.query.number("q");
  require(qty > 0);
  sellItem(call.world, call.player(), call.query.number("no"), qty);
  return Json{{"qty", qty}, {"money", call.player().gold}};
}

Reply usePotion(Call& call) {
  Account& player = call.player();
  Hero& hero = player.heroes.at(call.query.number("cno"));
  const ItemMaster& potion = call.masters().item(call.query.number("ino"));
  const int qty = call.query.number("qty"), cap = heroLevelCap(call.world, player), levelBefore = hero.lv;
  // A hero already at the cap is refused before spendItem, so the potions are kept. The level was
  // read above because the grants below change it.
  require(potion.type == ItemType::Potion && qty > 0 && hero.lv < cap);

  spendItem(player, potion.no, qty);
  for (int i = 0; i < qty; ++i) grantHeroExp(call.world, player, hero, potion.soul);
  if (hero.lv == cap) hero.exp = 0;  // what a potion gives beyond the cap is lost

  Json reply{{"item", {{"no", potion.no}, {"qty", qty}}}};
  reply["herolv"][std::to_string(hero.no)] = {
      {"bLv", levelBefore}, {"aLv", hero.lv}, {"aexp", hero.exp}, {"power", heroPower(call.masters(), hero)}};
  return reply;
}

}  // namespace

void addInventory(Registry& registry) {
  registry.on("shop.php", "t@sell", sell);
  registry.on("item.php", "proc@potion", usePotion);
}

}  // namespace tulvex::dev
