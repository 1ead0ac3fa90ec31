#include "api/shop.h"
#include "app/posts/shop_post.h"
#include "core/text.h"
#include "menus/menu.h"
#include "scenes/mode_shop/kinds.h"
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

  /// Loses the home footer's reads on every try: once the network is back (`bringTheNetworkBack`), what they feed is
  /// read again, and the shop entered meanwhile reads its list again in the background with them.
  void loseTheFootersReads(Switchboard& board) {
    board.drop("quest.php");
    board.drop("dailyevent.php");
    play("open mode_home\nwait idle");
  }
  /// Lets the footer's reads through, and waits for the next try of what is unread, ten seconds on.
  void bringTheNetworkBack(Switchboard& board) {
    board.pass("quest.php");
    board.pass("dailyevent.php");
    play("wait 720\nwait idle");
  }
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

// The offer on entering the shop prices every piece held of each item for sale, and the sale pays that.
TEST_F(Spending, TheSaleOfferCountsEveryPieceOfEachItem) {
  static constexpr int kMedal = 60001, kSilverMedal = 60002;
  edit([](dev::Account& player) {
    player.items[kMedal] = 3;
    player.items[kSilverMedal] = 2;
  });
  const int64_t total =
      3 * app.masters.getITEMMASTER(kMedal)->salePrice() + 2 * app.masters.getITEMMASTER(kSilverMedal)->salePrice();
  const int64_t gold = account().gold;
  enterShop("normal");
  play(fmt::format("expect \"売却価格 {}ゴールド\"\ntap \"売却\"\nwait \"売却アイテムを売却しました\"\nwait idle", total));
  EXPECT_EQ(account().gold, gold + total);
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
  // A roll's button bounces before it sends: idle is waited for only once the roll could have gone out.
  play(
      "open mode_gacha\ntap 220 190\nwait 40\ntap 230 190\nwait 20\nwait idle\n"
      "expect \"ゴールドが不足しています\"\nexpect no \"もう一回\"");
  play(kRollTenDiamonds + std::string("wait 20\nwait idle\nexpect no \"もう一回\""));
  EXPECT_EQ(figuresOf(app), before);
}

TEST_F(Spending, ARefusedPurchaseIsToldWithTheCardOpen) {
  enterShop("normal");
  Switchboard board(sandbox);
  const Figures before = figuresOf(app);
  board.answer("shop.php t@buy", "stock error");
  play(kOpenFirstCard + std::string("tap \"購入\"\nwait idle\nexpect \"問題が発生し中止されました\""));
  play("expect \"所持数\"\nexpect \"購入\"\nexpect no \"ネットワークエラー\"");
  EXPECT_EQ(board.count("shop.php t@check"), 0) << "the list is not loaded again";
  EXPECT_EQ(figuresOf(app), before);

  // Without a reply the outcome is unknown: the network is blamed, and the list shows what the server holds.
  board.drop("shop.php t@buy");
  play("tap \"購入\"\nwait idle\nexpect \"ネットワークエラー\"\nexpect no \"所持数\"");
  EXPECT_EQ(board.count("shop.php t@check"), 1);
  EXPECT_TRUE(agreesWithServer(client));
}

TEST_F(Spending, ARollRefusedWithErrorShowsNothing) {
  Switchboard board(sandbox);
  const Figures before = figuresOf(app);
  board.answer("gacha.php t@roll", "error");
  play(kRollTenDiamonds + std::string("wait 20\nwait idle"));
  for (const char* text : {"ネットワークエラー", "通信エラー", "不足しています", "もう一回"}) {
    EXPECT_FALSE(shows(client, text)) << text;
  }
  EXPECT_EQ(figuresOf(app), before);
  EXPECT_EQ(board.count("t@roll"), 1);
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

/// The boxes on screen of the texts of the tree under `node`.
void collectTextBoxes(const Node& node, std::vector<Box>& found) {
  if (const auto* text = dynamic_cast<const Text*>(&node); text && !text->text().empty()) {
    found.push_back(text->contentBounds());
  }
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) collectTextBoxes(*child, found);
  }
}

