#pragma once

#include <map>

#include "api/battle_report.h"

namespace tulvex::api {

/// What the server has bought of one item.
struct Sale {
  int qty = 0;
  int64_t money = 0;  ///< The gold afterwards.
};

/// What potions did, and how many were spent.
struct PotionUse {
  std::map<int, HeroGrowth> herolv;
  ItemRow item;
};

void sellItem(Server& server, ItemRow item, Then<Sale> then, std::function<void()> onFailure = {});
void usePotion(Server& server, int heroNo, ItemRow potion, Then<PotionUse> then, std::function<void()> onFailure = {});

}  // namespace tulvex::api
