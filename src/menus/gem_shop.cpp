/*
 * Shows the diamond packs, the VIP pages and the confirmation that starts a purchase.
 * `GemShopWindow` first reports stored purchases, then loads the shop, and `show` redraws what is
 * open from each reply. Status, view and confirmation are separate groups, so one can be cleared
 * without the others. A confirmed pack passes to `armBuyButton`, which ties the button to the
 * store, and a finished purchase ends in `recheck`, which opens the shop afresh.
 */
#include <algorithm>
#include <set>

#include "app/app.h"
#include "app/store.h"
#include "menus/currency_windows.h"
#include "menus/menu.h"
#include "menus/purchase.h"
#include "menus/vip_pages.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

using api::GemProduct;

constexpr int kLargeRow = 10, kMediumRow = 1;
constexpr double kListTop = 110, kRowGap = 2.5;
constexpr Box kListArea = Box::around({160, 280}, {305, 340});

struct RowStyle {
  double height, pictureSize;
  const char* background;
};

// An unknown view type gets the smallest row, 58 high.
RowStyle rowStyle(const GemProduct& product) {
  if (product.viewtype == kLargeRow) return {70, 62, "bg3"};
  return product.viewtype == kMediumRow ? RowStyle{60, 55, "bg2"} : RowStyle{58, 53, "bg1"};
}

std::string art(const std::string& name) { return "image/ui/gem_shop/" + name + ".png"; }
std::string diamonds(int count) { return fmt::format("ダイヤ {} 個", count); }

// Tries the localized price, then the plain price, then the locale field. A pack that the store
// does not list, or lists with none of them, shows "0".
std::string priceOf(const Store& store, const GemProduct& product) {
  const auto listed = std::ranges::find(store.validProductList, product.pid, &StoreProduct::productIdentifier);
  if (listed == store.validProductList.end()) return "0";
  return listed->localizedPrice.value_or(listed->price.value_or(listed->priceLocale.value_or("0")));
}

std::vector<GemProduct> inDisplayOrder(std::vector<GemProduct> products) {
  std::set<std::string> seen;
  // Duplicates go before the sort, so the first entry for a pid wins whatever its number. With A
  // at 2, B at 1 and A again at 0, the result is B, then A at 2.
  std::erase_if(products, [&](const GemProduct& product) { return !seen.insert(product.pid).second; });
  std::ranges::stable_sort(products, {}, &GemProduct::no);
  return products;
}

/// Returns the background, which takes the tap.
Ref<Image> drawRow(Parent list, double top, const GemProduct& product, const std::string& price) {
  const RowStyle style = rowStyle(product);
  // Texts start right of the picture, so their room depends on its size: 62 leaves 290 - 94 = 196
  // points, and 53 leaves 205.
  const double middle = top + style.height / 2, left = 32 + style.pictureSize;
  const bool large = product.viewtype == kLargeRow;
  auto background = setImage(list, art(style.background)).at(160, middle).stretched(275, style.height);
  setImage(list, art("bar")).at(160, top + 14).stretched(267, 20);
  const auto layer = [&](const std::string& path) {
    setImage(list, path).at(26 + style.pictureSize / 2, middle).stretched(style.pictureSize, style.pictureSize);
  };
  // The layers go from back to front, so the frame and the mark for a single purchase must follow
  // the product's picture.
  if (large) layer(art("iconbase"));
  layer("image/document/product/" + product.img + ".png");
  layer(art("thum_frame"));
  if (product.once) layer(art("once"));
  fitWidth(drawText(list, large ? product.name : diamonds(product.total), {14}).leftAt(left, top + 14), 290 - left);
  fitWidth(drawText(list, product.text, {10.5, {0, 80, 20}, Outline::None}).leftAt(left, top + 32), 290 - left);
  drawText(list, price, {14, {10, 30, 130}, Outline::None}).rightAt(288, top + style.height - 13);
  return background;
}