/// The boxes on screen of the pictures of the tree under `node` whose paths hold that.
void collectPictures(const Node& node, const std::string& part, std::vector<Box>& found) {
  if (const auto* image = dynamic_cast<const Image*>(&node);
      image && image->picture && image->picture->name().find(part) != std::string::npos) {
    found.push_back(image->contentBounds());
  }
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) collectPictures(*child, part, found);
  }
}

TEST_F(Spending, TheTenRollsTilesKeepClearOfEachOtherAndOfTheirNames) {
  play(kRollTenDiamonds + std::string("wait \"の情報\""));
  // Each hero's announcement holds the reveal until it is closed.
  const auto announced = [&] { return shows(client, "手に入れました") || shows(client, "集まりました"); };
  for (int i = 0; i < 40 && (announced() || !shows(client, "もう一回")); ++i) {
    play(announced() ? "wait 100\ntap 20 470\nwait 40" : "wait 30");
  }
  play("wait 60");
  ASSERT_FALSE(announced());
  std::vector<Box> heroes, items;
  collectPictures(*client.platform.stage.root, "document/chara_thum/", heroes);
  collectPictures(*client.platform.stage.root, "document/item/", items);
  ASSERT_FALSE(heroes.empty());
  ASSERT_EQ(heroes.size() + items.size(), 10u);
  std::vector<Box> tiles = heroes;
  tiles.insert(tiles.end(), items.begin(), items.end());
  std::vector<Box> texts;
  collectTextBoxes(*client.platform.stage.root, texts);
  for (const Box& tile : tiles) {
    // Its name, 35 points below its centre, starts below it.
    int names = 0;
    for (const Box& text : texts) {
      if (std::abs(text.center().x - tile.center().x) < 1 && std::abs(text.center().y - tile.center().y - 35) < 1) {
        ++names;
        EXPECT_LE(tile.bottom(), text.y) << "the tile at " << tile.center().x << " " << tile.center().y;
      }
    }
    EXPECT_EQ(names, 1) << "the tile at " << tile.center().x << " " << tile.center().y;
  }
  for (size_t a = 0; a < tiles.size(); ++a) {
    for (size_t b = a + 1; b < tiles.size(); ++b) {
      const Box &one = tiles[a], &other = tiles[b];
      const bool apart =
          one.right() <= other.x || other.right() <= one.x || one.bottom() <= other.y || other.bottom() <= one.y;
      EXPECT_TRUE(apart) << one.x << " " << one.y << " / " << other.x << " " << other.y;
    }
  }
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

/// The texts of the tree under `node` that read so.
void collectTexts(const Node& node, const std::string& words, std::vector<const Text*>& found) {
  if (const auto* text = dynamic_cast<const Text*>(&node); text && text->text() == words) found.push_back(text);
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) collectTexts(*child, words, found);
  }
}

TEST_F(Spending, ANormalRollIsGreyedOnlyWhenTheGoldFallsShortWithNoExchangeLeft) {
  Switchboard board(sandbox);
  struct Case {
    int gold, goldchance, greyed;
  };
  // One roll costs 1000 and ten 9000.
  for (const auto& [gold, goldchance, greyed] :
       {Case{999, 0, 2}, Case{1000, 0, 1}, Case{8999, 0, 1}, Case{9000, 0, 0}, Case{0, 1, 0}}) {
    SCOPED_TRACE(fmt::format("{} gold, {} exchanges", gold, goldchance));
    board.answer("gacha.php t@check", fmt::format(R"({{
        "bronze": {{"free":"wait","waittime":500,"freeMax":5,"freeCnt":1,"priceOne":1000,"priceTen":9000}},
        "gold": {{"free":"wait","waittime":500,"priceOne":200,"priceTen":1800}},
        "pdata": {{"gold":{},"goldchance":{}}}}})",
                                                  gold, goldchance));
    play("open mode_home\nopen mode_gacha\nwait idle");
    std::vector<const Text*> labels;
    collectTexts(*app.stage.root, "まわす", labels);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(std::ranges::count(labels, Color{130, 130, 130}, &Text::fill), greyed);
  }
}

