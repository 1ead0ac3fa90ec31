/*
 * Drives the older routines against a local server and compares three things: what the game holds
 * in memory, what the server has stored, and what the player is shown. The fixture signs a client
 * in, replaces the game's data tables with small fixed ones and gathers callbacks and scene
 * changes, in the order they happen, in one string called events. Most routines answer through a
 * callback after a server reply, so a test starts the routine, steps the client and then looks.
 * Refusals are provoked by editing the stored data or by making the server answer wrongly.
 */
#include <nlohmann/json.hpp>

#include "app/download.h"
#include "devserver/dev_server.h"
#include "devserver/world.h"
#include "legacy/ads.h"
#include "legacy/campaign_appear.h"
#include "legacy/currency.h"
#include "legacy/diamond_menu.h"
#include "legacy/friends.h"
#include "legacy/older_widgets.h"
#include "legacy/party_strip.h"
#include "legacy/pieces.h"
#include "legacy/ranges.h"
#include "legacy/status_sheet.h"
#include "legacy/units.h"
#include "menus/purchase.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"
#include "ui/toolkit.h"

namespace tulvex::tests {
namespace {

using namespace legacy;
using nlohmann::json;

// The data functions ignore most of their arguments, so a unit number such as 10001, 10005 or
// 10006 yields the same character with its own number. Scene changes are written to events instead
// of being carried out, which lets a test tell a callback from a change of scene by the text
// alone.
struct Legacy : SignedInClient {
  Legacy() {
    game.data = {
        .getCharaData =
            [](int no) { return CharaRecord{no, "レオン", 100, 30, 3, 12, 1, 8, 1, 10, 2, 60, 1, 40, 1, 2, 3, 50}; },
        .getSkillData = [](int no) { return SkillRecord{"先制攻撃", "自動", no, "nameの攻撃がpar上がる", 10001, 20}; },
        .getSpecialData =
            [](int no) {
              return SkillRecord{"流星斬", "", no, "前方の敵をなぎ払う"};
            },
        .getExpTable = [](int, int lv) { return lv * 10; },
        .getCost = [](int) { return 10; },
        .getPower = [](int) { return 30; },
        .attackPattern = [](UnitKind, int) { return "\n\n00000100000\n00001110000"; },
        .skillPattern = [](int) { return "\n\n\n\n00001010000"; },
        .openScene = [this](const std::string& scene, int) { events += scene; }};
    game.MASTERS.id = app.player.AID;
    app.gm.fade.setFade(0, 0, 1);
    client.step(5);
  }

  // Writes past the game, straight into the server's copy. The game's own records keep their old
  // values until a routine reads the server again, which several tests rely on.
  void store(const std::string& column, int64_t value) {
    sandbox.server().edit([&](dev::World& world) {
      world.document(world.account(app.player.AID), "olderTables")["players"][column] = value;
    });
  }
  json stored(const std::string& document = "olderTables") {
    json copy;
    sandbox.server().edit([&](dev::World& world) { copy = world.document(world.account(app.player.AID), document); });
    return copy;
  }
  // Copies the event text into the action, which may run long after the caller's string is gone.
  Action note(std::string event) {
    return [this, event] { events += event; };
  }
  void play(const std::string& script) { tools::play(client, script); }
  void downloadPictures() {
    networkFileDL(app, {5});
    play("wait idle");
  }
  // Steps once, so a waiting reply can arrive here, and clears the native layer afterwards.
  // Without the clearing, a later call would see the same alert again and report a new one.
  bool alerted() {
    client.step();
    const bool shown = shows(client, "ネットワークエラー");
    app.stage.native->clear();
    return shown;
  }

