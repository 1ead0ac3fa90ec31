#include <algorithm>

#include "app/posts/shop_post.h"
#include "core/dates.h"
#include "menus/announcements.h"
#include "menus/currency_windows.h"
#include "menus/menu.h"
#include "menus/screen_parts.h"
#include "scenes/mode_shop/windows.h"

namespace tulvex::shop {
namespace {

constexpr double kRowPitch = 100;

/// Stores a reply's reward, its items moved from their counts `before` the command where given, and lets the header's
/// values that changed pulse.
void store(App& app, Reward reward, const std::optional<ItemCounts>& before = {}) {
  std::vector<TopValue> changed;
  if (reward.money && *reward.money != app.player.MONEY) changed.push_back(TopValue::Money);
  if (reward.gem && *reward.gem != app.player.GEM) changed.push_back(TopValue::Gem);
  reward.before = before;
  storeReward(app, reward);
  drawTopValue(app, changed);
}

std::vector<HeroRow> wearersOf(const App& app, const std::vector<HeroRow>& heroes, const ItemMaster& item) {
  std::vector<HeroRow> wearers;
  if (item.type != ItemType::Equipment) return wearers;
  for (const HeroRow& hero : heroes) {
    const auto needed = app.masters.slotItems(hero.no, hero.color);
    for (size_t slot = 0; slot < needed.size(); ++slot) {
      if (hero.slots[slot].no == 0 && needed[slot] == item.no) wearers.push_back(hero);
    }
  }
  return wearers;
}

/// Any of the six shops.
class ShopScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override {
    shop_ = rulesOf(post.get<ShopPost>().shop_type);
    setupBackKey(app, shop_.backScene);
    setImage(this, "image/ui/general/base.png", 160, 240);
    makeGeneralWindow(this, 160, 240, 300, 355);
    if (shop_.takesCoins()) {
      makeTitleWindow(this, 150, 62, 115, {.fill = kBlack});
      drawText(this, shop_.title, {.size = 16}).at(150, 62);
    } else {
      makeTitleBar(this, shop_.title, 60);
    }
    setImage(this, "image/ui/shop/" + shop_.clerk + ".png", 45, 74, 0.65);
    newCircle(this, 45, 64, 30, kInvisible)->onTap([this] { chat(); });
    listGroup = addGroup();
    infoGroup = addGroup();
    load();
    // The list is the server's, and the card counts what is held: the list read again may leave the card as it was,
    // so the card is drawn again from the items first.
    app.server.onReread(this, Change::Records | Change::Items | Change::Souls, [this](Changes read) {
      if ((read.has(Change::Items) || read.has(Change::Souls)) && cardShown_ && !infoGroup->empty()) {
        showCard(*cardShown_);
      }
      if (read.has(Change::Records)) loadQuietly();
    });
  }

 private:
  void chat() {
    app.sound.play("sound/" + shop_.clerkSound + ".wav");
    makeNoticeWindow(app.ui,
                     shop_.clerkLines[app.platform.random.between(0, static_cast<int>(shop_.clerkLines.size()) - 1)]);
  }

  void load() {
    api::shopList(app.server, shop_.endpoint, ifLive([this](const api::ShopList& goods) { makeList(goods); }));
  }

  /// A read in the background, which may come for another view's sake: what it changed is drawn again, and the card,
  /// the question or the offer that the player has open stays.
  void loadQuietly() {
    api::shopListQuietly(app.server, shop_.endpoint, ifLive([this](const Answer<api::ShopList>& goods) {
                           if (goods) showChanges(*goods);
                         }));
  }

