/*
 * Draws the remaining battles and the cool-down, and sells refills and shortenings for diamonds. A
 * tap on a button leads through `askFor`, which fetches the offer, to `showDialog`, then `buy`,
 * and on success `takeIn` updates the display. The dialogs live in the owner's `cooldownGroup`,
 * not in this node, so they are cleared by hand whenever a purchase or the end of the cool-down
 * makes them stale. The owner hears of changes through the actions in `Options`.
 */
#include "menus/arena/battle_count.h"

#include "menus/currency_windows.h"
#include "menus/menu.h"

namespace tulvex::arena {
namespace {

using Goods = api::ArenaGoods;

Ref<GeneralButton> makeGemButton(Parent parent, Point center, std::string_view label) {
  return makeGeneralButton(parent, "image/ui/arena/jem_select.png", center.x, center.y, label, {.fontSize = 10.5});
}

std::string cooldownText(int seconds) { return "クールダウン  " + makeCountDown(seconds); }

}  // namespace

BattleCount::BattleCount(Group& parent, App& app, api::Allowance allowance, Options options)
    : Group(parent), app_(app), allowance_(std::move(allowance)), options_(std::move(options)) {
  drawText(this, "残り対戦回数", {}).at(options_.count.x, options_.count.y - 18);
  battleCnt = drawText(this, "", {.size = 16}).at(options_.count);
  drawCount();
  // The refill button exists only while no battle is left. The grand league also hides the
  // cool-down in that case, and a negative cool-down counts as 0.
  if (!hasBattles()) drawRefillButton();
  if (allowance_.cool && (hasBattles() || !isGrand())) drawCooldown(std::max(*allowance_.cool, 0));
}

void BattleCount::drawCount() { battleCnt->setText(fmt::format("{}/{}", allowance_.left(), allowance_.btCntMax)); }

void BattleCount::drawRefillButton() {
  chanceup = makeGemButton(this, options_.refill, "対戦回数 回復");
  // Grey only if a refill is impossible and there is no VIP offer, or the offer itself is marked
  // grey. The button still takes taps then, and the handler below chooses the answer.
  chanceup->setGreyed(!allowance_.canRefill && (!allowance_.refillOffer || allowance_.refillOfferGreyed));
  chanceup->onTap([this] {
    const std::optional<api::VipOffer>& offer = allowance_.refillOffer;
    // A possible refill wins over the VIP offer, which is shown only when `canRefill` is false.
    if (!allowance_.canRefill && offer) return makeVipSales(app_, offer->viptxt, offer->vip);
    if (isGrand()) app_.sound.click();
    allowance_.canRefill ? askFor(Goods::Battles) : tellUsedUp(Goods::Battles);
  });
}

void BattleCount::drawCooldown(int seconds) {
  cooldown = addGroup().at(options_.cooldown);
  const auto label = drawText(cooldown, cooldownText(seconds), {.size = 10.5, .color = {255, 230, 120}});
  const auto coolbtn = makeGemButton(cooldown, {0, 22}, "クールダウン短縮");
  coolbtn->setGreyed(!allowance_.canShorten);
  coolbtn->onTap([this] {
    // With neither a shortening nor a VIP offer to show, the tap does nothing.
    if (allowance_.canShorten) return askFor(Goods::Shortening);
    if (const auto& offer = allowance_.shortenOffer) makeVipSales(app_, offer->viptxt, offer->vip);
  });
  // Ticks once a second on the label, so the timer ends with it. From 3 seconds the text shows 2,
  // then 1, and the third tick ends the cool-down. The counter sits behind a shared pointer
  // because the lambda cannot change its own captures.
  label->every(1000, [this, &text = *label, left = std::make_shared<int>(seconds)] {
    if (--*left > 0) return text.setText(cooldownText(*left));
    // The copy keeps the handler valid while the nodes around it are torn down. It is called
    // without a test, so an owner that passes a cool-down must set it.
    const Action onCooledDown = options_.onCooledDown;
    options_.cooldownGroup->clear();
    del(cooldown);
    onCooledDown();
  });
}

void BattleCount::tellUsedUp(Goods goods) {
  const char* refills = isGrand() ? "回復回数を使いきりました" : "対戦回数 回復回数を\n使いきりました";
  makeNoticeWindow(app_.ui, goods == Goods::Battles ? refills : "クールダウン短縮回数を\n使いきりました", {240, 50});
}

void BattleCount::askFor(Goods goods) {
  app_.gm.loading.playFunc();
  api::arenaOffer(app_.server, options_.league, goods,
                  [this, self = Ref(this), goods](const Answer<api::PurchaseOffer>& offer) {
                    app_.gm.loading.stopFunc();
                    if (!self) return;
                    if (offer.failed() || offer.is("error")) return showRequestFailed(app_);
                    // An answer that did not fail but brings no offer means that nothing is left
                    // to buy.
                    offer ? showDialog(goods, *offer) : tellUsedUp(goods);
                  });
}

void BattleCount::showDialog(Goods goods, const api::PurchaseOffer& offer) {
  const bool battles = goods == Goods::Battles;
  // The lower edge follows from the height: 140 puts it at 300 and the buttons at 272, while 120
  // puts it at 290 and the buttons at 262.
  const double height = battles ? 140 : 120, bottom = 230 + height / 2;
  const std::string question =
      battles ? fmt::format("ダイヤ{}個で対戦回数を回復しますか？\n残り{}回 回復できます", offer.useGem, offer.maxCnt)
              : fmt::format("ダイヤ{}個を使ってクールダウンを短縮しますか？", offer.useGem);
  const Ref<Group> dialog = options_.cooldownGroup;
  const Action close = [&layer = *dialog] { layer.clear(); };
  // Clears an earlier dialog first, so two never lie on top of each other.
  close();
  makeContentShade(dialog)->onTap(close);
  // Without this a tap on the window could reach the shade, which closes the dialog.
  makeGeneralWindow(dialog, 160, 230, 240, height, {.bgImage = "image/ui/general/base_4.png"})->blockInput();
  drawText(dialog, question,
           {.size = 11.5, .color = kInk, .outline = Outline::None, .boxWidth = 220, .align = Align::Center})
      .at(160, 206);
  setImage(dialog, "image/ui/general/line.png", 160, bottom - 52, 0.45);
  // The price is copied, as the offer belongs to the reply. The dialog can outlive this node,
  // hence `ifLive` around the purchase.
  addOkCancel(app_.ui, dialog, bottom - 28, ifLive([this, goods, price = offer.useGem] { buy(goods, price); }), close);
}

void BattleCount::buy(Goods goods, int price) {
  // Compares the offered price with the balance known here, so a purchase that cannot be paid goes
  // to the diamond shop without a request.
  if (app_.player.GEM < price) {
    makeNoticeWindow(app_.ui, "ダイヤが足りません");
    return makeGemChargeView(app_);
  }
  app_.gm.loading.playFunc();
  api::arenaBuy(app_.server, options_.league, goods,
                [this, self = Ref(this), goods](const Answer<api::ArenaPurchase>& purchase) {
                  app_.gm.loading.stopFunc();
                  // Refused, nothing changed and the dialog stays.
                  if (purchase.is("error")) return showRequestFailed(app_);
                  if (!purchase) return failedToBuy(self);
                  // The balance belongs to the player, so it is taken over even if this node has
                  // gone. Only the counts need the node.
                  app_.player.GEM = purchase->gem;
                  drawTopValue(app_, {TopValue::Gem});
                  if (self) takeIn(goods, *purchase);
                });
}

void BattleCount::failedToBuy(const Ref<BattleCount>& self) {
  // The server may have sold it all the same: the header has been fetched again, and the counts are read anew.
  showRequestFailed(app_);
  if (!self) return;
  options_.cooldownGroup->clear();
  // The action is copied because drawing the arena again may remove this node while it runs.
  if (const Action reread = options_.reread) reread();
}

void BattleCount::takeIn(Goods goods, const api::ArenaPurchase& purchase) {
  options_.cooldownGroup->clear();
  if (goods == Goods::Shortening) {
    // Removing the group stops its timer and makes `isCoolingDown` false.
    del(cooldown);
  } else {
    allowance_.btCnt = purchase.btCnt;
    allowance_.btCntMax = purchase.btCntMax;
    del(chanceup);
    drawCount();
  }
  // Runs last, so an owner that asks `hasBattles` or `isCoolingDown` gets the new state.
  if (options_.onBought) options_.onBought();
}

}  // namespace tulvex::arena
