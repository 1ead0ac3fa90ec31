#pragma once

#include "app/master_rows.h"
#include "platform/node.h"
#include "scenes/mode_shop/kinds.h"

namespace tulvex::shop {

/// An entry with what the device knows of it.
struct Offer {
  api::ShopEntry entry;
  ItemMaster master;
  std::vector<HeroRow> equip;  ///< The heroes with an empty slot for it, once for each such slot.
};

/// Draws an offer's tile around the group's origin, and gives its base.
Ref<Node> drawTile(App& app, Parent tile, const ShopRules& shop, const Offer& offer);

// Each of these takes the place of whatever the layer holds, and its close button empties the layer.
void infoView(App& app, Parent layer, const ShopRules& shop, const Offer& offer, Action onBuy);
void makeRefreshView(App& app, Parent layer, const std::string& refreshCost, Action onOk);
void makeSellView(App& app, Parent layer, const std::vector<ItemRow>& items, Action onSell);

}  // namespace tulvex::shop