  void showChanges(const api::ShopList& goods) {
    if (!shown_) return makeList(goods);
    if (drawnAlike(*shown_, goods)) return;
    if (grid_) scrolled_ = grid_->getYpos();
    drawGoods(goods);
    if (!cardShown_ || infoGroup->empty() || std::ranges::find(goods.list, cardShown_->entry) != goods.list.end()) {
      return;
    }
    // The open card's ware changed: it shows the new terms while it is still for sale.
    const auto same = std::ranges::find_if(goods.list, [no = cardShown_->entry.no](const api::ShopEntry& entry) {
      return entry.no == no && entry.onSale;
    });
    if (same != goods.list.end()) return showCard(offerOf(*same, app.local.heroesByLevel()));
    infoGroup->clear();
    cardShown_.reset();
  }

  /// Whether two lists show the same: the merchant's countdown goes on by itself.
  static bool drawnAlike(const api::ShopList& shown, const api::ShopList& read) {
    return shown.list == read.list && shown.next == read.next && shown.refreshPrice == read.refreshPrice &&
           shown.coins == read.coins && shown.endTime.has_value() == read.endTime.has_value();
  }

  void makeList(const api::ShopList& goods) {
    infoGroup->clear();
    cardShown_.reset();
    drawGoods(goods);
    if (goods.sellItems && shop_.endpoint.file == std::string_view("shop.php")) {
      makeSellView(app, infoGroup, *goods.sellItems, [this] { sell(); });
    }
  }

  void drawGoods(const api::ShopList& goods) {
    listGroup->clear();
    shown_ = goods;
    if (shop_.takesCoins()) {
      setImage(listGroup, "image/ui/general/base_1.png").at(264, 62).stretched(86, 26);
      setImageOfWidth(listGroup, shop_.coinPicture(), 32).at(230, 62);
      drawText(listGroup, std::to_string(goods.coins), {.color = kBlack}).rightAt(301, 62);
    }
    drawRefreshLine(goods);
    drawShopGrid(goods.list);
  }

  void drawRefreshLine(const api::ShopList& goods) {
    const LocalDate renewal = localDate(goods.next);
    const bool today = renewal.day == localDate(app.platform.deviceTime()).day;
    const auto line =
        drawText(listGroup, fmt::format("更新時間 {}{}:00", today ? "本日 " : "明日 ", renewal.hour), {.size = 13})
            .at(160, 98);
    if (goods.endTime) countDown(line, *goods.endTime);
    const std::string cost = fmt::format("{}{}", goods.refreshPrice, shop_.takesCoins() ? "コイン" : "ダイヤ");
    makeButton(app, listGroup, "120x40", {268, 98}, "更新", {.fontSize = 14, .xScale = 0.5, .yScale = 0.6},
               [this, cost] {
                 cardShown_.reset();
                 makeRefreshView(app, infoGroup, cost, [this] { refresh(); });
               });
  }

  /// The timer goes with its text, so a list without an end stops it.
  void countDown(const Ref<Text>& timerText, double endtime) {
    timerText->setText("閉店まで " + makeCountDown(endtime));
    timerText->every(1000, [this, timerText, endtime]() mutable {
      if (--endtime >= 0) return timerText->setText("閉店まで " + makeCountDown(endtime));
      if (app.gm.setView("mode_home")) makeNoticeWindow(app.ui, "行商人は帰ってしまいました…");
    });
  }

  void drawShopGrid(std::vector<api::ShopEntry> entries) {
    std::erase_if(entries, [this](const api::ShopEntry& entry) { return !app.masters.getITEMMASTER(entry.no); });
    std::ranges::stable_sort(entries, std::greater{}, &api::ShopEntry::no);
    const int rows = static_cast<int>(entries.size() + 1) / 2;
    const auto grid = listGroup->add<ScrollView>(ScrollOptions{.control = Box::around({160, 265.5}, {300, 300}),
                                                               .height = (rows - 3) * kRowPitch,
                                                               .scroll = ScrollBar{.x = 10, .width = 3}});
    grid->setYpos(std::clamp(scrolled_, 0.0, std::max(rows - 3, 0) * kRowPitch), 0);
    grid_ = grid;
    const std::vector<HeroRow> heroes = app.local.heroesByLevel();
    for (int k = 0; const api::ShopEntry& entry : entries) {
      const Offer offer = offerOf(entry, heroes);
      const int row = k / 2, column = k++ % 2;
      const auto tile =
          drawTile(app, grid->content->addGroup().at(93.5 + 133 * column, 164 + kRowPitch * row), shop_, offer);
      if (!entry.onSale) continue;
      onClick(app.ui, tile, [this, &grid = *grid, offer] {
        scrolled_ = grid.getYpos();
        showCard(offer);
      });
    }
  }