// With no gold chance left, a bronze roll's "もう一回" is grey and inert; a diamond roll's always acts.
TEST_F(Spending, OnlyTheBronzeAgainIsGreyedWithNoGoldChanceLeft) {
  Switchboard board(sandbox);
  struct Case {
    const char *kind, *openPanel, *rollOne;
    bool greyed;
  };
  for (const auto& [kind, openPanel, rollOne, greyed] :
       {Case{"bronze", "220 190", "120 190", true}, Case{"gold", "220 380", "120 380", false}}) {
    SCOPED_TRACE(kind);
    board.answer("t@roll",
                 fmt::format(R"({{"type":"{}","price":1,"goldchance":0,"list":[{{"no":20001,"qty":1}}]}})", kind));
    play(fmt::format("open mode_home\nopen mode_gacha\nwait idle\ntap {}\nwait 40\ntap {}\nwait \"もう一回\"\nwait 60",
                     openPanel, rollOne));
    std::vector<const Image*> buttons;
    std::function<void(const Node&)> collect = [&](const Node& node) {
      if (const auto* image = dynamic_cast<const Image*>(&node);
          image && image->picture && image->picture->name().ends_with("open_button.png"))
        buttons.push_back(image);
      if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const Node* child : group->children()) collect(*child);
      }
    };
    collect(*app.stage.root);
    const auto again = std::ranges::find_if(buttons, [](const Image* image) {
      return std::abs(image->localToContent().x - 90) < 1 && std::abs(image->localToContent().y - 352.5) < 1;
    });
    ASSERT_NE(again, buttons.end());
    EXPECT_EQ((*again)->fill == (Color{150, 150, 150}), greyed);
    const int rolls = board.count("t@roll");
    play("tap 90 352\nwait 30");
    EXPECT_EQ(board.count("t@roll"), rolls + (greyed ? 0 : 1));
  }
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
  for (const auto& [type, endpoint, first, second] :
       {Case{"normal", "shop.php t@check", "44", "1111"}, Case{"rare", "rareshop.php t@check", "44", "1111"},
        Case{"arena", "arena.php t@shop", "55", "33"}}) {
    SCOPED_TRACE(type);
    board.answer(endpoint, goods);
    enterShop(type);
    EXPECT_EQ(placeOf(client, first), (Point{103.5, 196}));
    EXPECT_EQ(placeOf(client, second), (Point{236.5, 196}));
  }
}

/// Whether a visible text is exactly that.
bool showsExactly(const Client& client, const std::string& text) {
  return std::ranges::any_of(tools::look(client.platform.stage),
                             [&](const tools::Sight& sight) { return sight.isText && sight.name == text; });
}

TEST_F(Spending, TheTilesAndTheRenewalLineSayWhatTheListSays) {
  Switchboard board(sandbox);
  const int64_t now = app.platform.deviceTime();
  struct Case {
    const char* name;
    int64_t next;
    std::vector<std::string> shown;
  };
  // A single piece is named alone; a renewal on another day is tomorrow's, however far off.
  const Case cases[]{{"later today", now, {"鉄鉱石", "魔獣の骨×3", "不死鳥の羽根×2", "本日 "}},
                     {"two days ahead", now + 2 * 86400, {"明日 "}}};
  for (const auto& [name, next, shown] : cases) {
    SCOPED_TRACE(name);
    board.answer("shop.php t@check", fmt::format(R"({{"next":{},"refreshGem":50,"list":[
        {{"no":20001,"qty":1,"flag":1,"price":60,"gem":0}},{{"no":20002,"qty":3,"flag":1,"price":480,"gem":0}},
        {{"no":20003,"qty":2,"flag":1,"price":900,"gem":0}}]}})",
                                                 next));
    enterShop("normal");
    for (const std::string& text : shown) {
      EXPECT_TRUE(text.ends_with(" ") ? shows(client, text) : showsExactly(client, text)) << text;
    }
    EXPECT_FALSE(shows(client, "鉄鉱石×"));
  }
}

