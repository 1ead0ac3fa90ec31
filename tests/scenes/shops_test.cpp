#include "api/shop.h"
#include "app/posts/shop_post.h"
#include "menus/menu.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

constexpr auto kOpenFirstCard = "wait 10\ntap 93 164\n";
constexpr auto kRollTenDiamonds = "open mode_gacha\ntap 220 380\nwait 40\ntap 230 380\n";

struct Spending : VeteranGame {
  Spending() {
    // Nothing to sell, so that no offer lies over the goods.
    play("home\nopen mode_shop\ntap \"売却\"\nwait idle");
  }

  void enterShop(const std::string& type) {
    ASSERT_TRUE(app.gm.setView("mode_shop", ShopPost{type}));
    play("wait 2\nwait idle");
  }

  void edit(const std::function<void(dev::Account&)>& change) {
    sandbox.server().editAccount(app.player.AID, change);
    setTopValue(app);
    play("wait idle");
  }

  bool musicIsMuted() {
    const Audio& audio = *app.platform.audio;
    for (Channel channel = 1; channel < 1000; ++channel) {
      if (audio.isPlaying(channel) && audio.volume(channel) == 0) return true;
    }
    return false;
  }

  dev::Account account() { return *sandbox.server().account(app.player.AID); }
};

TEST_F(Spending, EveryShopSellsAndRestocks) {
  for (const char* type : {"normal", "rare", "arena", "guild", "crusade", "grandArena"}) {
    SCOPED_TRACE(type);
    enterShop(type);
    const Figures before = figuresOf(app);
    play(kOpenFirstCard + std::string("tap \"購入\"\nwait idle\nexpect no \"所持数\""));
    EXPECT_NE(figuresOf(app), before);
    const dev::Account bought = account();
    play("tap \"更新\"\ntap \"OK\"\nwait idle\nexpect \"商品一覧を更新しました\"");
    EXPECT_NE(account(), bought);
    EXPECT_TRUE(agreesWithServer(client));
  }
}

TEST_F(Spending, AnEmptyPurseIsToldAndChangesNothing) {
  play("open mode_gacha\ntap 220 190\nwait 40\ntap 120 190\nwait \"閉じる\"\ntap \"閉じる\"\nwait idle");
  edit([](dev::Account& player) {
    player.gold = player.gems = 0;
    player.coins.clear();
  });
  const Figures before = figuresOf(app);
  for (const auto& [type, refusal] : {std::pair{"normal", "ゴールドが不足しています"},
                                      {"crusade", "討伐コインが不足しています"},
                                      {"rare", "ダイヤが"}}) {
    enterShop(type);
    play("wait 10\ntap 93 264\ntap \"購入\"\nwait idle");
    EXPECT_TRUE(shows(client, refusal)) << tools::dump(client);
    app.gm.front_message->clear();
  }
  play("open mode_gacha\ntap 220 190\nwait 40\ntap 230 190\nwait idle\nexpect no \"もう一回\"");
  play(kRollTenDiamonds + std::string("wait idle\nexpect no \"もう一回\""));
  EXPECT_EQ(figuresOf(app), before);
}

TEST_F(Spending, WhatArrivesAfterLeavingIsStillStored) {
  for (const std::string& steps : {kOpenFirstCard + std::string("tap \"購入\""), std::string(kRollTenDiamonds)}) {
    const Figures before = figuresOf(app);
    const size_t lastTap = steps.rfind("tap");
    play(steps.substr(0, lastTap));
    client.holdReplies = true;
    play(steps.substr(lastTap));
    app.gm.setView("mode_mailbox");
    play("wait scene mode_mailbox");
    client.holdReplies = false;
    play("wait idle\nwait 5\nwait idle\nexpect \"ホーム\"");
    EXPECT_NE(figuresOf(app), before);
    EXPECT_TRUE(agreesWithServer(client));
  }
}

TEST_F(Spending, ANewHeroIsPresentedAndLeavingGivesBackTheHeader) {
  edit([](dev::Account& player) {
    std::erase_if(player.heroes, [](const auto& hero) { return hero.first != 10031; });
    player.items.clear();
  });
  play(kRollTenDiamonds + std::string("wait \"の情報が集まりました\"\nexpect no \"ホーム\""));
  EXPECT_TRUE(musicIsMuted());
  play("open mode_mailbox\nexpect \"ホーム\"");
  EXPECT_FALSE(musicIsMuted());
}

/// Where that text is shown; (0, 0) when it is not.
Point placeOf(const Client& client, const std::string& text) {
  const auto found = tools::find(client.platform.stage, true, text);
  return found ? found->center : Point{};
}

TEST_F(Spending, EachGachaColumnShowsItsOwnPrice) {
  Switchboard board(sandbox);
  board.answer("gacha.php t@check", R"({
      "bronze": {"free":"wait","waittime":500,"freeMax":5,"freeCnt":1,"priceOne":1101,"priceTen":9990},
      "gold": {"free":"wait","waittime":500,"priceOne":202,"priceTen":7770},
      "pdata": {"gold":99999,"goldchance":1}})");
  play("open mode_gacha\nwait idle\nexpect \"無料回数 4/5\"");
  // Shut, a panel shows the price of one roll; open, one roll on the left and ten on the right.
  EXPECT_EQ(placeOf(client, "1101"), (Point{232, 156}));
  EXPECT_EQ(placeOf(client, "202"), (Point{232, 346}));
  play("tap 220 190\nwait 40\ntap 220 380\nwait 40");
  const std::pair<const char*, Point> prices[]{
      {"1101", {128, 156}}, {"9990", {238, 156}}, {"202", {128, 346}}, {"7770", {238, 346}}};
  for (const auto& [price, place] : prices) EXPECT_EQ(placeOf(client, price), place) << price;
}

TEST_F(Spending, EveryShopShowsItsGoodsInOrderAtTheirPricesInTheirCurrency) {
  Switchboard board(sandbox);
  const std::string goods = R"({"next":0,"refreshGem":50,"refreshCoin":50,"arenaCoin":9,"endTime":900,"list":[
      {"no":20001,"qty":1,"flag":1,"price":1111,"gem":0,"coin":33},
      {"no":40001,"qty":1,"flag":1,"price":2222,"gem":44,"coin":55}]})";
  struct Case {
    const char *type, *endpoint, *first, *second;
  };
  // The higher number comes first; a coin shop asks for coins, the others for diamonds where a price in them is set.
  for (const auto& [type, endpoint, first, second] : {Case{"normal", "shop.php t@check", "44", "1111"},
                                                      Case{"rare", "rareshop.php t@check", "44", "1111"},
                                                      Case{"arena", "arena.php t@shop", "55", "33"}}) {
    SCOPED_TRACE(type);
    board.answer(endpoint, goods);
    enterShop(type);
    EXPECT_EQ(placeOf(client, first), (Point{103.5, 196}));
    EXPECT_EQ(placeOf(client, second), (Point{236.5, 196}));
  }
}

TEST_F(Spending, TheMerchantLeavesWhenHisTimeIsUp) {
  Switchboard board(sandbox);
  board.answer("rareshop.php", R"({"list": [{"no": 40001, "qty": 1, "flag": 1, "price": 5, "gem": 0}],
                                   "next": 0, "refreshGem": 50, "endTime": 2})");
  enterShop("rare");
  play("expect \"閉店まで\"\nwait \"行商人は帰ってしまいました…\"\nwait scene mode_home");
}

}  // namespace
}  // namespace tulvex::tests