  /// An entry whose item the masters know.
  Offer offerOf(const api::ShopEntry& entry, const std::vector<HeroRow>& heroes) const {
    const ItemMaster& item = *app.masters.getITEMMASTER(entry.no);
    return {entry, item, wearersOf(app, heroes, item)};
  }

  void showCard(const Offer& offer) {
    infoView(app, infoGroup, shop_, offer, [this, entry = offer.entry] { buy(entry); });
    cardShown_ = offer;
  }

  void buy(const api::ShopEntry& entry) {
    app.gm.loading.playFunc();
    api::buyEntry(app.server, shop_.endpoint, entry,
                  [this, visit = visit(), before = app.local.itemCounts()](const Answer<api::ShopPurchase>& bought) {
                    app.gm.loading.stopFunc();
                    if (bought) store(app, bought->reward, before);
                    if (!visit) return;
                    if (bought.failed()) return showWhatTheServerHas();
                    if (!bought) return refuse(bought.word);
                    app.sound.play("sound/sell.wav");
                    announceOpenedStages(app, bought->heroQuest, ifLive([this] {
                                           infoGroup->clear();
                                           load();
                                         }));
                  });
  }

  void refuse(const std::string& word) {
    if (word == "gem") return offerDiamonds(app);
    if (word == "moneycharge") makeGoldChargeView(app);
    makeNoticeWindow(app.ui, word.starts_with("money") ? "ゴールドが不足しています"
                             : word == "already"       ? "すでに購入されています"
                             : word == "spcoin"        ? shop_.currencyName + "が不足しています"
                                                       : "問題が発生し中止されました");
  }

  void refresh() {
    app.gm.loading.playFunc();
    api::refreshShop(app.server, shop_.endpoint, [this, visit = visit()](const Answer<api::ShopList>& goods) {
      app.gm.loading.stopFunc();
      if (goods) store(app, {.gem = goods->gem});
      if (!visit) return;
      if (goods.failed()) return showWhatTheServerHas();
      if (!goods) return refuse(goods.is("error") && shop_.takesCoins() ? "spcoin" : "gem");
      makeList(*goods);
      makeNoticeWindow(app.ui, "商品一覧を更新しました");
    });
  }

  /// After a command whose outcome is unknown: the server may have acted, so the list is loaded again. The question
  /// that sent it may be asked again, since the command would go with the same request id.
  void showWhatTheServerHas() {
    showNetworkToast(app);
    load();
  }

  void sell() {
    api::autoSell(app.server, [this, visit = visit(), before = app.local.itemCounts()](const Reward& sale) {
      store(app, sale, before);
      if (!visit) return;
      app.sound.play("sound/sell.wav");
      infoGroup->clear();
      makeNoticeWindow(app.ui, "売却アイテムを売却しました");
    });
  }

  ShopRules shop_;
  Ref<Group> listGroup, infoGroup;
  std::optional<api::ShopList> shown_;  ///< The goods that the list shows.
  Ref<ScrollView> grid_;
  std::optional<Offer> cardShown_;  ///< What `infoGroup` shows, when that is an offer's card.
  double scrolled_ = 0;
};

}  // namespace
}  // namespace tulvex::shop

namespace tulvex::scenes {

Ref<Scene> mode_shop(Group& camera, App& app) { return camera.add<shop::ShopScene>(app); }

}  // namespace tulvex::scenes
