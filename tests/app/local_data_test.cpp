/*
 * Runs the client's local tables, the storing of rewards and the game rules against a sandbox
 * whose server holds its own account. The table tests write through app.local, reopen or drop the
 * tables, then read back what is left. The reward and veteran tests compare both sides with
 * agreesWithServer, and the crafting test opens an item table of its own in place of the usual
 * one. The last test walks the client's masters and fails where they contradict each other.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/game_rules.h"
#include "app/rewards.h"
#include "devserver/dev_server.h"
#include "devserver/economy.h"
#include "devserver/hero_stats.h"
#include "devserver/world.h"
#include "places.h"
#include "tests/support/signed_in.h"

namespace tulvex::tests {
namespace {

using testing::ElementsAre;
using LocalData = SignedInClient;

// Two kinds of loss are told apart: open() empties the item cache but keeps the parties, while
// dropAccountTables() takes the parties and leaves the story marks, the news marks and the
// finished tutorial.
TEST_F(LocalData, ATitlePassEmptiesTheCacheAndATransferTheParties) {
  LocalTables& local = app.local;
  const SavedParty first{{10031, 10032}}, rift{{10001, 10002}, {30001}};
  EXPECT_EQ(local.party("campaign"), first);
  local.saveParty("campaign", rift);
  local.saveParty("timeRift1", rift);
  // This name reads like a piece of SQL but must not touch another row: the arena party is still
  // empty after the reopening.
  local.saveParty("mid = 0, arena", rift);
  local.saveGrandArenaTeams({rift, {}, first});
  local.controllLocalItems(kSkipTicketNo, 3);
  local.markStoryRead(1618);
  // Five billion does not fit in 32 bits, so a narrower type anywhere on the way would change the
  // mark.
  local.setNewsMark(4, 5'000'000'000);
  EXPECT_TRUE(local.armTutorial(10));
  local.finishTutorial(10);

  local.open();
  EXPECT_TRUE(local.items().empty());
  EXPECT_EQ(local.party("timeRift1"), rift);
  EXPECT_EQ(local.party("arena"), SavedParty{});
  EXPECT_THAT(local.grandArenaTeams(), ElementsAre(rift, SavedParty{}, first));

  local.dropAccountTables();
  local.open();
  // The campaign party was overwritten with rift, so getting the first one back shows that a
  // dropped party falls back to its default.
  EXPECT_EQ(local.party("campaign"), first);
  EXPECT_EQ(local.party("timeRift1"), SavedParty{});
  EXPECT_TRUE(local.isStoryRead(1618));
  EXPECT_EQ(local.newsMark(4), 5'000'000'000);
  EXPECT_FALSE(local.armTutorial(10) || local.isTutorialArmed(10));
}

TEST_F(LocalData, EachNumberHasOneRow) {
  LocalTables& local = app.local;
  // Item 1 comes twice and the later row wins, which leaves 7 of it.
  local.refillItems({{1, 5}, {2, 6}, {1, 7}});
  // The new count is returned and may fall below zero, as 6 - 8 = -2. Taking from an item without
  // a row gives 0 and adds no row.
  EXPECT_EQ(local.controllLocalItems(2, -8), -2);
  EXPECT_EQ(local.controllLocalItems(3, -1), 0);
  EXPECT_THAT(local.items(), ElementsAre(ItemRow{1, 7}, ItemRow{2, -2}));

  // Neighbouring fields differ, so two swapped columns would show in the comparison, and 1LL << 33
  // needs more than 32 bits.
  HeroRow strong{.mid = 9, .no = 10001, .lv = 30, .exp = 4, .rank = 2, .color = 3, .power = 500, .merTime = 1LL << 33};
  strong.slots[5] = {10101, 2, 15};
  strong.skillLv = {9, 8, 7, 6, 5};
  local.refillHeroes({{.no = 10002}, {.no = 10001}, strong});
  EXPECT_FALSE(local.addHero({.no = 10001}));
  EXPECT_THAT(local.heroesByLevel(), ElementsAre(strong, HeroRow{.no = 10002}));
}

// The server edit grants the prizes and writes the same grants into the reward, as a reply would
// tell them. Storing that reward must then bring the client level with the account.
TEST_F(LocalData, AStoredRewardLeavesTheClientAgreeingWithTheServer) {
  Reward reward;
  sandbox.server().edit([&](dev::World& world) {
    dev::Account& account = world.account(app.player.AID);
    app.player.LEVEL = account.level;
    app.player.STAMINA_MAX = dev::staminaMax(world, account);
    reward = {.money = account.gold, .gemGain = account.gems, .staminaGain = account.stamina};
    grantItem(account, 40001, 2);
    reward.items = {{40001, 2}};
    const dev::HeroPrize prize = grantHeroAsInfo(world, account, 10003);
    reward.heroPrizes = {{prize.no, prize.sno, prize.qty, prize.isNew}};
    // Soul 30002 is granted twice to cross two levels: 12 pieces cover the first cost of 10, and
    // 20 more cover the next cost of 20. The 4 pieces of 30001 reach no level, so nothing is
    // announced for it.
    for (const auto& [no, pieces] : {std::pair{30001, 4}, {30002, 12}, {30002, 20}}) {
      const dev::SoulChange soul = grantSoulPieces(account, no, pieces);
      reward.souls.push_back({soul.no, soul.blv, soul.alv, soul.aqty});
    }
    for (const auto& [no, hero] : account.heroes) {
      reward.joinedHeroes.push_back({.no = no, .power = heroPower(world.masters(), hero)});
    }
  });
  // One joined hero is stored beforehand, so the reward repeats a hero the client already has and
  // only 10032 counts as new. The sides must still differ here, or the agreement below would prove
  // nothing.
  app.local.addHero(reward.joinedHeroes.front());
  EXPECT_FALSE(agreesWithServer(client));

  const RewardNews news = storeReward(app, reward);
  EXPECT_TRUE(agreesWithServer(client));
  EXPECT_THAT(news.newHeroes, ElementsAre(10032));
  EXPECT_THAT(news.soulAnnouncements, ElementsAre("dsnew_30002_1", "dslvup_30002_2"));
}

TEST_F(LocalData, CraftingDrawsOnEachMaterialOnceAndStopsAtACycle) {
  Database items("itemMasters");
  const std::string path = sandbox.home() + "/recipes";
  items.open(path, Database::Worth::Cache);
  items.run("CREATE TABLE itemMasters (id INTEGER PRIMARY KEY, no, equipLevel, recipe)");
  // Item 2 names the same material on two lines, item 3 is built from item 1, and items 4 and 5
  // need each other.
  for (const auto& [no, parts] : std::map<int, std::string>{{1, R"({"no":9,"qty":2})"},
                                                            {2, R"({"no":9,"qty":2},{"no":9,"qty":2})"},
                                                            {3, R"({"no":1,"qty":2})"},
                                                            {4, R"({"no":5,"qty":1})"},
                                                            {5, R"({"no":4,"qty":1})"}}) {
    items.run("INSERT INTO itemMasters VALUES (NULL, ?, 10, ?)", {no, "{\"recipe\":[" + parts + "]}"});
  }
  ASSERT_TRUE(app.masters.open("itemMasters", path));

  using enum Composition;
  struct Case {
    std::vector<ItemRow> stock;
    int item, level;
    Composition expected;
  };
  // Level 0 leaves the level out of the check, while 9 falls short of the 10 in the table. Three
  // of item 9 would satisfy either line of item 2 alone, but together they need 4. Item 3 needs
  // two of item 1 and so 2 x 2 = 4 of item 9. Owning item 5 settles item 4 before the cycle is
  // entered.
  for (const Case& test : std::vector<Case>{{{{1, 1}}, 1, 10, Equip},
                                            {{{1, 1}}, 1, 9, EquipLvShort},
                                            {{{9, 3}}, 1, 0, Craft},
                                            {{{9, 3}}, 1, 9, CraftLvShort},
                                            {{{9, 3}}, 2, 0, None},
                                            {{{9, 4}}, 2, 0, Craft},
                                            {{{1, 1}, {9, 2}}, 3, 0, None},  // a partial stock is not drawn on
                                            {{{9, 4}}, 3, 0, Craft},
                                            {{}, 4, 0, None},
                                            {{{5, 1}}, 4, 0, Craft}}) {
    // Reopening empties the item cache, so no stock carries over from the case before.
    app.local.open();
    app.local.refillItems(test.stock);
    EXPECT_EQ(compositionCheck(app.masters, app.local, test.item, test.level), test.expected) << test.item;
  }
}

TEST_F(VeteranGame, TheVeteranArrivesWithEverythingOwnedAndSeen) {
  play("home");
  EXPECT_TRUE(agreesWithServer(client));
  EXPECT_EQ(app.local.heroes().size(), 32u);
  EXPECT_EQ(app.local.isStoryRead(1618), app.masters.story(1618).has_value());
  EXPECT_EQ(app.local.tutorialFlag(1000), 1);
}

// Stats come in a fixed order, two to a line, whatever their order in the row; zeros are left out
// and a number given as a string counts. The selling price is half of 75 rounded down, 37.
TEST(Descriptions, FollowTheItemType) {
  const std::pair<const char*, const char*> cases[]{
      {R"({"no":1,"type":1,"equipLevel":10,"INT":2,"AGI":"3","STR":5,"atk":0})",
       "装備可能レベル:10\n力+5 ,  素早さ+3\n知力+2"},
      {R"({"no":1,"type":1,"atk":12})", "物理攻撃力+12"},
      {R"({"no":1,"type":4,"name":"剣の製法図"})", "「剣」\nの作成材料となる"},
      {R"({"no":1,"type":6,"price":75})", "商人に37コインで売却ができる"},
      {R"({"no":1,"type":8})", ""}};
  for (const auto& [row, text] : cases) EXPECT_EQ(makeDescription(readItemMaster(Json::parse(row))), text);
}

// 99999 stands for a step that does not exist, on either side of the ladder.
TEST(GameRules, PromotionAndSoulCostsEndWhereTheirLadderEnds) {
  const std::pair<int, int> promotions[]{{-1, 99999}, {0, 99999}, {1, 20}, {2, 50}, {3, 100}, {4, 150}, {5, 99999}};
  for (const auto& [rank, cost] : promotions) EXPECT_EQ(heroRankUpSoul(rank), cost) << rank;
  const std::pair<int, int> souls[]{{-1, 99999}, {0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {5, 99999}};
  for (const auto& [lv, cost] : souls) EXPECT_EQ(dragonSoulLvUpNum(lv), cost) << lv;
}

TEST_F(LocalData, TheMastersHoldTogether) {
  const Masters& masters = app.masters;
  ASSERT_EQ(masters.playerHeroes().size(), 32u);
  for (const HeroMaster& hero : masters.playerHeroes()) {
    EXPECT_GT(masters.getITEMMASTER(infoItemOf(hero.no))->soul, 0);
    EXPECT_EQ(masters.skills(hero.no).size(), 3u);
    for (const int no : masters.slotItems(hero.no, 12)) {
      EXPECT_THAT(masters.getITEMMASTER(no)->equip, testing::Contains(hero.no));
    }
  }
  for (const auto& [no, item] : masters.items()) {
    // Only the raw materials are stocked, and for the whole table before the next loop, since a
    // recipe may need an item that comes later.
    if (item.recipe.empty() && !isDragonSoul(no)) app.local.setItemCount(no, 999);
    for (const StagePlace place : item.drop) EXPECT_TRUE(masters.mapPoint(masters.stagesAt(place).at(0).mapno)) << no;
    EXPECT_EQ(isDragonSoul(no), masters.soul(no, 0) && masters.soul(no, 5)) << no;
    EXPECT_TRUE(
        std::filesystem::exists(places::content() + "/served/image/document/item/" + std::to_string(no) + ".png"))
        << no;
  }
  // An item with a recipe is not in stock and must be craftable down to its raw materials. One
  // without is either owned or a dragon soul, and neither gives Craft.
  for (const auto& [no, item] : masters.items()) {
    EXPECT_EQ(compositionCheck(masters, app.local, no) == Composition::Craft, !item.recipe.empty()) << no;
  }
}

}  // namespace
}  // namespace tulvex::tests