TEST_F(Spending, OnlyAnEmptySlotThatTakesAWareMarksIt) {
  // Every hero wears all that they can, but for the first slot of one.
  for (const HeroRow& hero : app.local.heroes()) {
    app.local.updateHero(hero.no, [&](HeroRow& row) {
      const auto needed = app.masters.slotItems(row.no, row.color);
      for (size_t slot = 0; slot < needed.size(); ++slot) row.slots[slot].no = needed[slot];
    });
  }
  const HeroRow hero = app.local.hero(10001).value();
  const int ware = app.masters.slotItems(hero.no, hero.color)[0];
  Switchboard board(sandbox);
  board.answer("shop.php t@check", fmt::format(R"({{"next":0,"refreshGem":50,"list":[
      {{"no":{},"qty":1,"flag":1,"price":100,"gem":0}}]}})",
                                               ware));
  for (const bool worn : {true, false}) {
    SCOPED_TRACE(worn ? "worn" : "empty");
    app.local.updateHero(hero.no, [&](HeroRow& row) { row.slots[0] = {.no = worn ? ware : 0}; });
    enterShop("normal");
    const bool marked = std::ranges::any_of(tools::look(app.stage), [](const tools::Sight& sight) {
      return sight.name.ends_with("general/notice.png") && sight.center.y > 110 && sight.center.y < 420;
    });
    EXPECT_EQ(marked, !worn);
    // Its card names who could wear it.
    play(kOpenFirstCard + std::string("wait idle"));
    EXPECT_EQ(shows(client, "所持数") && tools::find(app.stage, false, fmt::format("chara_thum/{}.png", hero.no)),
              !worn);
  }
}

// A card lists everyone who could wear its ware, three to a row in a window one row high: the rows below scroll up.
TEST_F(Spending, EveryoneWhoCouldWearAWareCanBeScrolledToOnItsCard) {
  std::map<int, std::vector<int>> wearers;  // A ware, and the hero of each empty slot that takes it.
  for (const HeroRow& hero : app.local.heroes()) {
    app.local.updateHero(hero.no, [](HeroRow& row) { row.slots = {}; });
    for (const int no : app.masters.slotItems(hero.no, hero.color)) wearers[no].push_back(hero.no);
  }
  const auto& [ware, heroes] = *std::ranges::max_element(wearers, {}, [](const auto& it) { return it.second.size(); });
  ASSERT_GE(heroes.size(), 7u) << "three rows at least";
  Switchboard board(sandbox);
  board.answer(
      "shop.php t@check",
      fmt::format(R"({{"next":0,"refreshGem":50,"list":[{{"no":{},"qty":1,"flag":1,"price":100,"gem":0}}]}})", ware));
  enterShop("normal");
  play(kOpenFirstCard + std::string("wait idle"));
  std::set<int> seen;
  for (int drag = 0; drag < 2 * static_cast<int>(heroes.size()); ++drag) {
    for (const tools::Sight& sight : tools::look(app.stage)) {
      const size_t at = sight.name.find("chara_thum/");
      if (at != std::string::npos && sight.center.y > 343 && sight.center.y < 397) {
        seen.insert(std::stoi(sight.name.substr(at + 11)));
      }
    }
    play("drag 160 390 160 360\nwait 30");
  }
  EXPECT_EQ(seen, std::set<int>(heroes.begin(), heroes.end()));
}