  Game& game = app.state<Game>();
  std::string events;
};

TEST_F(Legacy, ASumStartsFromTheStoredValueAndStaysInRange) {
  game.PLAYERS.pt = 5;
  // The second sum starts inside the first one's callback, so it finds 99,990 already stored:
  // 99,990 + 50 would be 100,040 and is cut to 100,000.
  addPt(game, 99'990, [&] { addPt(game, 50, note("capped ")); });
  client.step();
  addDiamond(game, -50, note("overdrawn"));
  EXPECT_TRUE(alerted());
  EXPECT_EQ(events, "capped ");
  EXPECT_EQ(stored()["players"], (json{{"pt", 100'000}}));
  // json{3} is a list with one entry: the overdraft is recorded as an anomaly, the capped sum is
  // not. The comparison above also shows that no diamond column was written.
  EXPECT_EQ(stored("anomalies")["cases"], json{3});
}

TEST_F(Legacy, EachCurrencyHasItsCapAndItsAnomalyCase) {
  const struct {
    void (*add)(Game&, int64_t, Action);
    const char* column;
    int64_t cap;
    int anomaly;
  } currencies[] = {{addGold, "gold", 9'999'999, 1}, {addPt, "pt", 100'000, 2}, {addDiamond, "diamond", 9'999'999, 3}};
  json anomalies = json::array();
  for (const auto& currency : currencies) {
    SCOPED_TRACE(currency.column);
    // Starting ten below the cap separates reaching it from passing it: adding 10 lands exactly on
    // it, adding another 100 must change nothing.
    store(currency.column, currency.cap - 10);
    currency.add(game, 10, {});
    client.step();
    EXPECT_EQ(stored()["players"][currency.column], currency.cap) << "exactly the cap";
    currency.add(game, 100, {});
    client.step();
    EXPECT_EQ(stored()["players"][currency.column], currency.cap);
    store(currency.column, 10);
    currency.add(game, -10, {});
    client.step();
    EXPECT_EQ(stored()["players"][currency.column], 0) << "down to nothing";
    currency.add(game, -1, note("overdrawn"));
    EXPECT_TRUE(alerted());
    // The list grows over the rounds, from [1] to [1, 2] to [1, 2, 3]. An extra entry for a capped
    // sum, or for spending down to zero, would break the comparison.
    anomalies.push_back(currency.anomaly);
    EXPECT_EQ(stored("anomalies")["cases"], anomalies);
  }
  EXPECT_EQ(events, "");
}

TEST_F(Legacy, AUnitGrowsByItsRarityAndLearnsEachSkillAtItsLevel) {
  // The fixture's character: hp 100 and attack 30 at level 1, rarity 3; skills at levels 10 and 60.
  const struct {
    int lv, hp, attack, skill1, skill2, special;
  } cases[] = {{1, 100, 30, 0, 0, 0},   {2, 108, 34, 0, 0, 0},   {9, 159, 55, 0, 0, 0},
               {10, 167, 59, 1, 0, 0},  {19, 233, 87, 1, 0, 0},  {20, 241, 90, 1, 0, 1},
               {50, 462, 183, 1, 0, 1}, {60, 536, 215, 1, 2, 1}, {100, 830, 339, 1, 2, 1}};
  for (const auto& unit : cases) {
    SCOPED_TRACE(unit.lv);
    const UnitParams params = makeParams(game, UnitKind::player, {{4, {4, 10001, unit.lv}}}, 4);
    EXPECT_EQ(params.hp, unit.hp);
    EXPECT_EQ(params.attack, unit.attack);
    EXPECT_EQ(params.skill1, unit.skill1);
    EXPECT_EQ(params.skill2, unit.skill2);
    EXPECT_EQ(params.special, unit.special);
  }
  EXPECT_EQ(getSpGetLv(game, 10001), 20);
}

TEST_F(Legacy, GiftsAreGrantedInTurnAndEndWithAnAlertOnAStrangeDevice) {
  const auto tell = [&](const std::string& summary) { events += summary; };
  // The cake is of no known type: it adds no line to the summary and does not stop the gifts after
  // it.
  addGiftFunc(game,
              R"([{"type":"diamond","qty":80},{"type":"cake"},{"type":"unit","no":10005},{"type":"gold","qty":9}])", 4,
              tell);
  client.step();
  EXPECT_EQ(events, "\nダイヤ 80個\nレオン\nGold 9");
  EXPECT_EQ(stored()["logs"][0]["after"], "80");
  EXPECT_FALSE(app.gm.loading.shown());

  healPowerMenu(game, layer, {});
  play("tap ui/ok.png\nwait \"体力が全回復しました！\"");
  // The recovery took 50 of the 80 diamonds. The unitindex is the number the next unit will get,
  // hence 2 after one unit.
  EXPECT_EQ(stored()["players"], (json{{"diamond", 30}, {"gold", 9}, {"power", 30}, {"unitindex", 2}}));

  // A device id that differs from the account's makes the server refuse the gift. The loading sign
  // must still go away, and the unit count must stay at 1.
  app.player.UDID = "ANOTHER-DEVICE";
  addGiftFunc(game, R"([{"type":"unit","no":10005}])", 4, tell);
  EXPECT_TRUE(alerted());
  EXPECT_FALSE(app.gm.loading.shown());
  EXPECT_EQ(getUnitCount(game), 1);
}

TEST_F(Legacy, UnitsComeAndGoOnTheServerAndThePartyIsChecked) {
  addUnit(game, {{.no = 0}}, note("nothing "));
  client.step();  // two additions under way at once would end in the order the server happens to answer them
  // Entries with number 0 are skipped without using up an index, so the three real units become 1,
  // 2 and 3.
  addUnit(game, {{.no = 10005}, {.no = 0}, {.no = 10005, .lv = 7}, {.no = 10006}}, note("added "));
  EXPECT_FALSE(alerted());
  // A party holds unit indices, with 0 for an empty place. Two units at 8 each cost 16 against a
  // limit of 10, so the check ends in the scene mode_org and "ok" is never noted.
  game.PARTY = {{1, 0, 2, 0, 0}};
  partyCheckFunc(game, note("ok"));
  play("wait \"コストがオーバー\"\ntap ui/ok.png");
  removeUnit(game, {1, 3}, note(" removed"));
  client.step();
  EXPECT_EQ(events, "nothing added mode_org removed");
  EXPECT_EQ(stored()["units"], (json{{"2", {"10005", "7", "0"}}}));
  // Books hold the character numbers ever received: 10005 and 10006 stay there though units 1 and
  // 3 are gone.
  EXPECT_EQ(stored()["books"].size(), 2u);
}

TEST_F(Legacy, APartyMayCostAndHoldExactlyItsLimits) {
  const struct {
    Party party;
    int costCap, unitsOwned, unitCap;
    const char* outcome;
  } cases[] = {{{0, 0, 1, 0, 0}, 8, 1, 1, "ok"},
               {{1, 0, 2, 0, 0}, 16, 2, 2, "ok"},
               {{1, 0, 2, 0, 0}, 15, 2, 2, "mode_org"},
               {{0, 0, 0, 0, 0}, 10, 1, 1, "mode_org_front"},
               {{0, 0, 1, 0, 0}, 8, 2, 1, "mode_gacha_front"}};
  for (const auto& [party, costCap, unitsOwned, unitCap, outcome] : cases) {
    SCOPED_TRACE(outcome);
    events.clear();
    game.UNITS.clear();
    for (int index = 1; index <= unitsOwned; ++index) game.UNITS[index] = {index, 10005};
    game.PARTY = {party};
    game.PLAYERS.unit = unitCap;
    // Copies the limit, because the function stays in the game after this round of the loop has
    // ended.
    game.data.getCost = [cap = costCap](int) { return cap; };  // each unit of the fixture costs 8
    partyCheckFunc(game, note("ok"));
    // An accepted party has noted "ok" by now. A refused one waits behind an alert, and the scene
    // opens after the tap.
    if (events.empty()) play("tap ui/ok.png\nwait 5");
    EXPECT_EQ(events, outcome);
  }
}

TEST_F(Legacy, TheRecordsChangeOnlyAsTheServerTakesEachChange) {
  Switchboard board(sandbox);
  store("gold", 40);
  game.PLAYERS.gold = 7;
  // Memory says 7 and the server 40. The routine reads the 40 first and then has its write
  // refused, so 40 is what must remain, neither 7 nor 140.
  board.answer("table@players", "error");
  addGold(game, 100, note("paid "));
  EXPECT_TRUE(alerted());
  EXPECT_EQ(game.PLAYERS.gold, 40) << "the stored value, and not a sum the server refused";

  board.pass("table@players");
  board.answer("INSERT INTO `units`", "MISS");
  addUnit(game, {{.no = 10005}}, note("lost "));
  EXPECT_TRUE(alerted());
  EXPECT_TRUE(game.UNITS.empty());
  EXPECT_TRUE(game.BOOKS.empty());
  // The index is taken before the unit is inserted. Index 1 is therefore lost with the failed
  // insert, and the next two units become 2 and 3.
  EXPECT_EQ(game.PLAYERS.unitindex, 2) << "the server took the index";

  board.pass("INSERT INTO `units`");
  addUnit(game, {{.no = 10005}, {.no = 10006}}, note("added "));
  client.step();
  EXPECT_EQ(game.UNITS.size(), 2u);
  EXPECT_EQ(game.BOOKS, (std::set<int>{10005, 10006}));
  // Unit 3 stands in two parties, so its removal has to empty a place in both.
  game.PARTY = {{2, 0, 3, 0, 0}, {0, 3, 0, 0, 0}};
  board.answer("DELETE FROM `units`", "MISS");
  removeUnit(game, {3}, note("kept "));
  EXPECT_TRUE(alerted());
  EXPECT_TRUE(game.UNITS.contains(3));
  board.pass("DELETE FROM `units`");
  removeUnit(game, {3}, note("removed"));
  client.step();
  EXPECT_FALSE(game.UNITS.contains(3));
  EXPECT_EQ(game.PARTY, (std::vector<Party>{{2, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));
  EXPECT_EQ(events, "added removed");
}

TEST_F(Legacy, TheStripPagesOpensASheetAndSavesOnlyAChange) {
  downloadPictures();
  game.UNITS = {{4, {4, 10001, 19, 95, 5}}, {7, {7, 10002, 50}}};
  game.PARTY = {{4, 0, 0, 7, 0}, {}, {0, 0, 7, 0, 0}};
  app.files.dataSaveSys("lock", R"({"7":true})");
  // The returned action saves the strip's choice. It is kept so that it can be called before and
  // after the page has changed.
  const Action save = partyView(game, 300, layer->addGroup(), app.gm.status_view, 1);
  makeOption(app, layer, 120);
  play("expect key_s.png\ntap button_bgm_on.png\nexpect button_bgm_off.png");
  EXPECT_EQ(app.files.dataLoadSys("bgmVol"), "0");

  // The unit's level cap is the character's 50 plus its own 5, hence 55. The experience needed at
  // level 19 is 19 * 10 = 190, and the skill text has its name and percentage filled in from the
  // record.
  play(R"(tap 53 300
          expect key_0.png
          expect "19/55"
          expect "95/190"
          expect "レオンの攻撃が20%上がる"
          expect "Lv60で習得"
          expect "Lv20で開放")");
  play("tap button_str.png\nexpect no status_back.png");
  EXPECT_EQ(events, "mode_str");

  save();
  // The strip still shows the party it opened with, so the save before this sends nothing, and the
  // drag gives a wrongly sent one time to arrive. Dragging to the right from the first party goes
  // round to the third.
  play("drag 100 300 200 300");
  EXPECT_FALSE(stored().contains("masters"));
  save();
  client.step();
  EXPECT_EQ(stored()["masters"], (json{{"partyno", 3}, {"leaderno", 10002}, {"leaderlv", 50}}));
  EXPECT_EQ(setCharaPrams(game, 10001, 100).first, 830);
  EXPECT_TRUE(client.missingFiles().empty());
}

/// How many shapes of that colour lie within the node.
int shapesOf(const Node& node, Color colour) {
  const auto* shape = dynamic_cast<const Shape*>(&node);
  int count = shape && shape->fill == colour ? 1 : 0;
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) count += shapesOf(*child, colour);
  }
  return count;
}

TEST_F(Legacy, ASheetShowsTheExperienceStillToEarnBelowTheLevelCapOnly) {
  constexpr Color kUnearned{50, 50, 50};
  // The fixture's character stops at level 50; the first unit may rise five levels above that.
  game.UNITS = {{4, {4, 10001, 19, 95, 5}}, {7, {7, 10002, 50}}, {8, {8, 10002, 49}}};
  for (const auto& [index, gauges] : {std::pair{4, 1}, {7, 0}, {8, 1}}) {
    SCOPED_TRACE(index);
    // Shapes left from the round before would be counted again.
    layer->clear();
    makeStatusWindow(game, makeParams(game, UnitKind::player, game.UNITS, index), layer, SheetMode::simple, {});
    EXPECT_EQ(shapesOf(*layer, kUnearned), gauges);
  }
}

TEST_F(Legacy, AnEnemysPatternPointsTheOtherWay) {
  game.data.attackPattern = [](UnitKind, int) { return "10\n00"; };
  // Squares are indexed by column, then row, and a pattern's first character is column -5, row -4.
  // For an enemy the 2 by 2 pattern is given a half turn, so its lit corner moves to column -4,
  // row -3.
  EXPECT_TRUE(makeRange(layer, game, UnitKind::player, 1).squares[-5][-4]);
  RangeGrid enemys = makeRange(layer, game, UnitKind::enemy, 1);
  EXPECT_TRUE(enemys.squares[-4][-3]);
  // The lit square is drawn where its column and row lie.
  ASSERT_EQ(enemys.image->children().size(), 1u);
  const Node& square = *enemys.image->children().front();
  EXPECT_EQ(Point(square.x, square.y), Point(-4 * kPieceSize, -3 * kPieceSize));
  EXPECT_FALSE(makeSkillRange(layer, game, UnitKind::player, 0, 1).image);
}

TEST_F(Legacy, AFlingStopsAtTheEndOfTheContent) {
  const auto content = layer->addGroup();
  newRect(content, 0, 0, 320, 700);
  setScrollFunc(layer, content, {.Ty = 0, .Ey = 430});
  // The drag alone moves the content by 240. The fling would carry it further, but it stops where
  // the content's lower edge meets Ey: 430 - 700 = -270.
  play("drag 160 400 160 160\nwait 60");
  EXPECT_EQ(content->y, -270);
}

TEST_F(Legacy, FriendsAreLoadedAndWrittenTo) {
  downloadPictures();
  getFriend(game);
  friendAppCount(game, note("counted "));
  client.step();
  ASSERT_EQ(game.FRIEND.value().size(), 2u);
  EXPECT_EQ(game.FRIEND_APP_QTY, 1);
  // Only the first friend is entered in the file, so the second still counts as new. Taking the
  // second off the list leaves nobody new.
  app.files.dataSaveSys("friend_alerts", fmt::format(R"({{"{}":1}})", game.FRIEND->at(0)));
  EXPECT_TRUE(checkNewFriendAll(game));
  game.FRIEND->pop_back();
  EXPECT_FALSE(checkNewFriendAll(game));

  const auto row = layer->addGroup().at(160, 60), form = layer->addGroup(), closer = layer->addGroup();
  setOtherPlayerList(game, row, {game.FRIEND->at(0), "ミナ", 10003, 12, 34, 2},
                     [&](const OtherPlayer& player) { messageSendFunc(game, form, closer, player); });
  // A message of 101 characters is turned back with its length shown. The form is then closed and
  // opened afresh, so the next text starts from an empty field.
  play("tap \"ミナ\"\ntap 160 225\ntype \"" + std::string(101, 'a') +
       "\"\ntap ui/ok.png\nwait \"現在101文字\"\ntap 160 240\nwait 20");
  play(R"(tap batsu.png
          tap "ミナ"
          tap 160 225
          type "a&b@c;d="
          tap ui/ok.png
          tap "修正"
          tap ui/ok.png
          tap "送信"
          wait "メッセージを送信しました")");
  // Characters such as &, @, ; and = have a meaning in the query, so the text travels
  // percent-encoded and is stored in that form.
  EXPECT_EQ(stored()["mails"][0]["data"], "a%26b%40c%3Bd%3D");
  EXPECT_TRUE(form->empty() && closer->empty());
  EXPECT_TRUE(client.missingFiles().empty());
}

TEST_F(Legacy, NewCampaignsSpinInOneByOneFromTheFirst) {
  downloadPictures();
  newCampaignAppear(app, {"village", "forest"}, note("done"));
  play("wait 40\nexpect map/village.png\nexpect no map/forest.png\ntap 160 240\nwait 40\nexpect map/forest.png");
  // The callback belongs to the last campaign: closing the first one brings up the second and
  // reports nothing yet.
  EXPECT_EQ(events, "");
  play("tap 160 240\nwait 2\nexpect no map/forest.png");
  EXPECT_EQ(events, "done");
}

TEST_F(Legacy, ARaidWindowIncludesItsEndsAndDistrustsAFastClock) {
  const int64_t now = sandbox.now();
  const auto check = [&](int64_t end, int64_t lead) {
    // TimeMaster runs ahead by the given lead. At 59 the window would already be over by that
    // clock, yet the answer is "in", so the end is judged by another time. At 60 an alert takes
    // the callback's place.
    app.clock.TimeMaster = now + lead;
    checkRaidTime(game, 0, end, [&](bool inside) { events += inside ? "in " : "out "; });
    return alerted();
  };
  EXPECT_FALSE(check(now, 59));
  EXPECT_FALSE(check(now - 1, 0));
  EXPECT_TRUE(check(now, 60));
  EXPECT_EQ(events, "in out ");
}

TEST_F(Legacy, TheDiamondMenuReportsAStoredPurchaseFirst) {
  iapDataFunc(app, IapDataAction::Save,
              {.productIdentifier = "tulvex.gem_60.120",
               .identifier = "T1",
               .receipt = R"({"orderId":"T1","productId":"tulvex.gem_60.120","purchaseState":0})"});
  // A stored purchase is dealt with before the menu can be used; the transaction leaves the store
  // once the server has answered.
  inappMenu(game, layer, note("closed"));
  play("wait \"未完了の決済処理を行います\"\ntap 160 240\nwait \"ダイヤは有料です\"");
  EXPECT_TRUE(storedTransactions(app).empty());
  // The server took it: the purchase is told and logged, though the server itself grants the diamonds.
  const std::vector<std::string> alerts = tools::alertTexts(app.stage);
  EXPECT_TRUE(!alerts.empty() && alerts.front().starts_with("購入完了"));
  EXPECT_EQ(stored()["logs"][0]["case"], "1");
  play("tap \"いいえ\"");
  EXPECT_EQ(events, "closed");
}

TEST_F(Legacy, TheHouseBannerStandsInForANetworkAndTheOfferWallCredits) {
  struct Generous : Advertising {
    void requestNewCoins(const std::string&, std::function<void(int)> onAnswer) override { onAnswer(7); }
  } service;
  const auto ads = layer->add<Ads>(game, service);
  ads->makeAds();
  play("expect image/app.png");
  ads->removeAds();
  play("expect no image/app.png");

  // The flag is not set yet, so this check must credit nothing. Had both checks counted, the sum
  // below would be 14.
  ads->checkSponsorPay(true);
  ads->SponsorPayFlag = true;
  ads->checkSponsorPay(true);
  play("wait \"ダイヤを7個\"\ntap \"OK!\"");
  EXPECT_EQ(stored()["players"]["diamond"], 7);
  // The game's own record still says 7. The credit has to start from the stored value: 9,999,995 +
  // 7 passes the cap and ends at 9,999,999.
  store("diamond", 9'999'995);  // bought on another screen
  ads->checkSponsorPay(false);
  play("wait \"ダイヤを7個\"\ntap \"OK!\"");
  EXPECT_EQ(stored()["players"]["diamond"], 9'999'999);
  EXPECT_EQ(game.PLAYERS.diamond, 9'999'999);

  ads->makeAds();
  play("tap image/app.png\nwait \"サポート\"");
}

}  // namespace
}  // namespace tulvex::tests
