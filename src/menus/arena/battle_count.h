#pragma once

#include "api/arena.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::arena {

/// The battles left today and the cool-down, with the buttons that buy more of the one and less of the other.
class BattleCount : public Group {
 public:
  /// Where its parts stand, and whom it tells.
  struct Options {
    api::League league = api::League::Arena;
    Point count, refill, cooldown;  ///< A caption stands over the count, and a button under the cool-down.
    Ref<Group> cooldownGroup;       ///< Takes the purchase dialogs.
    Action onBought;
    Action onCooledDown;
    /// Draws the arena again from the server, after a purchase whose outcome is unknown.
    Action reread;
  };

  BattleCount(Group& parent, App& app, api::Allowance allowance, Options options);

  bool hasBattles() const { return allowance_.left() > 0; }
  bool isCoolingDown() const { return static_cast<bool>(cooldown); }

 private:
  bool isGrand() const { return options_.league == api::League::Grand; }
  void drawCount();
  void drawRefillButton();
  void drawCooldown(int seconds);
  void tellUsedUp(api::ArenaGoods goods);
  void askFor(api::ArenaGoods goods);
  void showDialog(api::ArenaGoods goods, const api::PurchaseOffer& offer);
  void buy(api::ArenaGoods goods, int price);
  void failedToBuy(const Ref<BattleCount>& self);
  void takeIn(api::ArenaGoods goods, const api::ArenaPurchase& purchase);

  App& app_;
  api::Allowance allowance_;
  Options options_;
  Ref<Text> battleCnt;
  Ref<GeneralButton> chanceup;
  Ref<Group> cooldown;
};

}  // namespace tulvex::arena
