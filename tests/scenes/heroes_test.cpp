/*
 * Drives the hero scenes through scripted taps against a development server and checks both what
 * is drawn and what is stored. A case usually edits the account on the server, signs in again so
 * the client's tables follow, plays its steps, and then compares the tables, the stage or the
 * server's own state. Where a reply must fail, come late or be counted, a Switchboard stands
 * between client and server; where replies are lost, hooks on frames and replies watch the values
 * in between. Edits must come before the scene is opened, because signing in again leaves it. Taps
 * go by screen position, so the account also decides which hero a tap meets.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/posts/battle_post.h"
#include "devserver/hero_stats.h"
#include "menus/hero_skill_list.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

constexpr int kHero = 10001;  // the first of the veteran's roster
// Ends with a line break so that further steps can be appended directly. The tap meets the hero at
// the top of the roster, which is kHero only while no other hero sorts before it.
constexpr auto kToHero = "open mode_hero\ntap 129 71\n";

// Starts on the home scene with the veteran's account. The helpers below change the server's
// account or read a battle's figures, and they leave the player at home, so a test opens its own
// scene afterwards.
struct Heroes : VeteranGame {
  Heroes() { play("home"); }

  /// Changes the account, and signs in again to see it.
  void given(const std::function<void(dev::Account&)>& change) {
    // Only the server's copy changes here. The client goes on with its old tables until the
    // sign-in that follows, so the order of these two lines matters.
    sandbox.server().editAccount(app.player.AID, change);
    play("open mode_title\nhome");
  }

  /// The first hero alone above level 1, at level 30, of that colour, with its first skill at that level.
  void givenSkilledHero(int color, int skillLevel) {
    given([&](dev::Account& player) {
      // The roster lists higher levels first, so with all others at level 1 the hero at level 30
      // takes the top place, where the tap in kToHero expects it.
      for (auto& [no, other] : player.heroes) other.lv = 1;
      dev::Hero& hero = player.heroes.at(kHero);
      std::tie(hero.lv, hero.color, hero.skills[0]) = std::tuple(30, color, skillLevel);
    });
  }

  /// Fights the hero alone through a short stage, and tells the attack that the battle loaded.
  double attackInBattle() {
    // Stays 0 if no reply matches, so a comparison that needs a larger second value fails when the
    // second battle's parameters were not caught.
    double attack = 0;
    // The enemies' parameters come in the same kind of reply, and in no fixed order: take only the hero's own.
    const std::string ownHero = escape("&cno@" + std::to_string(kHero));
    // The hook only reads the reply and leaves it as it is. It keeps references to locals of this
    // method, which is why it is taken off again before the return.
    client.tamper = [&](const HttpRequest& request, HttpResponse& response) {
      // The parameters may be in the address or in the body, so both are searched as one text; a
      // request without a body adds nothing.
      const std::string asked = request.url + request.body.value_or("");
      if (contains(asked, ownHero) && !contains(asked, escape("epara@")) && contains(response.body, "\"basic\""))
        attack = Json::parse(response.body)["sum"]["atk"].toDouble();
    };
    // With a party of this one hero, the battle asks for no other party member's parameters.
    app.local.saveParty("campaign", {.heroes = {kHero}});
    app.gm.setView("mode_battle", BattlePost{.cid = 5, .endScene = "mode_map"});
    play("include fight.steps\nopen mode_home");
    client.tamper = nullptr;
    return attack;
  }

  // Replaces the hero as a whole and fills each slot with the item that the client's tables name
  // for that colour, so the hero can be promoted at once. Tests that need a gap empty a slot
  // afterwards with a second edit.
  void givenEquippedHero(int color) {
    const std::array<int, kHeroSlots> items = app.masters.slotItems(kHero, color);
    given([&](dev::Account& player) {
      // Indexing creates the hero if the account lacks it, while the at() in givenSkilledHero
      // throws for a missing one.
      dev::Hero& hero = player.heroes[kHero] = dev::unownedFighter(kHero, 55, color, 3);
      for (size_t i = 0; i < kHeroSlots; ++i) hero.slots[i].no = items[i];
    });
  }
};

// Fights the same battle before and after the growing steps. The attack comes from the server's
// parameters and the power from the client's table, so growth must show on both sides.
TEST_F(Heroes, TheTablesFollowTheServerAndTheHeroGrows) {
  const int power = app.local.hero(kHero)->power;
  const double attack = attackInBattle();
  play("include heroes.play");
  EXPECT_GT(attackInBattle(), attack);
  EXPECT_TRUE(agreesWithServer(client));
  EXPECT_EQ(app.local.hero(kHero)->color, 5);
  EXPECT_GT(app.local.hero(kHero)->power, power);
}

// Has two halves. First, five unusable replies must each leave the figures as they were; then a
// real promotion is answered only after the player has left the scene, and must still reach the
// tables.
TEST_F(Heroes, AFailedPromotionChangesNothingAndALateOneIsStored) {
  givenEquippedHero(3);
  Switchboard board(sandbox);
  // Taken once, ahead of the loop, so that a small change left by any round would also show in the
  // later ones.
  const Figures before = figuresOf(app);
  play(kToHero);
  for (const char* body : {"error", "", "NoData", "[]", "<html></html>"}) {
    board.answer("proc@upgrade", body);
    play("tap \"昇格\"\nwait 10\nwait idle\nexpect \"ネットワークエラー\"");
    EXPECT_EQ(figuresOf(app), before) << body;
  }

  // From here the request reaches the server again, so the promotion really happens there while
  // its reply is held back from the client.
  board.pass("proc@upgrade");
  client.holdReplies = true;
  play("tap \"昇格\"\nwait 10");
  // The scene that asked is gone before the reply is let through, so storing the result cannot
  // depend on that scene still being open.
  app.gm.setView("mode_home");
  play("wait 30");
  client.holdReplies = false;
  play("wait idle");
  // Index 2 is the third skill, which colour 4 opens at level 1. The promotion started from colour
  // 3, so the late reply must have brought this.
  EXPECT_EQ(app.local.hero(kHero)->skillLv[2], 1);
  EXPECT_TRUE(agreesWithServer(client));
}

// Grade 4 opens the third skill. Its promotion announces that skill, also when the second comes with it.
TEST_F(Heroes, APromotionThatOpensTheThirdSkillAnnouncesIt) {
  // The check tells the skills apart by name. With fewer than three skills, or with equal names
  // for the second and third, the last two expectations could not both be meaningful.
  const std::vector<SkillMaster> skills = app.masters.skills(kHero);
  ASSERT_GE(skills.size(), 3u);
  ASSERT_NE(skills[1].name, skills[2].name);
  for (const bool secondHeld : {true, false}) {
    SCOPED_TRACE(secondHeld ? "the second skill held" : "the second skill opened with it");
    givenEquippedHero(3);
    // Level 0 means the skill is not open yet, so this promotion opens the second and the third
    // together, and only the third may be announced.
    if (!secondHeld) given([](dev::Account& player) { player.heroes[kHero].skills[1] = 0; });
    play(kToHero + std::string("tap \"昇格\"\nwait \"新スキル\""));
    EXPECT_TRUE(tools::find(app.stage, false, fmt::format("skill_thum/{}_skill3.png", kHero)));
    EXPECT_TRUE(tools::find(app.stage, true, skills[2].name));
    EXPECT_FALSE(tools::find(app.stage, true, skills[1].name));
  }
}

// Puts the client before replies that are an error, empty, or hold values of the wrong kind. Each
// must show the failure and leave the item unspent; then a reply with one proper status pair must
// be enough to fill the slot.
TEST_F(Heroes, AnEquipReplyThatTellsNothingUsesUpNoItem) {
  givenEquippedHero(1);
  // The other five slots stay filled, so the gap is at index 5, the place that the later tap
  // opens.
  given([](dev::Account& player) { player.heroes[kHero].slots[5] = {}; });
  Switchboard board(sandbox);
  const Figures before = figuresOf(app);
  play(kToHero + std::string("tap 192 352\nwait 20"));
  for (const char* body : {"error", "[]", "{}", R"({"power":["?"],"status":[]})", R"({"status":"?"})"}) {
    board.answer("proc@equip", body);
    play("tap 100 212\nwait 10\nwait idle\nexpect \"通信エラーが発生しました\"\nwait 150");
    EXPECT_EQ(figuresOf(app), before) << body;
  }
  // One name with one number is the smallest reply used here that tells something. The purchase
  // window must close on it, and the slot must hold an item.
  board.answer("proc@equip", R"({"status":[["atk",5]]})");
  play("tap 100 212\nwait 10\nwait idle\nexpect no \"購入価格\"");
  EXPECT_NE(app.local.hero(kHero)->slots[5].no, 0);
}

// Leaves the hero scene 30 frames after each of two taps, while what they started may still be
// under way. The next scene's home button must then be visible and take a tap, which a leftover
// blocker or a header still hidden would prevent.
TEST_F(Heroes, NeitherTheBlockerNorTheHiddenHeaderOutlivesTheScene) {
  givenEquippedHero(4);
  for (const std::string start : {"tap 160 100", "tap \"昇格\""}) {
    play(kToHero + start + "\nwait 30");
    app.gm.setView("mode_dragonsoul");
    play("wait scene mode_dragonsoul\nwait idle\ntap \"ホーム\"\nwait scene mode_home\nwait idle");
  }
}

// Follows the pointers from the first look at the roster to the skill page. The hero starts at
// colour 1 with five of six slots filled, so that one equip completes the set and one promotion
// brings it to green, where skills can be raised.
TEST_F(Heroes, TheTutorialsLeadFromTheRosterToTheSkills) {
  givenEquippedHero(1);
  given([](dev::Account& player) { player.heroes[kHero].slots[5] = {}; });
  app.local.setTutorialFlag(1, 0);
  app.local.setTutorialFlag(2, 0);
  play(R"(
    open mode_hero
    wait "緑の＋マークがあれば"
    tap 129 71
    wait "緑の「装備」マークがあれば"
    tap 192 352
    wait 20
  )");
  // These two are cleared only now, after the first pointers have been followed, so that they are
  // due during the equipping and the promotion that come next.
  for (const int step : {3, 4}) app.local.setTutorialFlag(step, 0);
  play(R"(
    include equip.steps
    wait "装備が6個揃ったら"
    tap 269 295
    wait "新スキル"
    tap 290 85
    wait "グリーンにランクアップすると"
    tap 160 405
    wait 20
    expect "LvUP"
  )");
  for (const int step : {1, 2, 3, 4}) EXPECT_EQ(app.local.tutorialFlag(step), 1) << step;
}

// Uses pieces of information in both ways: 200 recruit a hero not yet owned, and 101 let an owned
// one evolve. A third hero without any pieces must not be named in the roster.
TEST_F(Heroes, InformationRecruitsAHeroAndEvolvesAnother) {
  constexpr int kUnmet = 10002, kUnknown = 10003;
  given([](dev::Account& player) {
    // Heroes from 10002 up to just below the player's own are removed, so 10001 and the own hero
    // remain.
    std::erase_if(player.heroes, [](const auto& hero) { return hero.first >= kUnmet && hero.first < dev::kOwnHero; });
    std::erase_if(player.parties, [](const auto& party) { return party.first != "campaign"; });
    // All pieces are cleared before two kinds are given, so 10003 is left with none and its name
    // stays out of the list.
    std::erase_if(player.items, [](const auto& item) { return isInfoItem(item.first); });
    player.items[infoItemOf(kUnmet)] = 200;
    player.items[infoItemOf(kHero)] = 101;
  });
  play("open mode_hero");
  EXPECT_FALSE(shows(client, app.masters.heroName(kUnknown)));
  play("tap \"200/\"\nwait 300\ntap 160 240\nwait 60\nwait idle\nexpect no \"200/\"");
  EXPECT_TRUE(app.local.hero(kUnmet));
  EXPECT_TRUE(agreesWithServer(client));

  play(R"(
    tap 129 71
    tap "進化クエスト"
    wait "進化の試練・参"
    wait idle
    tap stage_info/qe_startbutton.png
    wait scene mode_set_party
    wait idle
    tap battle/button_start.png
    wait scene mode_battle
    wait idle
    tap battle/AUTO.png
    wait result/next.png
  )");
  EXPECT_EQ(app.local.hero(kHero)->rank, 4);
  // The evolution takes 100 of the 101 pieces. The one left over shows that the cost was taken off
  // and not the whole stock.
  EXPECT_EQ(app.local.itemCount(infoItemOf(kHero)), 1);
  EXPECT_TRUE(agreesWithServer(client));
}

// Reaches the map from the list of stages in a recipe, and again from the list of places that give
// a hero's information. In between, a stage that is refused must leave the first list open.
TEST_F(Heroes, BothListsOfSourcesLeadToTheMap) {
  play(std::string(kToHero) + R"(
    tap 35 295
    wait 20
    tap "合成"
    tap 125 330
    expect "入手方法"
  )");
  {
    // The board lives only in this block. The tap after it needs the server's own answer, which
    // opens the stage.
    Switchboard requests(sandbox);
    for (const char* reply : {"no", "error"}) {
      requests.answer("t@opencheck", reply);
      // Removed before each tap, so that the second round does not rest on what the first one left
      // there.
      del(app.ui.MNW_POINTA);
      play("tap recipe/window2.png\nwait idle\nexpect \"このステージは未開放です\"\nexpect \"入手方法\"");
    }
  }
  play("tap recipe/window2.png\nwait scene mode_map\nwait idle");
  // Not all heroes have a place where their information drops, so the test looks for the first
  // that has one.
  const auto dropsInformation = [&](const HeroMaster& hero) {
    return !app.masters.getITEMMASTER(infoItemOf(hero.no))->drop.empty();
  };
  const std::vector<HeroMaster> heroes = app.masters.playerHeroes();
  const auto found = std::ranges::find_if(heroes, dropsInformation);
  ASSERT_NE(found, heroes.end());
  play(kToHero);
  // One tap for each hero passed over: if the first with a drop is third in the table, two taps
  // move the view from the first hero to it.
  for (auto hero = heroes.begin(); hero != found; ++hero) play("tap 301 405");
  play("tap \"情報入手\"\nwait \"情報獲得方法\"\ntap 160 217\nwait scene mode_map");
}

TEST_F(Heroes, ADragToTheEndOfTheDropStagesLeavesTheLastPlateAtTheListsBottom) {
  play(std::string(kToHero) + "tap 35 295\nwait 20\ntap \"合成\"\ntap 125 330\nwait idle");
  // Gives the centre heights of the plates now on the stage, so it must be called again after each
  // drag.
  const auto plates = [&] {
    std::vector<double> heights;
    for (const tools::Sight& sight : tools::look(client.platform.stage)) {
      if (sight.name.ends_with("recipe/window2.png")) heights.push_back(sight.center.y);
    }
    return heights;
  };
  const size_t shown = plates().size();
  ASSERT_GE(shown, 2u) << "the item drops at several stages";
  // Each drag moves 90 upwards, 270 in all, and the waits let the list settle between them.
  play("drag 108 400 108 310\nwait 60\ndrag 108 400 108 310\nwait 60\ndrag 108 400 108 310\nwait 60");
  const std::vector<double> heights = plates();
  // The largest of an empty range is undefined, so this has to stop the test before the
  // comparison.
  ASSERT_FALSE(heights.empty());
  // The list's frame spans 304 to 412: the last plate rests on its bottom edge, with no empty plates below it.
  EXPECT_GT(std::ranges::max(heights), 380);
}

// The number of opened slots is kept as text among the saved files. With "0" the button must be
// absent even though the player owns souls, which the first check makes sure of; with "1" it must
// show.
TEST_F(Heroes, TheDragonSoulButtonShowsFromTheFirstOpenedSlot) {
  ASSERT_FALSE(app.local.souls().empty());
  for (const auto& [opened, shown] : {std::pair{"0", false}, {"1", true}}) {
    app.files.dataSaveSys("dragonSoulNum", opened);
    play("open mode_hero");
    EXPECT_EQ(tools::find(app.stage, false, "dragonsoul/dorasobutton.png").has_value(), shown) << opened;
  }
}

// Ten taps spend the ten points, and the next one meets the refusal. A refill brings back ten, one
// more tap leaves nine, and after 18100 frames, a little over five minutes at 60 a second, the
// count is ten again.
TEST_F(Heroes, SkillPointsRunOutReturnAndAreBought) {
  play(std::string(kToHero) + "tap \"スキル\"");
  for (int i = 0; i < 10; ++i) play("tap 260 281\nwait idle");
  play(R"x(
    tap 260 281
    expect "スキルポイントが足りません"
    wait "＋"
    tap "＋"
    wait "10ダイヤを使って"
    tap "OK"
    wait "利用可能ポイント:10"
    tap 260 281
    wait "利用可能ポイント:9("
    wait 18100
    expect "利用可能ポイント:10"
  )x");
  // Eleven rises were paid for, ten before the refill and one after it, so 36 means the skill
  // began at 25.
  EXPECT_EQ(app.local.hero(kHero)->skillLv[0], 36);
  EXPECT_TRUE(agreesWithServer(client));
}

// The piece needs 20. The first material fills 10 and the second reaches the top, so the third is
// turned away; taking one pick back returns to 10. The server then refuses the improvement, and
// picked materials must not count as spent.
TEST_F(Heroes, PicksStopAtTheTopAndSurviveARefusal) {
  givenEquippedHero(2);
  Switchboard board(sandbox);
  board.answer("t@improve", "error");
  const Figures before = figuresOf(app);
  play(R"(
    open mode_eqimp
    tap 40 275
    wait idle
    tap 155 170
    expect "ランクが低い装備は強化できません"
    tap 105 70
    wait idle
    expect "0/20"
    tap item/100001.png
    expect "10/20"
    tap item/100002.png
    expect "MAX"
    tap item/100003.png
    expect "これ以上レベルを上げられません"
    tap 119 256
    expect "10/20"
    tap "装備強化"
    wait "通信エラーが発生しました"
    expect "1/40"
  )");
  EXPECT_EQ(figuresOf(app), before);
}

// Every try of an improvement is lost after the server has spent the powder: the fetch-again stores what is left,
// and the one more send brings the first reply. At no frame do the table or the material's count show it spent twice.
TEST_F(Heroes, AnImprovementWhoseRepliesAreLostSpendsItsMaterialOnceAtEveryFrame) {
  constexpr int kPowder = 100001;
  givenEquippedHero(2);
  play("open mode_eqimp\ntap 40 275\nwait idle\ntap 105 70\nwait idle\ntap item/100001.png");
  // The lowest count that is ever right: with 8 held, one is spent and 7 remain, so a 6 at any
  // moment means it was taken off twice.
  const int left = app.local.itemCount(kPowder) - 1;
  // The count drawn under the material's picture.
  const auto shownCount = [&]() -> std::optional<int> {
    // Searched anew on each call, because the view may be built again while replies are being
    // lost. Without the picture there is no count to judge, and the callers skip that moment.
    const auto picture = tools::find(client.platform.stage, false, fmt::format("item/{}.png", kPowder));
    if (!picture) return {};
    for (const tools::Sight& sight : tools::look(client.platform.stage)) {
      const Point below{picture->center.x, picture->center.y + 19.5};
      // Matches the text centred 19.5 below the picture. A label such as "1/8" gives 8, the part
      // after the stroke; without a stroke, find() returns npos, adding 1 wraps to 0, and the
      // whole text is read.
      if (sight.isText && std::abs(sight.center.x - below.x) < 1 && std::abs(sight.center.y - below.y) < 1)
        return std::stoi(sight.name.substr(sight.name.find('/') + 1));
    }
    return {};
  };
  // On a phone each reply may come at a frame of its own: the tables and the view are looked at before each reply is
  // taken in, and after each frame.
  std::vector<std::string> shortfalls;
  int frames = 0, replies = 0;
  // Notes shortfalls in a list instead of failing on the spot, so the test ends with one message
  // that names each frame or reply at which the count was too low.
  const auto look = [&](const std::string& when) {
    if (const int stored = app.local.itemCount(kPowder); stored < left)
      shortfalls.push_back(fmt::format("{}: {} in the table", when, stored));
    if (const std::optional<int> shown = shownCount(); shown && *shown < left)
      shortfalls.push_back(fmt::format("{}: {} shown", when, *shown));
  };
  client.afterFrame = [&] { look(fmt::format("frame {}", ++frames)); };
  client.tamper = [&](const HttpRequest&, HttpResponse&) { look(fmt::format("reply {}", ++replies)); };
  play("lose equipimprove.php 10\ntap \"装備強化\"\nwait idle\nwait 30");
  client.afterFrame = nullptr;
  client.tamper = nullptr;
  EXPECT_THAT(shortfalls, testing::IsEmpty());
  // These two guard against hooks that hardly ran. The closing wait alone gives 30 frames, and
  // more than ten replies means one came after the ten that were lost.
  EXPECT_GT(frames, 30);
  EXPECT_GT(replies, 10);
  // An empty result differs from a number, so this also fails if the count is no longer drawn.
  EXPECT_EQ(shownCount(), left);
  EXPECT_TRUE(agreesWithServer(client));
}

// The same for crafting: every try is lost, the items' reading after them gets through, and the one more send's reply
// adds the piece and takes its materials off once.
TEST_F(Heroes, ACraftingWhoseRepliesAreLostMakesItsPieceOnceAtEveryReply) {
  constexpr int kPiece = 10101;  // the green piece that the first slot's blue one is made of
  play(std::string(kToHero) + "tap 35 237\nwait 20\ntap \"合成\"\nwait \"0/1\"\ntap 125 330\nwait 20");
  // Holds for each item the lowest and highest count allowed while the request is tried. The piece
  // may rise by one, and a material may fall by what the recipe takes: with 5 held and 2 needed, 3
  // to 5 is right, and a second removal would give 1.
  std::map<int, std::pair<int, int>> bounds{{kPiece, {app.local.itemCount(kPiece), app.local.itemCount(kPiece) + 1}}};
  for (const ItemRow& part : app.masters.getITEMMASTER(kPiece)->recipe)
    bounds[part.no] = {app.local.itemCount(part.no) - part.qty, app.local.itemCount(part.no)};
  std::vector<std::string> outside;
  int replies = 0;
  // Looks at the tables before each reply is taken in, so a wrong count that a later reply would
  // correct is still noted.
  client.tamper = [&](const HttpRequest&, HttpResponse&) {
    ++replies;
    for (const auto& [no, range] : bounds) {
      const int held = app.local.itemCount(no);
      if (held < range.first || held > range.second)
        outside.push_back(fmt::format("reply {}: {} of {}", replies, held, no));
    }
  };
  play("lose item.php 60\ntap 256 396\nwait idle");
  client.tamper = nullptr;
  EXPECT_THAT(outside, testing::IsEmpty());
  EXPECT_GT(replies, 60);
  // The ranges also accept a craft that never arrived, so the final count must be at the upper
  // end.
  EXPECT_EQ(app.local.itemCount(kPiece), bounds[kPiece].second);
  EXPECT_TRUE(agreesWithServer(client));
}

TEST_F(Heroes, AmongEquipmentOfOneColourTheMostHeldComesFirstToImproveWithAndTheUsedUpIsNotOffered) {
  givenEquippedHero(2);
  given([](dev::Account& player) {
    // The two materials differ in number, 1 against 5, so an order by item number alone would put
    // 10001 first and fail.
    player.items[10001] = 1;
    player.items[10002] = 5;
  });
  app.local.setItemCount(10003, 0);  // as the device keeps a material whose last one it spent
  play("open mode_eqimp\ntap 40 275\nwait idle\ntap 105 70\nwait idle");
  // Gives height before column, so that comparing two pairs follows reading order: a higher row
  // comes first, and within a row the one further left. An item that is not drawn gives zeros.
  const auto place = [&](int no) {
    const auto found = tools::find(client.platform.stage, false, fmt::format("item/{}.png", no));
    return found ? std::pair{found->center.y, found->center.x} : std::pair{0.0, 0.0};
  };
  ASSERT_GT(place(10001).first, 0);
  EXPECT_LT(place(10002), place(10001));
  EXPECT_EQ(place(10003).first, 0);
}

// Gives the heroes values that pull against each other, so each rule of the order decides at least
// one neighbouring pair, and reads the order from the heights of the pictures.
TEST_F(Heroes, TheRosterListsHeroesByLevelColourAndRankThenTheUnmetByTheirShare) {
  given([](dev::Account& player) {
    std::erase_if(player.heroes, [](const auto& hero) { return hero.first > 10004 && hero.first != dev::kOwnHero; });
    std::erase_if(player.items, [](const auto& item) { return isInfoItem(item.first); });
    player.parties.clear();
    player.parties["campaign"] = {{kHero}, {}};
    const auto make = [&](int no, int lv, int color, int rank) {
      dev::Hero& hero = player.heroes.at(no);
      std::tie(hero.lv, hero.color, hero.rank) = std::tuple(lv, color, rank);
    };
    // 10001 leads by level despite the lowest colour and rank. Among the three at level 50, colour
    // 3 beats 10002's colour 2 although 10002 has the highest rank of them, and rank 2 puts 10004
    // before 10003. The own hero is last by level despite colour 5.
    make(10001, 60, 1, 1);
    make(10002, 50, 2, 3);
    make(10003, 50, 3, 1);
    make(10004, 50, 3, 2);
    make(dev::kOwnHero, 10, 5, 5);
    // 10005 and 10006 need 10 pieces of information, 10008 needs 80: it holds more pieces than 10005, but a
    // smaller share.
    player.items[infoItemOf(10005)] = 6;
    // The shares are 90 of 10 for 10006, 6 of 10 for 10005 and 40 of 80 for 10008, so they must
    // appear in that order.
    player.items[infoItemOf(10006)] = 90;
    player.items[infoItemOf(10008)] = 40;
  });
  const auto heightOf = [&](int no) {
    const auto found = tools::find(client.platform.stage, false, fmt::format("chara_thum/{}.png", no));
    return found ? found->center.y : -1;
  };
  // Each hero but the last must be drawn, and must be above the next. A missing last hero is
  // caught as well: its height of -1 cannot be greater than the positive one before it.
  const auto expectInOrder = [&](std::vector<int> heroes) {
    for (size_t i = 0; i + 1 < heroes.size(); ++i) {
      EXPECT_GT(heightOf(heroes[i]), 0) << heroes[i];
      EXPECT_LT(heightOf(heroes[i]), heightOf(heroes[i + 1])) << heroes[i] << " before " << heroes[i + 1];
    }
  };
  play("open mode_hero\nwait idle");
  expectInOrder({10001, 10004, 10003, 10002, dev::kOwnHero});
  // The heroes not yet owned come below the owned ones, so the list is drawn up before they are
  // looked for.
  play("drag 129 400 129 200\nwait 60");
  expectInOrder({10006, 10005, 10008});
}

TEST_F(Heroes, TheDragonSoulsAreListedHighestLevelFirstAndByAttribute) {
  // Levels 1, 3 and 2 are given against the order of the numbers, so only sorting by level gives
  // 30001, 30002, 30000.
  given([](dev::Account& player) { player.souls = {{30000, {1, 0}}, {30001, {3, 0}}, {30002, {2, 0}}}; });
  play("open mode_dragonsoul\nwait idle");
  const auto heightOf = [&](int no) {
    const auto found = tools::find(client.platform.stage, true, app.masters.itemName(no));
    return found ? found->center.y : -1;
  };
  EXPECT_GT(heightOf(30001), 0);
  EXPECT_LT(heightOf(30001), heightOf(30002));
  EXPECT_LT(heightOf(30002), heightOf(30000));

  // A filter keeps the souls of one attribute, and "全部" brings the others back.
  play("tap \"水属性\"\nwait idle");
  EXPECT_GT(heightOf(30001), 0);
  EXPECT_EQ(heightOf(30000), -1);
  play("tap \"全部\"\nwait idle");
  EXPECT_GT(heightOf(30000), 0);

  // The list's pictures change at levels 2 and 5.
  for (const auto& [level, variant] : {std::pair{1, 1}, {2, 2}, {4, 2}, {5, 3}}) {
    given([level](dev::Account& player) { player.souls = {{30000, {level, 0}}}; });
    play("open mode_dragonsoul\nwait idle");
    EXPECT_TRUE(tools::find(client.platform.stage, false, fmt::format("document/soul/30000_{}.png", variant))) << level;
  }
}

// Tries the counts just below and exactly at half. If 10 pieces are needed, 4 must keep the
// nickname back and 5 must show it.
TEST_F(Heroes, AnUnmetHerosNicknameShowsFromHalfItsInformation) {
  constexpr int kUnmet = 10006;
  const int needed = app.masters.getITEMMASTER(infoItemOf(kUnmet))->soul;
  // An odd number has no exact half, and the two counts would then not meet the border.
  ASSERT_EQ(needed % 2, 0);
  for (const auto& [held, named] : {std::pair{needed / 2 - 1, false}, {needed / 2, true}}) {
    SCOPED_TRACE(held);
    given([&](dev::Account& player) {
      std::erase_if(player.heroes, [](const auto& hero) { return hero.first != kHero; });
      std::erase_if(player.items, [](const auto& item) { return isInfoItem(item.first); });
      player.items[infoItemOf(kUnmet)] = held;
    });
    play("open mode_hero\nwait idle");
    const std::string line = fmt::format("{}/{}", held, needed);
    // Makes sure that the hero is on view at all, since otherwise a missing nickname would prove
    // nothing.
    ASSERT_TRUE(shows(client, line));
    EXPECT_EQ(shows(client, app.masters.getHEROMASTER(kUnmet)->nickname), named);
  }
}

TEST_F(Heroes, ASkillRisesUpToTheHerosLevelAndOnlyFromGreen) {
  // A refusal of nullptr means that the rise must go through; otherwise it is the text that the
  // player must see.
  struct Case {
    const char* name;
    int color, skillLevel;
    const char* refusal;
  };
  // The hero is at level 30 in all three cases, so skill level 29 has room for one rise and 30 has
  // none. The last case is far below the cap, so only its colour can refuse it.
  const Case cases[]{{"below the cap", 2, 29, nullptr},
                     {"at the cap", 2, 30, "スキルレベル上限です"},
                     {"a white hero", 1, 1, "スキルLvUPはグリーンで開放されます"}};
  for (const auto& [name, color, skillLevel, refusal] : cases) {
    SCOPED_TRACE(name);
    givenSkilledHero(color, skillLevel);
    Switchboard board(sandbox);
    // Cleared for each case, so that a message from the one before cannot pass for this one's.
    app.gm.front_message->clear();
    play(std::string(kToHero) + "tap \"スキル\"\nwait idle");
    EXPECT_EQ(isGreyed(*app.stage.root, "LvUP"), refusal != nullptr);
    play("tap 260 281\nwait idle");
    // The tap is made on the greyed button too. A refused rise must be decided on the device,
    // without a request to the server.
    EXPECT_EQ(board.count("proc@skillup"), refusal ? 0 : 1);
    if (refusal) {
      EXPECT_TRUE(shows(client, refusal)) << tools::dump(client);
    }
  }
}

// The server first reports no points and the next one due in five seconds. Its answer is then
// changed to one point, and 360 frames, about six seconds, pass without a tap: the view has to ask
// again by itself and light the button.
TEST_F(Heroes, TheLvUpButtonLightsWhenAPointComes) {
  givenSkilledHero(2, 1);
  Switchboard board(sandbox);
  board.answer("skillpoint.php t@check", fmt::format(R"({{"skillPoint":0,"skillTime":{},"openLv":1,"skillBuy":1}})",
                                                     app.platform.deviceTime() + 5));
  play(std::string(kToHero) + "tap \"スキル\"\nwait idle");
  EXPECT_EQ(isGreyed(*app.stage.root, "LvUP"), true);
  board.answer("skillpoint.php t@check", R"({"skillPoint":1,"skillTime":-1,"openLv":1,"skillBuy":1})");
  play("wait 360\nwait idle\nexpect \"利用可能ポイント:1\"");
  EXPECT_EQ(isGreyed(*app.stage.root, "LvUP"), false);
}

TEST_F(Heroes, ASkillRiseOrARefillRefusedWithErrorIsToldAndChangesNothing) {
  givenSkilledHero(2, 1);
  Switchboard board(sandbox);
  // Opens the skill page with this many points and returns how often they have been asked for so
  // far. The next point is 200 seconds away, so it does not fall due and cause a further request
  // while the test runs.
  const auto pointsLeft = [&](int points) {
    board.answer("skillpoint.php t@check", fmt::format(R"({{"skillPoint":{},"skillTime":{},"openLv":1,"skillBuy":1}})",
                                                       points, app.platform.deviceTime() + 200));
    play(std::string(kToHero) + "tap \"スキル\"\nwait idle\nwait 70");
    return board.count("skillpoint.php t@check");
  };
  board.answer("proc@skillup", "error");
  board.answer("p@check", R"({"useGem":10,"buypoint":5,"skillReset":0})");
  board.answer("p@buy", "error");
  const Figures before = figuresOf(app);
  int checks = pointsLeft(3);
  play("tap 260 281\nwait idle\nexpect \"通信エラーが発生しました\"\nexpect \"Lv:1\"");
  EXPECT_EQ(board.count("proc@skillup"), 1);
  // A refused rise must not make the view read the points again, so the count is still the one
  // taken when the page was opened.
  EXPECT_EQ(board.count("skillpoint.php t@check"), checks) << "nothing is asked again";

  // With no points left the plus button offers a refill. Its refusal must keep that window open
  // and must not lead on to buying diamonds.
  checks = pointsLeft(0);
  play(
      "tap \"＋\"\nwait \"回復しますか\"\ntap \"OK\"\nwait idle\nexpect \"通信エラーが発生しました\"\nexpect "
      "\"回復しますか\"");
  EXPECT_FALSE(shows(client, "ダイヤの購入"));
  EXPECT_EQ(board.count("skillpoint.php t@check"), checks) << "nothing is asked again";
  EXPECT_EQ(figuresOf(app), before);
}

TEST(SkillEffectText, FillsInTheGrowthAtTheShiftedLevel) {
  // Level 10 is shifted to 30, and each growth counts 29 times: 0.5 x 29 is 14.5 and 2 x 29 is 58.
  // Only two growths are given, so "(3)" stays as written, while "(Lv)" becomes 30.
  const SkillMaster skill{.def = {100, 7}, .growth = {0.5, 2}, .res = "(1)と(2)と(3) Lv(Lv)"};
  EXPECT_EQ(skillEffectText(skill, 1, 10), "14.5と58と(3) Lv30");
}

}  // namespace
}  // namespace tulvex::tests
