/*
 * Enters the scenes in which a party, a defence or the grand arena's teams are put together, taps
 * heroes and souls, and checks what is shown, what the device saves and what the server receives.
 * The usual path is to save a party on the device, enter the scene with a post, change the
 * selection and press start, which saves the party and leads on. Hero places are counted in the
 * order of heroesByLevel, which listed and tapCell share, so a test can name a hero by the cell it
 * taps.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/database.h"
#include "app/posts/grand_party_post.h"
#include "app/posts/party_post.h"
#include "devserver/world.h"
#include "scenes/mode_set_party/kinds.h"
#include "tests/support/ledger.h"
#include "tests/support/signed_in.h"
#include "tools/sight.h"

namespace tulvex::tests {
namespace {

using dev::Interception;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Ends in a newline so that the next step of a script can be joined straight on.
constexpr auto kStart = "tap battle/button_start.png\n";

struct Formation : VeteranGame {
  Formation() { play("home"); }

  // The ASSERT leaves only this helper when the scene is refused; the calling test goes on in the
  // scene it was in.
  void enter(const std::string& scene, Post post) {
    ASSERT_TRUE(app.gm.setView(scene, std::move(post)));
    play("wait 2\nwait idle");
  }

  dev::Account account() { return sandbox.server().account(app.player.AID).value(); }

  /// The hero at that place of the grid.
  int listed(size_t place) { return app.local.heroesByLevel().at(place).no; }
  // Cells are 55 apart, four to a row: place 0 is tapped at 40 75, place 3 at 205 75 and place 5
  // at 95 130. Only two rows are known, so the place has to be from 0 to 7.
  void tapCell(int place) {
    play("tap " + std::to_string(40 + 55 * (place % 4)) + (place < 4 ? " 75" : " 130") + "\nwait 15");
  }

  /// Gives the player a guild with one hero for hire.
  dev::AccountId offerMercenary(int no) {
    // The lender's hero and the player must carry the same guild number for the hero to be on
    // offer.
    constexpr int64_t kGuild = 777;
    dev::AccountId owner = 0;
    sandbox.server().edit([&](dev::World& world) {
      // The lender is the first of the computer's accounts, so the list of them must not be empty.
      owner = world.computerIds().front();
      world.account(owner).heroes[no] = {.no = no, .lv = 30, .merGuild = kGuild};
      // Sets the number on the server and in the running game together, so that the two do not
      // disagree about the guild.
      world.account(app.player.AID).guildId = app.player.GUILDID = kGuild;
    });
    return owner;
  }
};

TEST_F(Formation, APartyIsCleanedSortedByRangeAndSavedWithItsSouls) {
  // Holds an unknown hero, one that the post bars and one listed twice. Only a single listed(6)
  // should be left, with four places free.
  app.local.saveParty("campaign", {.heroes = {19999, listed(0), listed(6), listed(6)}});
  enter("mode_set_party", PartyPost{.heroNG = {listed(0)}});
  tapCell(0);
  play("expect \"このステージでは選べません\"");
  for (const int place : {1, 2, 3, 4, 5}) tapCell(place);  // the last is one too many
  // The power line sums the party's powers.
  int64_t power = 0;
  // These are the five that remain: listed(6) from the saved party and the four that were tapped
  // while there was room.
  for (const int place : {1, 2, 3, 4, 6}) power += app.local.hero(listed(place))->power;
  play(fmt::format("expect \"パワー：{}\"", power));
  // Three souls for two slots; then the first goes and the third takes its place at the end.
  play("tap 125 375\ntap 57 92\ntap 172 92\ntap 57 177\nwait 15\ntap 125 375\ntap 57 177\ntap 102 80");
  play("expect \"火属性の仲間の物理攻撃力を\"\ntap general/close_button.png\ntap set_party/backbutton.png");
  play(kStart + std::string("wait scene mode_battle"));

  const SavedParty saved = app.local.party("campaign");
  // The order is left open here, because the next check settles it by range.
  EXPECT_THAT(saved.heroes, UnorderedElementsAre(listed(1), listed(2), listed(3), listed(4), listed(6)));
  // The party runs from the longest range to the shortest; equal ranges may stand in either order.
  EXPECT_TRUE(std::ranges::is_sorted(saved.heroes, std::greater{},
                                     [&](int no) { return app.masters.getHEROMASTER(no)->defRange; }));
  // Here the order does count: 30000 was put back, 30001 moved up and 30002 was added at the end.
  EXPECT_THAT(saved.souls, ElementsAre(30001, 30002));
  EXPECT_EQ(account().parties.at("campaign"), (dev::Party{saved.heroes, saved.souls}));
}

// The board frames all five places of the party, and the list of souls can be narrowed to each of the six elements.
TEST_F(Formation, TheBoardFramesEveryPlaceAndTheSoulsFilterByEveryElement) {
  app.local.saveParty("campaign", {.heroes = {listed(0), listed(1)}});
  enter("mode_set_party", PartyPost{});
  const auto shown = [&](const std::string& picture) {
    return std::ranges::count_if(tools::look(app.stage),
                                 [&](const tools::Sight& sight) { return sight.name == picture; });
  };
  // Five frames with only two members, so empty places are framed as well.
  EXPECT_EQ(shown("image/ui/set_party/100.png"), 5);
  EXPECT_EQ(shown("image/document/battle/skill_max.png"), 2) << "the members' cells are marked, and only they";
  play("tap 125 375\nwait 15");
  for (const char* filter : {"全て", "火属性", "水属性", "風属性", "土属性", "光属性", "闇属性"}) {
    play(fmt::format("expect \"{}\"", filter));
  }
  // The filter for all does not end in the word for element, so it is not part of the six.
  EXPECT_EQ(
      std::ranges::count_if(tools::look(app.stage),
                            [](const tools::Sight& sight) { return sight.isText && sight.name.ends_with("属性"); }),
      6)
      << "no filter for an element that does not exist";
}

// The list of souls scrolls as far as its last row, whose soul can then be chosen.
TEST_F(Formation, TheLastSoulCanBeScrolledToAndChosen) {
  app.local.saveParty("campaign", {.heroes = {listed(0)}});
  enter("mode_set_party", PartyPost{});
  play("tap 125 375\nwait 15");
  // One drag does not have to reach the end of the list, so three are made.
  for (int i = 0; i < 3; ++i) play("drag 130 300 130 60\nwait 10");
  play("wait 60\ntap image/document/soul/30013_3.png\nwait 15\ntap set_party/backbutton.png\nwait 15");
  play(kStart + std::string("wait scene mode_battle"));
  EXPECT_THAT(app.local.party("campaign").souls, ElementsAre(30013));
}

// When a chosen soul is put back, the ones after it move up to fill its slot.
TEST_F(Formation, ASoulPutBackLeavesNoGapInTheSlots) {
  app.local.saveParty("campaign", {.heroes = {listed(0)}});
  enter("mode_set_party", PartyPost{});
  const auto slotOf = [&](const std::string& soul) {
    std::optional<Point> slot;  // the lower of its two pictures: the list's is above
    for (const tools::Sight& sight : tools::look(app.stage)) {
      if (sight.name.starts_with("image/document/soul/" + soul) && (!slot || sight.center.y > slot->y))
        slot = sight.center;
    }
    return slot.value_or(Point{});
  };
  play("tap 125 375\nwait 15\ntap 57 92\ntap 172 92\nwait 30");
  // Noted before the first soul is put back, as the place that the second has to take over.
  const Point first = slotOf("30000_");
  play("tap 57 92\nwait 30");
  EXPECT_EQ(slotOf("30001_"), first);
}

// A stage's guest comes to the party of a player who lacks that hero, and only then.
TEST_F(Formation, AStagesGuestComesOnlyToAPlayerWithoutThatHero) {
  constexpr int kStageWithGuest = 8, kGuest = 10006;
  // The test rests on this entry of the master data; if the stage's guest changes, it stops here.
  ASSERT_EQ(app.masters.stage(kStageWithGuest).value().heroAdd, kGuest);
  const auto guestShown = [&] {
    return std::ranges::any_of(tools::look(app.stage),
                               [](const tools::Sight& sight) { return sight.name.ends_with("set_party/guest.png"); });
  };
  // Rules out a missing guild as the reason when the mercenaries' button is absent further down.
  ASSERT_NE(app.player.GUILDID, 0);
  enter("mode_set_party", PartyPost{.stage_no = kStageWithGuest});
  EXPECT_FALSE(guestShown());
  play("expect \"傭兵\"");
  // Deletes the hero through a second connection to the device's file; the server's account keeps
  // the hero.
  Database heroes("heroes");
  ASSERT_TRUE(heroes.open(app.files.documentPath("localdb/heroes"), Database::Worth::Cache));
  ASSERT_TRUE(heroes.run("DELETE FROM heroes WHERE no = ?", {kGuest}));
  // Makes sure that the game itself sees the hero gone before the scene is entered again.
  ASSERT_FALSE(app.local.hero(kGuest));
  enter("mode_set_party", PartyPost{.stage_no = kStageWithGuest});
  EXPECT_TRUE(guestShown());
  play("expect no \"傭兵\"");  // the guest takes the mercenary's place
}

TEST_F(Formation, AFailedSaveStopsTheDefenceButNotABattle) {
  // Stays in force for the whole test, so the campaign party below meets the same failed save and
  // still goes to battle.
  interceptQueries(sandbox, "proc@save", {Interception::Answer, 200, "error"});
  enter("mode_set_party", PartyPost{.stage_type = PartyKind::arenaDefense});
  tapCell(0);
  play(kStart + std::string("wait \"通信エラーが発生しました\"\nwait idle\nexpect \"ホーム\""));
  EXPECT_EQ(app.gm.currentName(), "mode_set_party");

  enter("mode_set_party", PartyPost{});
  play(kStart + std::string("wait scene mode_battle"));
}

TEST_F(Formation, EntryGivesTheTableTheKindsColumnsAndTheBackButtonTellsTheStage) {
  // Rules 2 of this kind keep their party under timeRift2 and its souls under timeRift2DS;
  // entering the scene is enough to have both columns.
  enter("mode_set_party", PartyPost{.stage_type = PartyKind::timeRift, .stage_no = 3, .rules = 2});
  Database parties("parties");
  ASSERT_TRUE(parties.open(app.files.documentPath("localdb/parties"), Database::Worth::Kept));
  EXPECT_TRUE(parties.hasColumn("timeRift2") && parties.hasColumn("timeRift2DS"));

  play("tap set_party/backbutton.png\nwait 2");
  EXPECT_EQ(app.gm.NOWVIEDATA.view, "mode_exgate");
  // The way back carries the kind and the stage along, so the scene it leads to can tell where the
  // player came from.
  const PartyPost left = app.gm.NOWVIEDATA.post.get<PartyPost>();
  EXPECT_EQ(left.stage_type, PartyKind::timeRift);
  EXPECT_EQ(left.stage_no, 3);
}

TEST_F(Formation, TheDeadAndTheMalesAreKeptOut) {
  app.local.saveParty("crusade", {.heroes = {listed(0)}});
  // The saved hero has 0 hp left, so the party opens empty, with power 0, and a tap on the hero's
  // cell is refused.
  enter("mode_set_party", PartyPost{.stage_type = PartyKind::crusade, .crusade = {{listed(0), {.hp = 0}}}});
  play("expect \"パワー：0\"\nexpect \"DEAD!\"\ntap 40 75\nexpect \"この仲間は力尽きています\"");
  // A living hero is accepted, which shows that only the dead one was kept out.
  tapCell(1);
  play("expect no \"パワー：0\"");

  const auto heroes = app.masters.playerHeroes();
  // Takes the first hero whose gender is "m"; the master data must have one, as the result is used
  // unchecked.
  const int male = std::ranges::find(heroes, "m", &HeroMaster::gender)->no;
  // Saved under timeRift2 although the scene is entered with rules 3: both share that column, and
  // only rules 3 bar males.
  app.local.saveParty("timeRift2", {.heroes = {male}});
  enter("mode_set_party", PartyPost{.stage_type = PartyKind::timeRift, .rules = 3});
  play(fmt::format("expect \"パワー：0\"\nexpect no chara_thum/{}.png", male));
}

TEST_F(Formation, AMercenaryIsPaidOnlyAtTheStartAndOnceADay) {
  const int no = listed(0);
  const dev::AccountId owner = offerMercenary(no);
  const int64_t gold = app.player.MONEY;
  enter("mode_set_party", PartyPost{});
  tapCell(0);
  // The player's own hero and the hired one have the same number, so starting with both is
  // refused. The tap after returning to the full list takes the player's own out again.
  play("tap \"傭兵\"\ntap 40 75\nwait 15\n" + std::string(kStart) +
       "expect \"同じ仲間は連れて行けません\"\ntap \"全員\"");
  tapCell(0);
  play(kStart + std::string("expect \"3500\""));
  // One short of the fee of 3500. Only the game's figure is changed, so the server's gold shows
  // whether anything was charged.
  app.player.MONEY = 3499;
  play("tap \"OK\"\nexpect \"ゴールドが足りません\"\nwait idle\ntap general/close_button.png");
  EXPECT_EQ(account().gold, gold);

  app.player.MONEY = gold;
  // Shared, because the interceptor keeps its own copy of the pointer and stays installed after
  // this block.
  const auto fielded = std::make_shared<std::atomic<bool>>();
  sandbox.server().intercept([=](const dev::Exchange& exchange) {
    // This query asks for the hero's figures under the lender's id, which shows that the hired
    // hero went into battle and not the player's own.
    if (exchange.query == fmt::format("proc@param&mid@{}&cno@{}", owner, no)) *fielded = true;
    return Interception{};
  });
  play("tap \"OK\"\nwait scene mode_battle\nwait idle");
  EXPECT_TRUE(*fielded);
  EXPECT_EQ(account().gold, gold - 3500);
  // Asks the server directly for the same hire a second time on the same day; the answer has to be
  // a refusal.
  const std::string again = fmt::format("t@hire&mid@{}&eid@{}&cno@{}&mode@campaign", app.player.AID, owner, no);
  EXPECT_EQ(sandbox.server().ask("mercenary.php", again, app.player.UDID), R"({"result":"ng"})");
}

TEST_F(Formation, TheHealersHintEndsOnlyWhenHerCellIsTapped) {
  constexpr int kHealerStep = 10;
  app.local.open();
  // The healer, 10022, has the lower level and so stands second, which is why her cell is place 1.
  app.local.refillHeroes({{.no = 10031, .lv = 5}, {.no = 10022, .lv = 1}});
  app.local.setTutorialFlag(kHealerStep, 0);
  enter("mode_set_party", PartyPost{});
  // A tap elsewhere does not end the hint; it stays armed with the flag at 0.
  play("wait \"さっそくミューシャを\"\ntap 275 375\nwait 15");
  EXPECT_TRUE(app.local.isTutorialArmed(kHealerStep));
  tapCell(1);
  EXPECT_EQ(app.local.tutorialFlag(kHealerStep), 1);

  // Among nine heroes she is left to be found, and the hint is not given again.
  std::vector<HeroRow> nine{{.no = 10031, .lv = 5}, {.no = 10022, .lv = 1}};
  for (const HeroMaster& hero : app.masters.playerHeroes()) {
    // Fills up to nine and passes over the two already in the list, so that no number comes twice.
    if (nine.size() < 9 && hero.no != 10022 && hero.no != 10031) nine.push_back({.no = hero.no, .lv = 1});
  }
  app.local.refillHeroes(nine);
  // Armed again, because the tap above had ended the hint.
  app.local.setTutorialFlag(kHealerStep, 0);
  enter("mode_set_party", PartyPost{});
  play("wait 30\nexpect no \"さっそくミューシャを\"");
  // Entering the scene has set the flag to 1 although the hint was not shown.
  EXPECT_EQ(app.local.tutorialFlag(kHealerStep), 1);
}

TEST_F(Formation, TheSoulSlotHintComesBackUntilASlotIsTapped) {
  constexpr int kSoulStep = 1200;
  // Brings its own quotes for the script, and its line breaks are written as a backslash and an n
  // for the script to read.
  constexpr auto kHint = "\"ドラゴンソウルは仲間の能力を\\n向上させる効果があります。\\n早速装備してみましょう！\"";
  Database marks("tutoChecks");
  ASSERT_TRUE(marks.open(app.files.documentPath("localdb/tutoChecks"), Database::Worth::Kept));
  ASSERT_TRUE(marks.run("DELETE FROM tutoChecks WHERE no = ?", {int64_t{kSoulStep}}));
  enter("mode_set_party", PartyPost{});
  play(fmt::format("wait {}\ntap 275 375\nwait 15", kHint));
  // Still without a row: a tap away from the slots counts for nothing, and the hint comes again on
  // the next entry.
  EXPECT_FALSE(app.local.tutorialFlag(kSoulStep));
  enter("mode_set_party", PartyPost{});
  play(fmt::format("wait {}\ntap 125 375\nwait 15\nexpect no {}", kHint, kHint));
  // The tap on a slot closes the hint and stores 1, and from then on it stays away.
  EXPECT_EQ(app.local.tutorialFlag(kSoulStep), 1);
  enter("mode_set_party", PartyPost{});
  play(fmt::format("wait 30\nexpect no {}", kHint));
}

TEST_F(Formation, NoSoulSlotIsShownUntilASoulHasALevel) {
  sandbox.server().editAccount(app.player.AID, [](dev::Account& player) {
    for (auto& [no, soul] : player.souls) soul.lv = 0;
  });
  // Passing through the title and signing in again brings the edited souls to the device; the same
  // is needed in the next test.
  play("open mode_title\nhome");
  enter("mode_set_party", PartyPost{});
  play("expect no set_party/dragonsoul_frame.png\nexpect no set_party/dragonsoul_thum_frame.png");
}

// A soul the player has yet to raise to its first level is not offered to a battle's party, but the grand arena's
// teams may take it.
TEST_F(Formation, ASoulWithoutALevelIsListedOnlyForTheGrandArena) {
  // Only 30000 loses its level, while 30001 keeps its own and serves as the control.
  sandbox.server().editAccount(app.player.AID, [](dev::Account& player) { player.souls.at(30000).lv = 0; });
  play("open mode_title\nhome");
  const auto listed = [&](const std::string& soul) {
    return std::ranges::any_of(tools::look(app.stage), [&](const tools::Sight& sight) {
      return sight.name.starts_with("image/document/soul/" + soul + "_");
    });
  };
  // Each entry has the scene, its post and whether the soul without a level should be listed
  // there.
  for (const auto& [scene, post, unraisedListed] : {std::tuple{"mode_set_party", Post(PartyPost{}), false},
                                                    std::tuple{"mode_set_grandparty", Post(GrandPartyPost{}), true}}) {
    SCOPED_TRACE(scene);
    enter(scene, post);
    play("tap 125 375\nwait 15");
    // 30001 must be listed in both scenes; otherwise a list that had not opened would pass for one
    // that leaves 30000 out.
    EXPECT_EQ(std::pair(listed("30000"), listed("30001")), std::pair(unraisedListed, true));
  }
}

// The party's column is what the device keeps and what the server is sent as the party's type; mercenaries join only
// the kinds of battle that hire them.
TEST(FormationKinds, EachKindKeepsItsOwnPartyAndHiresOnlyWhereItMay) {
  struct Row {
    PartyKind kind;
    int rules;
    const char* party;
    const char* home;
    bool hires;
    bool barsMales;
  };
  // The column usually follows the rules, as trial 3 has trial3, but timeRift 3 shares timeRift2.
  // Both kinds bar males under rules 3.
  for (const Row& row : {Row{PartyKind::campaign, 0, "campaign", "mode_map", true, false},
                         Row{PartyKind::trial, 1, "trial1", "mode_trial", true, false},
                         Row{PartyKind::trial, 2, "trial2", "mode_trial", true, false},
                         Row{PartyKind::trial, 3, "trial3", "mode_trial", true, true},
                         Row{PartyKind::timeRift, 1, "timeRift1", "mode_exgate", true, false},
                         Row{PartyKind::timeRift, 3, "timeRift2", "mode_exgate", true, true},
                         Row{PartyKind::crusade, 0, "crusade", "mode_crusade", true, false},
                         Row{PartyKind::arena, 0, "arena", "mode_arena", false, false},
                         Row{PartyKind::arenaDefense, 0, "arenaDefense", "mode_arena", false, false},
                         Row{PartyKind::guildDefense, 0, "guildDefense", "mode_guild", false, false}}) {
    // The rules depend on the post alone, so no game has to be started for this table.
    const formation::KindRules rules = formation::rulesOf(PartyPost{.stage_type = row.kind, .rules = row.rules});
    EXPECT_EQ(rules.referenceParty, row.party) << row.party;
    EXPECT_EQ(rules.home, row.home) << row.party;
    EXPECT_EQ(rules.hires, row.hires) << row.party;
    EXPECT_EQ(rules.barsMales, row.barsMales) << row.party;
  }
}

TEST_F(Formation, GrandArenaTeamsShareNobodyAndOnlyTheAttackIsKeptOnTheDevice) {
  const auto start = std::string(kStart);
  // A slash parts the teams, so the first two get one hero each and the third stays empty, which
  // is why the start is refused. The soul 30000 belongs to the first team.
  enter("mode_set_grandparty", GrandPartyPost{.party = fmt::format("{}/{}", listed(0), listed(1)), .ds = "30000"});
  play(start + "expect \"全てのチームに1人以上割り振って下さい\"\ntap 35 257\ntap 35 257\ntap 35 257");
  tapCell(0);
  // The third team is being filled here: the hero and the soul of the first team are refused, and
  // 30001 and listed(2) are taken in their stead.
  play("expect \"既に別のチームに入っています\"\ntap 125 375\ntap 57 92\nexpect \"既に他のチームがセットしています\"");
  play("tap 172 92\ntap set_party/backbutton.png");
  tapCell(2);
  play(start + "wait idle");
  EXPECT_EQ(account().parties.at("garenaDefense1"), (dev::Party{{listed(0)}, {30000}}));
  EXPECT_EQ(account().parties.at("garenaDefense3"), (dev::Party{{listed(2)}, {30001}}));
  // The defence went to the server only; the device's first team is still empty.
  EXPECT_TRUE(app.local.grandArenaTeams()[0].heroes.empty());

  enter("mode_set_grandparty", GrandPartyPost{.type = GrandPartyPost::Type::attack, .mid = 1});
  // Gives each team one hero, with the tap moving on to the next team: places 3, 4 and 5 go to
  // teams 1, 2 and 3.
  for (const int place : {3, 4, 5}) {
    tapCell(place);
    play("tap 35 257");
  }
  play(start + "wait scene mode_battle");
  // The device counts its teams from 0 and the server's names count from 1, so index 1 is the
  // second team and garena3 the third.
  EXPECT_THAT(app.local.grandArenaTeams()[1].heroes, ElementsAre(listed(4)));
  EXPECT_THAT(account().parties.at("garena3").heroes, ElementsAre(listed(5)));
}

}  // namespace
}  // namespace tulvex::tests
