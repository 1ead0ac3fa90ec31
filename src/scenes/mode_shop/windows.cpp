/*
 * Draws the shop's tiles and its three windows: a ware's card, the question before a refresh and
 * the list of items to sell. No state is kept here; the numbers come from the offer, the masters
 * and the local rows, and the player's consent goes out through the action passed in. Each window
 * starts with openWindow, which empties the layer, so a layer holds one window at a time. The
 * close and cancel buttons clear it themselves, while after a confirmation that is left to the
 * action.
 */
#include "scenes/mode_shop/windows.h"

#include "app/game_rules.h"
#include "menus/popups.h"
#include "menus/screen_parts.h"
#include "menus/thumbnails.h"

namespace tulvex::shop {
namespace {

Ref<Image> plate(Parent parent, std::string_view name, double x, double y) {
  return setImage(parent, fmt::format("image/ui/general/{}.png", name), x, y);
}

// A single piece keeps its plain name; three of them read as the name followed by ×3.
std::string withCount(const std::string& name, int qty) { return qty > 1 ? fmt::format("{}×{}", name, qty) : name; }

// A coin shop shows the coin price whatever else the entry holds; elsewhere a nonzero gem price
// comes before gold. The icon and the number make this choice separately, so a change to one must
// be made to the other.
void drawPrice(Parent parent, const ShopRules& shop, const api::ShopEntry& entry, Point at, double iconWidth) {
  const std::string icon = shop.takesCoins() ? shop.coinPicture()
                           : entry.gem       ? "image/ui/general/icon_gem.png"
                                             : "image/ui/general/icon_gold.png";
  setImageOfWidth(parent, icon, iconWidth).at(at.x - 36, at.y);
  drawText(parent,
           std::to_string(shop.takesCoins() ? entry.coin
                          : entry.gem       ? entry.gem
                                            : entry.price),
           {.size = 14})
      .at(at.x + 10, at.y);
}

// Clearing has to come first, or it would take the new shade and window with it.
void openWindow(Parent layer, double y, Size size) {
  layer->clear();
  makeContentShade(layer);
  makeGeneralWindow(layer, 160, y, size.width, size.height)->blockInput();
}

// The list must not be empty: size() - 1 is unsigned and would wrap around, so infoView checks
// before it calls. The height is the distance to scroll, not the full length: three heroes give 2
// / 3 = 0, while a fourth gives 3 / 3 = 1 row, or 60.
void drawCandidates(App& app, Parent layer, const std::vector<HeroRow>& heroes) {
  constexpr int kPerRow = 3;
  constexpr double kPitch = 60;
  makeGeneralWindow(layer, 160, 370, 225, 60);
  const auto list =
      layer->add<ScrollView>(ScrollOptions{.control = Box::around({160, 370}, {225, 54}),
                                           .height = kPitch * static_cast<int>((heroes.size() - 1) / kPerRow),
                                           .scroll = ScrollBar{.x = 17.5}});
  for (int i = 0; const HeroRow& hero : heroes) {
    // The row is worked out before i++ in the column moves on. The fifth hero has i = 4, so row 1
    // and column 1, and lands at (160, 430).
    const int row = i / kPerRow, column = i++ % kPerRow;
    makeHeroThum(list->content, app, hero.no, HeroBadge{.rank = hero.rank, .color = hero.color})
        .at(100 + kPitch * column, 370 + kPitch * row);
  }
}

}  // namespace

Ref<Node> drawTile(App& app, Parent tile, const ShopRules& shop, const Offer& offer) {
  const auto base = setImage(tile, "image/ui/shop/item_base.png", 0, 0);
  flexibleLengthText(tile, withCount(offer.master.name, offer.entry.qty), {.size = 12.5, .color = kBlack}, 28)
      .at(0, -36);
  makeItemThum(tile, app, offer.entry.no, {.rank = offer.master.color, .qty = offer.entry.qty}).at(0, -4).scaled(0.9);
  if (!offer.equip.empty()) plate(tile, "notice", 22, -22);
  plate(tile, "bar_110x50", 0, 32).stretched(100, 22);
  drawPrice(tile, shop, offer.entry, {0, 32}, 25);
  // The shade for a sold ware is added after the other parts and takes its size from the base
  // picture. The base is also what the caller gets back to attach its tap to.
  if (!offer.entry.onSale) newRoundedRect(tile, 0, 0, base->bounds().width, base->bounds().height, 5, kShade).at(0, 0);
  return base;
}

void infoView(App& app, Parent layer, const ShopRules& shop, const Offer& offer, Action onBuy) {
  const api::ShopEntry& entry = offer.entry;
  openWindow(layer, 190, {225, 270});
  makeCloseButton(app, layer, 268, 60, [layer] { layer->clear(); });
  makeItemThum(layer, app, entry.no, {.rank = offer.master.color, .qty = entry.qty}).at(95, 102).scaled(1.2);
  plate(layer, "brown_230x50", 195, 90);
  flexibleLengthText(layer, offer.master.name, {.size = 13}, 28).at(195, 90);
  // Dragon souls are counted in their own rows and other wares among the items; a soul without a
  // row counts as a default one.
  const int owned =
      isDragonSoul(entry.no) ? app.local.soul(entry.no).value_or(SoulRow{}).qty : app.local.itemCount(entry.no);
  drawText(layer, fmt::format("所持数  {}", owned), {.size = 13}).at(195, 118);

  const Box area = Box::around({160, 190}, {212, 100});
  plate(layer, "brown_370x130", 160, 190).stretched(area.width, area.height + 4);
  const auto description = layer->add<ScrollView>(ScrollOptions{.control = area});
  const auto text = drawText(description->content, makeDescription(offer.master), {.boxWidth = 200})
                        .anchored(0.5, 0)
                        .at(160, area.y + 4);
  // The text starts 4 below the area's top and gets another 4 at its end, hence the 8. A text 150
  // high leaves 150 + 8 - 100 = 58 to scroll.
  description->setViewHeight(text->height() + 8 - area.height);

  drawText(layer, fmt::format("個数 {}個", entry.qty), {.size = 14}).at(100, 262);
  plate(layer, "brown_220x60", 205, 262);
  drawPrice(layer, shop, entry, {205, 262}, 32);
  Push(app.ui,
       makeGeneralButton(layer, "image/ui/general/button_120x40.png", 160, 299, "購入",
                         {.fontSize = 15, .xScale = 0.65}),
       std::move(onBuy));
  if (!offer.equip.empty()) drawCandidates(app, layer, offer.equip);
}

void makeRefreshView(App& app, Parent layer, const std::string& refreshCost, Action onOk) {
  openWindow(layer, 230, {190, 125});
  drawText(layer, refreshCost + "を使って\n商品一覧を更新しますか？", {.size = 13, .align = Align::Center})
      .at(160, 212);
  const ButtonStyle style{.fontSize = 13.5, .xScale = 0.65};
  makeButton(app, layer, "120x40", {117, 263}, "OK", style, std::move(onOk));
  makeButton(app, layer, "120x40", {203, 263}, "キャンセル", style, [layer] { layer->clear(); });
}

void makeSellView(App& app, Parent layer, const std::vector<ItemRow>& items, Action onSell) {
  constexpr double kFirstRow = 115, kPitch = 42, kLastRowInView = 283;
  openWindow(layer, 216, {263, 320});
  makeCloseButton(app, layer, 287, 60, [layer] { layer->clear(); });
  drawText(layer, "次のアイテムを売却します", {.size = 14}).at(160, 78);
  const auto list = layer->add<ScrollView>(ScrollOptions{.control = Box::around({160, 199}, {240, 210})});
  double y = kFirstRow, total = 0;
  for (const auto& [no, qty] : items) {
    const ItemMaster* item = app.masters.getITEMMASTER(no);
    // An item that the masters don't know is passed over before y advances, so it leaves no gap
    // and adds nothing to the total shown.
    if (!item) continue;
    makeItemThum(list->content, app, no, {.rank = item->color, .qty = qty}).at(85, y).scaled(0.77);
    drawText(list->content, withCount(item->name, qty), {.size = 13}).leftAt(115, y);
    // The price is widened before multiplying, so a large stack is not limited by the range of an
    // int.
    total += static_cast<double>(item->salePrice()) * qty;
    y += kPitch;
  }
  // After the loop y stands one pitch below the last row. Five rows end at 325 - 42 = 283 and need
  // no scrolling; a sixth gives 42, exactly one row.
  list->setViewHeight(y - kPitch - kLastRowInView);
  drawText(layer, "売却価格 " + numberText(total) + "ゴールド", {.size = 14}).at(160, 320);
  makeGeneralButton(layer, "image/ui/general/button_120x40.png", 160, 350, "売却", {.fontSize = 15, .xScale = 0.65})
      ->onTap(std::move(onSell));
}

}  // namespace tulvex::shop