TEST_F(Spending, TheLastRowOfGoodsScrollsIntoViewAndStaysAfterAPurchase) {
  Switchboard board(sandbox);
  std::string list;
  for (int k = 0; const int no : {20001, 20002, 20003, 20004, 40001, 40002, 40003, 40004}) {
    list += fmt::format(R"({}{{"no":{},"qty":1,"flag":1,"price":{},"gem":0}})", k ? "," : "", no, 1001 + k);
    ++k;
  }
  board.answer("shop.php t@check", R"({"next":0,"refreshGem":50,"list":[)" + list + "]}");
  loseTheFootersReads(board);
  enterShop("normal");
  EXPECT_FALSE(showsExactly(client, "1001"));
  play("drag 160 400 160 100\nwait 60");
  EXPECT_TRUE(showsExactly(client, "1001"));

  // So does the list drawn again after a read in the background that changed a ware.
  board.answer("shop.php t@check", R"({"next":0,"refreshGem":50,"list":[)" + replaceAll(list, "1002", "1999") + "]}");
  const int reads = board.count("shop.php t@check");
  bringTheNetworkBack(board);
  ASSERT_GT(board.count("shop.php t@check"), reads) << "the list was read again";
  EXPECT_TRUE(showsExactly(client, "1999"));
  EXPECT_TRUE(showsExactly(client, "1001"));

  // The list drawn again after a purchase keeps its place.
  board.answer("shop.php t@buy", R"({"no":20001,"qty":1})");
  play("tap \"1001\"\nwait idle\ntap \"購入\"\nwait idle\nexpect no \"所持数\"");
  EXPECT_TRUE(showsExactly(client, "1001"));
}

/// The first node of the tree under `node` that is so; it goes when what holds it is drawn again.
Ref<Node> firstNode(Node& node, const std::function<bool(const Node&)>& wanted) {
  if (wanted(node)) return Ref<Node>(&node);
  if (auto* group = dynamic_cast<Group*>(&node)) {
    for (Node* child : group->children()) {
      if (Ref<Node> found = firstNode(*child, wanted)) return found;
    }
  }
  return {};
}