/// Returns the y below it.
double drawBreakdown(Parent window, const GemProduct& product) {
  // The daily row makes the table longer, so its lines move closer together.
  const double pitch = product.dailyBonus ? 16 : 20;
  double y = 120;
  const auto line = [&](const std::string& label, int count, double labelSize = 15) {
    drawText(window, label, {labelSize, kWhite, Outline::None}).leftAt(42, y);
    drawText(window, diamonds(count), {15, kWhite, Outline::None}).rightAt(278, y);
    y += pitch;
  };
  line("基本", product.defGem + product.bonus);
  line("VIPボーナス", product.vipBonus);
  if (product.dailyBonus) line(fmt::format("{}日間配布", product.dailyDay), *product.dailyBonus, 14);
  if (product.firstBonus) line("初回購入特典", *product.firstBonus);
  setImage(window, "image/ui/general/line.png").at(160, y - pitch / 2 + 3).scaled(0.54, 0.5);
  y += 6;
  // The total is the server's figure, not a sum of the lines above. With only the two fixed lines
  // it stands at 166, and the function returns 186.
  line("合計", product.total);
  return y;
}

void drawVipRise(Parent window, const GemProduct& product) {
  constexpr Color kRise{233, 50, 5};
  drawText(window, "購入でVIPランクが", {12.5, kRise}).at(160, 229);
  drawText(window, fmt::format("VIP {} → VIP {}", product.beforeVipLv, product.afterVipLv), {16.5, kRise}).at(160, 246);
  drawText(window, "になります！", {12.5, kRise}).at(160, 263);
}

// Asks for the VIP level after a purchase. On success the whole shop is built again over the home
// screen, so its packs and status come fresh from the server.
void recheck(App& app, int productNumber) {
  app.gm.loading.playFunc();
  api::gemStoreRecheck(app.server, productNumber, [&app](const Answer<int>& vipLevel) {
    app.gm.loading.stopFunc();
    if (!vipLevel) {
      // The server has taken the purchase: only its outcome is unknown here.
      setTopValue(app);
      return showPurchaseAlert(app, kPurchaseDoneText, kPurchaseReceivedText);
    }
    setTopValue(app, Redraw::Still);
    app.player.VIPLV = *vipLevel;
    app.gm.setView("mode_home");
    makeGemChargeView(app);
  });
}

/// The button works only once the products have been loaded: afresh when the player opens the confirmation, while
/// one drawn again keeps those that a purchase under way may be reporting against.
void armBuyButton(App& app, const Ref<Node>& button, const std::string& pid, bool afresh) {
  // Dropping the table makes `getIapData` load it again.
  if (afresh) app.state<PurchaseState>().IAP_DATA.reset();
  getIapData(app, [&app, button, pid] {
    // The table is keyed by the number that the purchase needs, so the pack is searched for by its
    // pid. If it is not there, the button stays without an action.
    for (const auto& [number, product] : *app.state<PurchaseState>().IAP_DATA) {
      // The number is captured by value, as the table may be dropped before the purchase ends.
      if (product.pid == pid) return iapFunc(app, button, number, [&app, id = number](int) { recheck(app, id); });
    }
  });
}

/// The list of diamond packs, which can be switched to the VIP pages and back. What it shows is the server's: once a
/// purchase's report may have been credited after all, the team is read again, and the list with it.
class GemShopWindow : public Group {
 public:
  GemShopWindow(Group& parent, App& app) : Group(parent), app_(app) {
    makeShade(this);
    drawVipFrame(app, this, "ダイヤの購入");
    status_ = addGroup();
    view_ = addGroup();
    confirmation_ = addGroup();
    // Purchases still waiting for the server go first, so that the status shown counts them.
    reportStoredPurchases(app, ifLive([this] { load(); }));
  }

 private:
  void load() {
    api::gemStoreCheck(app_.server, ifLive([this](const api::GemShop& reply) { show(reply); }));
    // Registered only here, after the stored purchases have been reported, so rereads during that
    // step do not load the shop early.
    app_.server.onReread(this, Change::Records | Change::Team, [this](Changes) { loadQuietly(); });
  }

  /// A read in the background: the view that the player has open stays, drawn from what it brings.
  void loadQuietly() {
    // A failed background read is ignored, and what is on screen stays.
    api::gemStoreCheckQuietly(app_.server, ifLive([this](const Answer<api::GemShop>& reply) {
                                if (reply) show(*reply);
                              }));
  }

  void show(const api::GemShop& reply) {
    status_->clear();
    drawVipStatus(status_, reply.vip, Outline::Full);
    products_ = inDisplayOrder(reply.shop);
    // While the VIP pages are open only the products are stored, and the list is drawn from them
    // on the way back. VIP level 0 has no page of its own here and opens page 1.
    if (!pagesShown_) showProducts(std::max(reply.vip.vipLevel, 1));
    showConfirmationAgain();
  }

