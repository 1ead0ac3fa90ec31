#pragma once

#include "app/server.h"

namespace tulvex::api {

struct VipStatus {
  int vipLevel = 0;
  int64_t vipPoint = 0;
  int64_t vipNext = 0;  ///< Points still needed; 0 at the top.
};

/// A pack of diamonds, as it would turn out for this player.
struct GemProduct {
  int id = 0;       ///< Its place in the build's product lists.
  std::string pid;  ///< The store's name for it.
  int no = 0;       ///< Display order.
  int viewtype = 0;
  std::string img, name, text;
  bool once = false;
  int total = 0, defGem = 0, bonus = 0, vipBonus = 0;
  std::optional<int> firstBonus, dailyBonus;
  int dailyDay = 0;
  int beforeVipLv = 0, afterVipLv = 0;
  int addQty = 0;  ///< What the client itself would add: nothing, since the server grants the diamonds.
};

struct GemShop {
  VipStatus vip;
  std::vector<GemProduct> shop;
};

/// The benefits of one VIP level.
struct VipPage {
  std::string lv, text;
};

/// A row of the server's table of purchases.
struct PurchaseReport {
  std::string pid;                  ///< The transaction's id.
  std::optional<std::string> opid;  ///< The store's product id; absent when the shop does not know the product.
  int inappid = 0;
  std::string data, sig;
  int64_t created = 0;
};

void gemStoreCheck(Server& server, Then<GemShop> then, std::function<void()> onFailure = {});
/// Once, with no overlay and no notice: for a read in the background.
void gemStoreCheckQuietly(Server& server, Done<GemShop> done);
void vipPage(Server& server, int level, Then<VipPage> then);
/// Tells that a report is coming. `onEnd` runs however that ends.
void storeCheckStart(Server& server, int productNumber, const std::function<void()>& onEnd);
/// What became of a report. Only `Taken` tells that the server has the purchase.
enum class ReportAnswer { Taken, Refused, Unanswered };
void reportPurchase(Server& server, const PurchaseReport& report, std::function<void(ReportAnswer)> done);
/// Gives the VIP level after a purchase.
void gemStoreRecheck(Server& server, int productNumber, Done<int> done);

}  // namespace tulvex::api