// The footer's marks, lost on every try, are read again once the network is back, and the shop reads its list again
// with them: what changed is drawn again, and the card that the player has open stays. Items whose read was lost as
// well come in the same round, and the card counts them.
TEST_F(Spending, AReadInTheBackgroundKeepsTheOpenCard) {
  static constexpr int kOpenWare = 40001;
  const auto goods = [](int openFlag, int openPrice, int otherPrice, int coins = 9) {
    return fmt::format(R"({{"next":0,"refreshGem":50,"refreshCoin":50,"arenaCoin":{},"list":[
        {{"no":{},"qty":1,"flag":{},"price":{},"gem":0}},{{"no":20001,"qty":1,"flag":1,"price":{},"gem":0}}]}})",
                       coins, kOpenWare, openFlag, openPrice, otherPrice);
  };
  struct Case {
    const char* name;
    std::string read;  ///< The list that the read in the background brings.
    bool cardStays;
    bool cardAsItWas;   ///< Not drawn again.
    const char* price;  ///< A price or a balance that shows after it,
    int priced;         ///< on so many texts: its tile's, the card's when the card is of that ware, or the panel's.
    int heldMore = 0;   ///< Pieces of the open ware that the server holds besides, read in the same round.
    const char* shop = "normal";
    const char* listRead = "shop.php t@check";
  };
  const Case cases[]{
      {"nothing changed", goods(1, 2222, 1111), true, true, "2222", 2},
      {"another ware's price", goods(1, 2222, 1234), true, true, "1234", 1},
      {"the open ware's price", goods(1, 2345, 1111), true, false, "2345", 2},
      {"the open ware sold out", goods(0, 2222, 1111), false, false, "2222", 1},
      {"the open ware's count", goods(1, 2222, 1111), true, false, "2222", 2, 5},
      {"a coin shop's balance", goods(1, 2222, 1111, 77), true, true, "77", 1, 0, "arena", "arena.php t@shop"}};
  Switchboard board(sandbox);
  for (const auto& [name, read, cardStays, cardAsItWas, price, priced, heldMore, shop, listRead] : cases) {
    SCOPED_TRACE(name);
    board.answer(listRead, goods(1, 2222, 1111));
    loseTheFootersReads(board);
    enterShop(shop);
    play(kOpenFirstCard + std::string("wait 10\nexpect \"所持数\""));
    const Ref<Node> tile = firstNode(*app.stage.root, [](const Node& node) {
      const auto* image = dynamic_cast<const Image*>(&node);
      return image && image->picture && image->picture->name().ends_with("shop/item_base.png");
    });
    const Ref<Node> card = firstNode(*app.stage.root, [](const Node& node) {
      const auto* text = dynamic_cast<const Text*>(&node);
      return text && text->text().starts_with("所持数");
    });
    ASSERT_TRUE(tile && card);
    const int held = app.local.itemCount(kOpenWare);
    if (heldMore > 0) {
      sandbox.server().editAccount(app.player.AID, [&](dev::Account& player) { player.items[kOpenWare] += heldMore; });
      board.drop("item.php");
      app.server.fetchAgain(Change::Items, [] {});
      play("wait idle");
      ASSERT_TRUE(app.server.unread().has(Change::Items));
      board.pass("item.php");
    }
    const int reads = board.count(listRead);
    board.answer(listRead, read);
    bringTheNetworkBack(board);
    ASSERT_GT(board.count(listRead), reads) << "the list was read again";
    EXPECT_EQ(shows(client, "所持数"), cardStays);
    EXPECT_TRUE(!cardStays || showsExactly(client, fmt::format("所持数  {}", held + heldMore)));
    EXPECT_EQ(static_cast<bool>(tile), read == goods(1, 2222, 1111)) << "the grid is drawn again when it changed";
    EXPECT_EQ(static_cast<bool>(card), cardAsItWas);
    EXPECT_EQ(std::ranges::count_if(tools::look(app.stage),
                                    [&](const tools::Sight& sight) { return sight.isText && sight.name == price; }),
              priced)
        << price;
    EXPECT_FALSE(shows(client, "ネットワークエラー"));
    EXPECT_EQ(app.gm.currentName(), "mode_shop");
    EXPECT_TRUE(agreesWithServer(client));
  }
}

TEST_F(Spending, AClerkSaysEachOfTheirLinesSoonerOrLater) {
  for (const char* type : {"normal", "rare"}) {
    SCOPED_TRACE(type);
    enterShop(type);
    const std::vector<std::string> lines = shop::rulesOf(type).clerkLines;
    std::set<std::string> heard;
    for (int tap = 0; tap < 100 && heard.size() < lines.size(); ++tap) {
      play("tap 45 64\nwait 2");
      for (const std::string& line : lines) {
        if (shows(client, line)) heard.insert(line);
      }
    }
    EXPECT_EQ(heard.size(), lines.size());
  }
}

TEST_F(Spending, TheMerchantLeavesWhenHisTimeIsUp) {
  Switchboard board(sandbox);
  board.answer("rareshop.php", R"({"list": [{"no": 40001, "qty": 1, "flag": 1, "price": 5, "gem": 0}],
                                   "next": 0, "refreshGem": 50, "endTime": 2})");
  enterShop("rare");
  play("expect \"閉店まで\"\nwait \"行商人は帰ってしまいました…\"\nwait scene mode_home");

  // The last second shows 00:00 before he goes.
  board.answer("rareshop.php", R"({"list": [], "next": 0, "refreshGem": 50, "endTime": 1})");
  enterShop("rare");
  play("wait 90\nexpect \"閉店まで 00:00\"");
  EXPECT_EQ(app.gm.currentName(), "mode_shop");
  play("wait 60\nwait scene mode_home");
}

}  // namespace
}  // namespace tulvex::tests