  void showProducts(int vipPage) {
    // The position must be read before the view is cleared, which removes the old list.
    const double scrolled = list_ ? list_->getYpos() : 0;
    pagesShown_ = false;
    view_->clear();
    addVipFrameButton(app_.ui, view_, "VIP待遇について", [this, vipPage] { showVipPages(vipPage); });
    // The rows are drawn into a loose group first, because the scroll view needs their total
    // height when it is made. They move into it afterwards.
    auto rows = view_->addGroup();
    double top = kListTop;
    for (const GemProduct& product : products_) {
      onClick(app_.ui, drawRow(rows, top, product, priceOf(app_.state<Store>(), product)),
              [this, product] { confirm(product); });
      top += rowStyle(product).height + kRowGap;
    }
    // Six of the smallest rows take 6 * 60.5 = 363 points, which leaves 23 to scroll. Four rows
    // give -98.
    const double height = top - kListTop - kListArea.height;
    list_ = view_->add<ScrollView>(ScrollOptions{.control = kListArea,
                                                 .height = height,
                                                 .scroll = ScrollBar{.x = 9, .width = 3},
                                                 .clip = Box::around(kListArea.center(), {300, 345})});
    list_->content->insert(rows);
    // A reread may bring fewer packs, so the old position is limited to the new range. The inner
    // maximum keeps that range valid when the height is negative.
    list_->setYpos(std::clamp(scrolled, 0.0, std::max(height, 0.0)), 0);
  }

  void showVipPages(int level) {
    // Tells `show` to leave the view alone while the pages are open.
    pagesShown_ = true;
    view_->clear();
    auto pages = view_->add<VipPages>(app_, level);
    // The level is read at the tap, so the player comes back later to the page that was last open.
    addVipFrameButton(app_.ui, view_, "商品一覧へ", [this, pages] { showProducts(pages->level()); });
  }

  /// The confirmation that is open shows the pack as the list now offers it, or closes when the list has it no more.
  void showConfirmationAgain() {
    // Cancelling empties the group but leaves `confirmed_` set, so both have to be tested.
    if (!confirmed_ || confirmation_->empty()) return;
    const auto same = std::ranges::find(products_, *confirmed_, &GemProduct::pid);
    if (same == products_.end()) return confirmation_->clear();
    // Passing false keeps the loaded products, which a purchase under way may still need.
    confirm(*same, false);
  }

  void confirm(const GemProduct& product, bool afresh = true) {
    constexpr const char* kButton = "image/ui/general/button_120x40.png";
    // A pack that raises the VIP level needs three more lines, so the window grows from 200 to 245
    // and the buttons move from 245 down to 290.
    const bool rises = product.beforeVipLv < product.afterVipLv;
    const Ref<Group>& window = confirmation_;
    window->clear();
    // Remembered by pid, since a reply replaces the products and a pointer to one would not last.
    confirmed_ = product.pid;
    makeShade(window);
    makeGeneralWindow(window, 160, rises ? 190 : 170, 285, rises ? 245 : 200, {.style = "2"});
    drawText(window, "内容確認", {17, {255, 153, 0}, Outline::None}).at(160, 94);
    const double below = drawBreakdown(window, product);
    drawText(window, fmt::format("VIPポイントが {} 加算されます", product.defGem), {12.5}).at(160, below + 3);
    if (rises) drawVipRise(window, product);
    const double buttonY = rises ? 290 : 245;
    armBuyButton(app_, makeGeneralButton(window, kButton, 105, buttonY, "購入", {14, 0.65}), product.pid, afresh);
    onClick(app_.ui, makeGeneralButton(window, kButton, 215, buttonY, "キャンセル", {13.5, 0.65}),
            [window] { window->clear(); });
  }

  App& app_;
  std::vector<GemProduct> products_;
  Ref<Group> status_, view_, confirmation_;
  Ref<ScrollView> list_;
  bool pagesShown_ = false;
  std::optional<std::string> confirmed_;  ///< The pack of the confirmation, while `confirmation_` shows it.
};

}  // namespace

void makeGemChargeView(App& app) {
  // Clears the layer first, so opening the shop from within the shop replaces it.
  app.gm.front_message->clear();
  app.gm.front_message->add<GemShopWindow>(app);
}

void offerDiamonds(App& app) {
  makeNoticeWindow(app.ui, "ダイヤが不足しています");
  makeGemChargeView(app);
}

}  // namespace tulvex
