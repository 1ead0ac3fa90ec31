/*
 * Plays sales and potions on the inventory screen as a veteran player, and checks that the
 * client's tables, the pictures in the grid and the server's account agree afterwards. The fixture
 * begins at home; a test that needs a certain stock changes it on the server through given(),
 * whose new sign-in brings it to the client. Prepared replies stand in for the server where a sale
 * falls short or a request fails. The preview of a potion's effect is tested apart from the
 * screen, by calling its calculation directly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "scenes/mode_inventory/experience.h"
#include "tests/support/hostile_pages.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

constexpr int kHero = 10001;  // the first of the veteran's list
constexpr int kPotion = 40001, kOre = 20001, kShard = 30001;
// Ends in a newline, so that further steps can be joined straight on.
constexpr auto kToPotion = "open mode_inventory\ntap \"消耗品\"\ntap item/40001.png\nwait 20\n";

struct Inventory : VeteranGame {
  Inventory() { play("home"); }

  /// Changes the account, and signs in again to see it.
  void given(const std::function<void(dev::Account&)>& change) {
    sandbox.server().editAccount(app.player.AID, change);
    play("open mode_title\nhome");
  }
  bool showsPicture(const std::string& path) { return tools::find(app.stage, false, path).has_value(); }
  bool showsItem(int no) { return tools::find(app.stage, false, fmt::format("item/{}.png", no)).has_value(); }
};

TEST_F(Inventory, SalesAndPotionsLeaveTheTablesAsTheServersAre) {
  const int64_t gold = app.player.MONEY;
  const int power = app.local.hero(kHero)->power;
  play("include inventory.play");
  EXPECT_TRUE(agreesWithServer(client));
  // The gold must rise by exactly the price of two potions, which the potions used on the hero
  // must not change.
  EXPECT_EQ(app.player.MONEY, gold + 2 * app.masters.getITEMMASTER(kPotion)->salePrice());
  EXPECT_EQ(app.local.hero(kHero)->lv, app.player.UNITLV);
  EXPECT_EQ(app.local.hero(kHero)->exp, 0);
  EXPECT_GT(app.local.hero(kHero)->power, power);
  // A hero at the cap is turned away with a message before the quantity dialog opens, so no potion
  // can be wasted on it.
  play("wait 200\ntap 160 95\nexpect \"仲間の最大レベルです\"\nexpect no \"個数を選択\"");
}

/// Whether the two screens are alike in the rows of those points, from the top.
bool sameRows(const Bitmap& a, const Bitmap& b, int top, int bottom) {
  // A row takes four bytes a pixel, and the points count on a screen 480 high: in a bitmap of 960
  // the scale is 2, and points 0 to 60 are pixel rows 0 to 120. Both bitmaps must have the same
  // size and be at least 480 high, since a scale of 0 would compare empty ranges, which are equal.
  const size_t row = size_t{4} * a.width, scale = a.height / 480;
  return std::equal(a.pixels.begin() + top * scale * row, a.pixels.begin() + bottom * scale * row,
                    b.pixels.begin() + top * scale * row);
}

// A downloaded icon whose frame hides behind a marker of no length claims 16 × 16 to a careless reader: it is refused
// by its real size and drawn as missing, and the texts of the screen, drawn for the first time beside it, all show.
TEST_F(Inventory, AnIconThatHidesAVastFrameLeavesEveryTextOnTheScreen) {
  const std::string icon = fmt::format("image/document/item/{}.png", kPotion), file = app.files.documentPath(icon);
  const auto honestIcon = readFile(file);
  ASSERT_TRUE(honestIcon);
  const auto shown = [&](const std::string& bytes) {
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // scene reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // Drops the pictures already loaded; otherwise the earlier icon could be drawn and the new
    // bytes never read.
    client.platform.stage.pictures.forget();
    play("open mode_home\nopen mode_inventory\ntap \"消耗品\"\nwait 20");
    return client.draw();
  };
  // This icon goes first, while the screen's texts are still to be drawn. The honest one then puts
  // the file back and gives the drawing to compare with.
  const Bitmap hostile = shown(jpegHidingItsFrame(8192, 8192));
  EXPECT_TRUE(client.platform.stage.pictures.substituted.contains(icon));
  const Bitmap honest = shown(*honestIcon);
  EXPECT_TRUE(sameRows(honest, hostile, 0, 60)) << "the header's figures";
  EXPECT_TRUE(sameRows(honest, hostile, 440, 480)) << "the footer's labels";
}

TEST_F(Inventory, ListsWhatIsHeldUntilTheLastIsSpent) {
  given([](dev::Account& player) {
    player.items = {{kOre, 2}, {kShard, 1}, {kPotion, 4}, {infoItemOf(kHero), 1}, {kSkipTicketNo, 3}};
  });
  play("open mode_inventory");
  EXPECT_FALSE(showsItem(kShard));
  const std::pair<const char*, std::vector<int>> tabs[] = {
      {"情報", {infoItemOf(kHero)}}, {"消耗品", {kPotion, kSkipTicketNo}}, {"装備品", {kOre}}};
  // Each category is checked for what it must show and also for what it must leave out.
  for (const auto& [category, only] : tabs) {
    play(fmt::format("tap \"{}\"", category));
    for (const int no : {kOre, kPotion, kSkipTicketNo, infoItemOf(kHero)})
      EXPECT_EQ(showsItem(no), std::ranges::count(only, no) == 1) << category << " " << no;
  }

  // After MAX a further plus must stay at 2/2. With both ores sold the grid stays in its category,
  // so the potions do not appear in their place.
  play("tap 39 275\nwait 20\nexpect \"価格  30\"\ntap \"売却\"\ntap \"MAX\"\ntap \"＋\"\nexpect \"2/2\"\ntap 160 323\nwait idle");
  EXPECT_FALSE(showsItem(kOre));
  EXPECT_FALSE(showsItem(kPotion)) << "the category stays";

  // The choice starts at one. The shorter hold reaches 2 and the longer one would run past the
  // stock, but stops at 4. With all four used, the next tap on a hero is answered by the message
  // that none are left.
  play(std::string(kToPotion) + R"(
    tap "使用"
    tap 160 95
    hold "＋" 300
    expect "2/4"
    hold "＋" 600
    expect "4/4"
    tap 160 354
    wait idle
    tap 160 95
    expect "所持数が0個です"
  )");
  EXPECT_FALSE(showsItem(kPotion));
  EXPECT_TRUE(agreesWithServer(client));
}

TEST_F(Inventory, ASaleThatSellsFewerThanAskedLeavesTheRestInTheGrid) {
  for (const int sold : {1, 3}) {  // the last one left stays too
    SCOPED_TRACE(sold);
    given([](dev::Account& player) { player.items = {{kPotion, 4}}; });
    Switchboard board(sandbox);
    // Four are asked for and the reply reports 1 or 3 as sold. The client must take off the
    // reply's number, which leaves 3 or 1.
    board.answer("t@sell", fmt::format(R"({{"qty":{},"money":{}}})", sold, app.player.MONEY + 1));
    play(std::string(kToPotion) + "tap \"売却\"\ntap \"MAX\"\nexpect \"4/4\"\ntap 160 323\nwait idle");
    EXPECT_EQ(app.local.itemCount(kPotion), 4 - sold);
    EXPECT_TRUE(showsItem(kPotion));
    EXPECT_TRUE(shows(client, fmt::format("所持数:{}", 4 - sold)));
  }
}

TEST_F(Inventory, AFailedRequestChangesNothingAndALateReplyIsStored) {
  Switchboard board(sandbox);
  const struct {
    const char *command, *open, *confirm;
  } cases[] = {{"t@sell", "tap \"売却\"", "tap 160 323"}, {"proc@potion", "tap \"使用\"\ntap 160 95", "tap 160 354"}};
  for (const auto& [command, open, confirm] : cases) {
    const Figures before = figuresOf(app);
    play(std::string(kToPotion) + open);
    // The last body is well-formed JSON that fits neither command's reply, so being readable is
    // not enough for it to be stored.
    for (const char* body : {"error", "NoData", "[]", R"({"qty":1,"item":{"no":40001,"qty":1}})"}) {
      board.answer(command, body);
      // The quantity dialog stays open under the alert, so the next body is tried by the same tap
      // without opening it again.
      play(fmt::format("{}\nwait 10\nwait idle\nexpect \"ネットワークエラー\"\nexpect \"個数を選択\"", confirm));
      EXPECT_EQ(figuresOf(app), before) << command << ' ' << body;
    }

    board.pass(command);
    // The reply is held back while the player leaves for home, and let through afterwards. Its
    // effect must reach the tables although the screen that asked is gone.
    client.holdReplies = true;
    play(confirm);
    app.gm.setView("mode_home");
    play("wait 30");
    client.holdReplies = false;
    play("wait idle");
    EXPECT_NE(figuresOf(app), before) << command;
    EXPECT_TRUE(agreesWithServer(client));
  }
}

TEST_F(Inventory, APotionCheersOnlyAHeroItLevelsUp) {
  constexpr int kLevel = 10;
  const int need = *app.masters.heroExp(kLevel);
  // From 0 one potion is too little for a level, while one point short of the next level any gain
  // is enough.
  for (const auto& [exp, cheered] : {std::pair{0, false}, {need - 1, true}}) {
    SCOPED_TRACE(exp);
    given([&, exp = exp](dev::Account& player) {
      player.items[kPotion] = 5;
      for (auto& [no, other] : player.heroes) other.lv = 1;  // the hero heads the list
      std::tie(player.heroes.at(kHero).lv, player.heroes.at(kHero).exp) = std::tuple(kLevel, exp);
    });
    play(std::string(kToPotion) + "tap \"使用\"\ntap 160 95\ntap 160 354\nwait idle\nwait 20");
    EXPECT_EQ(app.local.hero(kHero)->lv, cheered ? kLevel + 1 : kLevel) << "the potion gave less than a level";
    EXPECT_EQ(showsPicture("unit_lvup.png"), cheered);
  }
}

TEST_F(Inventory, EveryItemOfALongListCanBeScrolledIntoTheGrid) {
  std::set<int> held;
  for (const auto& [no, item] : app.masters.items()) {
    if (!isDragonSoul(no) && held.size() < 13) held.insert(no);  // three rows and one more
  }
  given([&](dev::Account& player) {
    player.items.clear();
    for (const int no : held) player.items[no] = 1;
  });
  play("open mode_inventory");
  std::set<int> seen;
  const auto look = [&] {
    for (const int no : held) {
      if (showsItem(no)) seen.insert(no);
    }
  };
  look();
  // Makes sure that the list really is longer than the grid; otherwise the drags below would prove
  // nothing.
  EXPECT_LT(seen.size(), held.size());
  // The grid is looked at before the first drag and after the second, so the two views together
  // must cover every item.
  play("drag 130 400 130 250\nwait 60\ndrag 130 400 130 250\nwait 60");
  look();
  EXPECT_EQ(seen, held);
}

using PotionPreview = SignedInClient;

TEST_F(PotionPreview, CountsNothingBeyondTheCap) {
  constexpr int kCap = 30;
  // These are the points needed to rise from 29 to the cap and from 28 to 29. With 100 missing and
  // 500 offered, the hero reaches 30 with 0 left over and 100 counted as gained; the other 400 are
  // lost. A hero already at the cap gains 0 and keeps its 7. Below the cap the surplus carries
  // over: needBefore + 5 from level 28 gives level 29 with 5.
  const int need = *app.masters.heroExp(29), needBefore = *app.masters.heroExp(28);
  const struct {
    int lv, exp, offered;
    inventory::Growth expected;
  } cases[] = {{29, 0, need - 1, {29, need - 1, need - 1, false}},
               {29, 0, need, {30, 0, need, true}},
               {29, need - 100, 500, {30, 0, 100, true}},
               {28, 0, needBefore + 5, {29, 5, needBefore + 5, false}},
               {30, 7, 500, {30, 7, 0, true}}};
  for (const auto& [lv, exp, offered, expected] : cases) {
    const inventory::Growth got = inventory::growthOf(app.masters, {.lv = lv, .exp = exp}, offered, kCap);
    EXPECT_EQ(std::tie(got.lv, got.exp, got.gained, got.capped),
              std::tie(expected.lv, expected.exp, expected.gained, expected.capped));
  }
}

}  // namespace
}  // namespace tulvex::tests
