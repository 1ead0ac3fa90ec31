#pragma once

#include "app/rewards.h"
#include "app/server.h"

namespace tulvex::api {

/// Where a shop is asked, and in what it deals.
struct ShopEndpoint {
  const char* file;
  const char* coin = nullptr;  ///< The key of its coins; none for gold and diamonds.
};

struct ShopEntry {
  int no = 0, qty = 0;
  int64_t price = 0, gem = 0, coin = 0;
  bool onSale = false;
  bool operator==(const ShopEntry&) const = default;
};

struct ShopList {
  std::vector<ShopEntry> list;
  int64_t next = 0;  ///< When the goods change by themselves.
  int refreshPrice = 0;
  int64_t coins = 0;
  std::optional<int> endTime;  ///< Seconds until the merchant leaves.
  std::optional<std::vector<ItemRow>> sellItems;
  std::optional<int64_t> gem;  ///< The diamonds after a refresh.
};

struct ShopPurchase {
  Reward reward;
  std::vector<int> heroQuest;
};

void shopList(Server& server, const ShopEndpoint& shop, Then<ShopList> then);
/// Once, with no overlay and no notice: for a read in the background.
void shopListQuietly(Server& server, const ShopEndpoint& shop, Done<ShopList> done);
/// Refused with "gem" or "error", which here means that the player cannot pay.
void refreshShop(Server& server, const ShopEndpoint& shop, Done<ShopList> done);
/// Refused with "money", "moneycharge", "gem", "already" or "spcoin".
void buyEntry(Server& server, const ShopEndpoint& shop, const ShopEntry& entry, Done<ShopPurchase> done);
/// Sells what the normal shop has listed.
void autoSell(Server& server, Then<Reward> then);

}  // namespace tulvex::api
