// The six shops. Each restocks once a game day, or for a price.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/campaign.h"
#include "devserver/economy.h"

namespace tulvex::dev {
namespace {

// Runs all six shops with the same code, steered by one Shop value each. The first look in a game
// day fills a shelf and stores it in today's document; listing, buying and refreshing then work on
// that stored list, so what the client saw is what it can buy. An empty `coin` means the shop
// sells for gold or diamonds and also selects the commands and the currency for a refresh. Buying
// does not remove an entry but sets its flag to 0.
struct Shop {
  std::string endpoint;
  std::string coin;  // empty for gold and diamonds
  std::vector<ItemType> wares;
  int topColor;

  bool isMerchant() const { return endpoint == "rareshop.php"; }
};

constexpr size_t kShelfSize = 8;
// The two rates turn a gold price into coins or gems by whole-number division.
constexpr int kRefreshPrice = 50, kRareQty = 5, kGoldPerCoin = 10, kGoldPerGem = 40, kRarePrice = 5000;

// Takes the kinds in turn until eight places are filled. With Equipment, Equipment, Potion,
// Material the round runs twice, giving four, two and two; a shop with two kinds gets four of
// each.
Json newStock(Call& call, const Shop& shop) {
  std::vector<int> choices;
  Json list;
  while (list.size() < kShelfSize) {
    const ItemType type = shop.wares[list.size() % shop.wares.size()];
    choices.clear();
    for (const auto& [no, item] : call.masters().items()) {
      const bool rare = type == ItemType::HeroInfo || type == ItemType::SoulShard;
      // Keeps a number from appearing twice, so the master data must hold enough of each kind:
      // four different soul shards for the grand arena's shelf, for instance.
      const bool listed = std::ranges::any_of(list, [no = no](const Json& entry) { return entry["no"] == no; });
      // Hero information and soul shards are offered whatever their color; `topColor` limits only
      // the other kinds.
      if (item.type == type && (rare || item.color <= shop.topColor) && !listed) choices.push_back(no);
    }
    const ItemMaster& item = call.masters().item(call.world.pick(choices));
    const bool rare = type == ItemType::HeroInfo || type == ItemType::SoulShard;
    const int qty = rare ? kRareQty : type == ItemType::Equipment ? 1 : 3;
    // The rare price is for the whole lot of five, which gives 5000 gold, 125 gems or 500 coins.
    // Three potions at 20 each cost 60 gold or 6 coins.
    const int price = rare ? kRarePrice : item.price * qty;
    // The entry holds each currency's price, and the shop decides which applies. "gem" of 0 marks
    // a sale for gold, and the lower limit of 1 keeps a price under 10 gold from costing no coins.
    list.push_back({{"no", item.no},
                    {"qty", qty},
                    {"flag", 1},
                    {"price", price},
                    {"gem", rare ? price / kGoldPerGem : 0},
                    {"coin", std::max(price / kGoldPerCoin, 1)}});
  }
  return list;
}

// Returns a reference into today's document, so a flag changed by `buy` or a new shelf from
// `refresh` is kept. The endpoint in the name gives each shop its own stock.
Json& stockOf(Call& call, const Shop& shop) {
  Json& today = todaysDocument(call.world, call.player(), "stock " + shop.endpoint);
  if (!today.contains("list")) today["list"] = newStock(call, shop);
  return today["list"];
}

Json itemsForSale(Call& call) {
  Json list = Json::array();
  for (const auto& [no, qty] : call.player().items) {
    // Entries whose quantity has fallen to 0 are left out, so autoSell has nothing empty to sell.
    if (qty > 0 && call.masters().item(no).type == ItemType::ForSale) list.push_back({{"no", no}, {"qty", qty}});
  }
  return list;
}

Json listOf(Call& call, const Shop& shop) {
  Json reply{{"list", stockOf(call, shop)},
             {"next", World::startOfDay(call.world.today() + 1)},
             {shop.coin.empty() ? "refreshGem" : "refreshCoin", kRefreshPrice}};
  if (!shop.coin.empty()) reply[shop.coin] = call.player().coins[shop.coin];
  // Seconds until the merchant goes, held at 0 once that time has passed.
  if (shop.isMerchant())
    reply["endTime"] = std::max<int64_t>(merchantLeaves(call.world, call.player()) - call.world.now(), 0);
  // Only the ordinary shop offers to buy, and the key is missing when there is nothing to sell.
  if (shop.endpoint == "shop.php" && !itemsForSale(call).empty()) reply["sellItems"] = itemsForSale(call);
  return reply;
}

Reply refresh(Call& call, const Shop& shop) {
  // Payment comes first, so a refusal leaves the old shelf standing.
  shop.coin.empty() ? spendGems(call.player(), kRefreshPrice, "gem")
                    : spendCoins(call.player(), shop.coin, kRefreshPrice);
  // Replaces the whole shelf, including entries already sold, so eight offers are open again.
  stockOf(call, shop) = newStock(call, shop);
  Json reply = listOf(call, shop);
  reply["gem"] = call.player().gems;
  return reply;
}

Reply buy(Call& call, const Shop& shop) {
  Account& player = call.player();
  const int no = call.query.number("no"), qty = call.query.number("q");
  Json& stock = stockOf(call, shop);
  // Number and quantity must both match the stored entry. The price is read from that entry too,
  // so the client sends none.
  const auto entry = std::ranges::find_if(stock, [&](const Json& it) { return it["no"] == no && it["qty"] == qty; });
  // The merchant's shelf may still be stored after he has gone, so his time is tested on buying as
  // well.
  require(entry != stock.end() && (!shop.isMerchant() || merchantLeaves(call.world, player) >= call.world.now()));
  require(entry->at("flag") == 1, "already");
  if (!shop.coin.empty()) {
    spendCoins(player, shop.coin, entry->at("coin"), "spcoin");
  } else if (entry->at("gem") > 0) {
    spendGems(player, entry->at("gem"), "gem");
  } else {
    // The refusal depends on whether the player has gems left: "moneycharge" if so, otherwise
    // "money".
    spendGold(player, entry->at("price"), player.gems > 0 ? "moneycharge" : "money");
  }
  // Cleared only after the payment, so a refused one leaves the entry on sale. A second purchase
  // then gets "already".
  entry->at("flag") = 0;
  Json reply{{"no", no}, {"qty", qty}, {"money", player.gold}, {"gem", player.gems}};
  // Dragon souls are credited as pieces and the result is reported in "DSoul"; other wares go to
  // the items without an extra key.
  isDragonSoul(no) ? reply["DSoul"].push_back(grantSoulPieces(player, no, qty)) : grantItem(player, no, qty);
  return reply;
}

Reply autoSell(Call& call) {
  // A separate list made before the sale, so selling does not disturb the loop and the reply can
  // still name what was sold.
  const Json sold = itemsForSale(call);
  for (const Json& item : sold) sellItem(call.world, call.player(), item["no"], item["qty"]);
  return Json{{"list", sold}, {"money", call.player().gold}};
}

}  // namespace

void addShops(Registry& registry) {
  using enum ItemType;
  // The values are endpoint, coin, wares and top color. Naming a kind twice, like Equipment in the
  // first row, doubles its share of the shelf.
  const Shop shops[] = {{"shop.php", "", {Equipment, Equipment, Potion, Material}, 2},
                        {"rareshop.php", "", {HeroInfo, Equipment, SoulShard, Improvement}, 4},
                        {"arena.php", "arenaCoin", {HeroInfo, Equipment}, 3},
                        {"guild.php", "guildCoin", {HeroInfo, Material, Potion}, 3},
                        {"crusade_more.php", "crusadeCoin", {HeroInfo, Equipment, Improvement}, 3},
                        {"grandArena.php", "grandCoin", {HeroInfo, SoulShard}, 4}};
  for (const Shop& shop : shops) {
    const bool coins = !shop.coin.empty();
    // Each handler copies its shop, since the array ends with this function. Shops with a coin sit
    // on an endpoint that serves other features too, hence their own command names.
    registry.on(shop.endpoint, coins ? "t@shop" : "t@check", [shop](Call& call) { return listOf(call, shop); });
    registry.on(shop.endpoint, coins ? "t@srefresh" : "t@refresh", [shop](Call& call) { return refresh(call, shop); });
    registry.on(shop.endpoint, "t@buy", [shop](Call& call) { return buy(call, shop); });
  }
  registry.on("shop.php", "t@autosell", autoSell);
  registry.onHomeStatus([](Call& call, Json& status) {
    status["list"]["rareshop"]["flag"] = merchantLeaves(call.world, call.player()) > call.world.now() ? 1 : 0;
  });
  // The veteran finds the merchant in town.
  registry.onNewAccount([](World& world, Account& account) {
    if (account.kind == AccountKind::Veteran) summonMerchant(world, account);
  });
}

}  // namespace tulvex::dev
