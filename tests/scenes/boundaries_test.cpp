// Every screen that checks a price, a level or a stock before sending lets the player through with exactly enough,
// and stops them one short.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/game_rules.h"
#include "app/posts/map_post.h"
#include "app/posts/party_post.h"
#include "app/posts/prepare_post.h"
#include "devserver/world.h"
#include "tests/support/signed_in.h"
#include "tests/support/start_up.h"

namespace tulvex::tests {
namespace {

struct Boundaries : VeteranGame {
  Boundaries() { play("home"); }

  // The ASSERT ends this helper alone. A case whose scene was refused goes on to its taps and then
  // fails on its own checks.
  void enter(const std::string& scene, Post post) {
    ASSERT_TRUE(app.gm.setView(scene, std::move(post)));
    play("wait 2\nwait idle");
  }

  // The price is read from the server's master data, so the cases follow it when the stage's
  // stamina changes. The callback writes into a local, as the world is handed out only inside
  // edit.
  int stageStamina(int stage) {
    int stamina = 0;
    sandbox.server().edit([&](dev::World& world) { stamina = world.masters().stage(stage).stamina; });
    return stamina;
  }
};

/// A check met at `need + offset`: `reach` brings the screen to the tap with the player holding that much, and
/// `passed` tells whether the action went through.
struct Boundary {
  const char* name;
  // Runs once with offset -1 and once with 0, with a fresh switchboard each time. It must set the
  // amount under test itself, because the cases share one account and find what the earlier ones
  // left.
  std::function<void(Boundaries&, Switchboard&, int offset)> reach;
  // Has to be on the screen when one short, and must be absent with exactly enough.
  const char* refusal;  ///< none where a closed button tells nothing
  // Asked after reach. It looks either at what the screen now shows or at the number of requests
  // sent, so a server's refusal does not matter to the latter.
  std::function<bool(Boundaries&, Switchboard&)> passed;
};

bool inScene(Boundaries& game, const char* scene) { return game.app.gm.currentName() == scene; }

const Boundary kBoundaries[]{
    {"stamina to start a stage",
     [](Boundaries& game, Switchboard&, int offset) {
       game.enter("mode_battle_prepare", PreparePost{.stage = 5});
       // Set after the scene has settled and just before the tap, so that the tap meets exactly
       // this amount.
       game.app.player.STAMINA = game.stageStamina(5) + offset;
       game.play("tap stage_info/qe_startbutton.png\nwait 30");
     },
     "スタミナが足りません", [](Boundaries& game, Switchboard&) { return inScene(game, "mode_set_party"); }},

    {"team level to start a stage",
     [](Boundaries& game, Switchboard& board, int offset) {
       // The stage costs 1 stamina here, so that the level of 30 is what decides: 29 is refused
       // and 30 goes on.
       board.answer("t@prepare", R"({"stageno":5,"name":"試しの丘","level":30,"stamina":1,"star":0})");
       game.enter("mode_battle_prepare", PreparePost{.stage = 5});
       game.app.player.LEVEL = 30 + offset;
       game.play("tap stage_info/qe_startbutton.png\nwait 30");
     },
     "このステージはチームレベル30で", [](Boundaries& game, Switchboard&) { return inScene(game, "mode_set_party"); }},

    {"team level to choose a stage on the map",
     [](Boundaries& game, Switchboard& board, int offset) {
       board.answer("t@info", R"({"name":"境目の村","list":[{"no":5,"name":"試しの丘","level":30,"stamina":5}]})");
       // Set before the map opens, so the list is already drawn for this level; the canned stage
       // asks for 30.
       game.app.player.LEVEL = 30 + offset;
       game.enter("mode_map", MapPost{.chapter = 1, .viewStage = 1});
       game.play("tap \"試しの丘\"\nwait 30");
     },
     "このステージはチームレベル30で",
     [](Boundaries& game, Switchboard&) { return inScene(game, "mode_battle_prepare"); }},

    {"team level to enter a gate",
     [](Boundaries& game, Switchboard& board, int offset) {
       // The gate is open, has a chance left and no waiting time, which leaves the level as the
       // one thing that can shut it.
       board.answer("trial.php t@check", R"([{"no":3,"name":"丙","thum":"image/ui/trial/trial3","open":"open",
           "chanceNum":1,"waittime":0,"data":[{"difficulty":1,"lv":30,"no":5011}]}])");
       game.app.player.LEVEL = 30 + offset;
       game.enter("mode_trial", {});
       game.play("tap \"丙\"\ntap trial/icon_1.png\nwait 30");
     },
     "チームレベル30で開放されます",
     [](Boundaries& game, Switchboard&) { return inScene(game, "mode_battle_prepare"); }},

    {"gold to hire a mercenary",
     [](Boundaries& game, Switchboard& board, int offset) {
       board.answer("mercenary.php t@check",
                    R"([{"no":10002,"mid":1,"name":"傭兵","lv":30,"rank":2,"color":2,"cost":1234}])");
       // The hire is turned down even with enough gold. The case asks whether the request was
       // sent, not whether the mercenary came.
       board.answer("t@hire", R"({"result":"ng"})");
       game.app.local.saveParty("campaign", {.heroes = {10001}});
       game.enter("mode_set_party", PartyPost{});
       // Goes as far as the question that names the price. The gold is set while that question is
       // open, so the check under test is the one behind "OK".
       game.play("tap \"傭兵\"\ntap 40 75\nwait 15\ntap battle/button_start.png\nwait \"1234\"");
       game.app.player.MONEY = 1234 + offset;
       game.play("tap \"OK\"\nwait idle");
     },
     "ゴールドが足りません", [](Boundaries&, Switchboard& board) { return board.count("t@hire") == 1; }},

    {"stamina to skip a stage",
     [](Boundaries& game, Switchboard&, int offset) {
       game.enter("mode_battle_prepare", PreparePost{.stage = 5});
       game.app.player.STAMINA = game.stageStamina(5) + offset;
       game.play("tap \"1回\"\nwait 10");
     },
     "スタミナが足りません", [](Boundaries&, Switchboard& board) { return board.count("campaign_raid.php") == 1; }},

    {"tickets to skip a stage ten times",
     [](Boundaries& game, Switchboard& board, int offset) {
       const Player& player = game.app.player;
       // The card is the server's own with two numbers changed, so everything else the scene reads
       // from it stays as usual.
       auto card = nlohmann::json::parse(game.sandbox.server().ask(
           "new_campaign.php", fmt::format("t@prepare&mid@{}&cid@5", player.AID), player.UDID));
       // With raid at 30, well over ten, raidcnt decides: 9 keeps the button for ten closed and 10
       // opens it.
       card.update({{"raid", 30}, {"raidcnt", 10 + offset}});
       board.answer("t@prepare", card.dump());
       game.enter("mode_battle_prepare", PreparePost{.stage = 5});
       game.play("tap \"10回\"\nwait 10");
     },
     nullptr, [](Boundaries&, Switchboard& board) { return board.count("ctime@10") == 1; }},

    {"diamonds to buy arena battles",
     [](Boundaries& game, Switchboard& board, int offset) {
       board.answer("arena.php t@check", R"({"myrank":9,"btCnt":5,"btCntMax":5,"resetCnt":1,
           "list":[{"mid":1,"name":"相手","lv":1,"myrank":8}]})");
       // The price comes from this reply, so 36 diamonds are refused and 37 are enough.
       board.answer("t@cnt&p@check", R"({"useGem":37,"maxCnt":1})");
       board.answer("t@cnt&p@buy", R"({"gem":0,"btCnt":0,"btCntMax":5})");
       game.enter("mode_arena", {});
       game.app.player.GEM = 37 + offset;
       game.play("tap \"対戦回数 回復\"\nwait \"OK\"\ntap \"OK\"\nwait idle");
     },
     "ダイヤが足りません", [](Boundaries&, Switchboard& board) { return board.count("t@cnt&p@buy") == 1; }},

    {"gold to raise a skill",
     [](Boundaries& game, Switchboard&, int offset) {
       game.play("open mode_hero\ntap 129 71\ntap \"スキル\"\nwait idle");
       // The level is read first because the price depends on it. The hero's skill at index 0 is
       // number 1 in the cost table.
       const int level = game.app.local.hero(10001)->skillLv[0];
       game.app.player.MONEY = game.app.masters.skillCost(1, level).value() + offset;
       game.play("tap 260 281\nwait idle");
     },
     "お金が足りません", [](Boundaries&, Switchboard& board) { return board.count("proc@skillup") == 1; }},

    {"information to evolve a hero",
     [](Boundaries& game, Switchboard&, int offset) {
       const int rank = game.app.local.hero(10001)->rank;
       // Set before the hero's page opens, since no button is pressed here: the page itself shows
       // either where to find information or the evolution quest.
       game.app.local.setItemCount(infoItemOf(10001), heroRankUpSoul(rank) + offset);
       game.play("open mode_hero\ntap 129 71\nwait idle");
     },
     "情報入手", [](Boundaries& game, Switchboard&) { return shows(game.client, "進化クエスト"); }},

    // A material costs the slot's gold factor times the experience of its colour, even the powder, whose own
    // experience is another: 3 × 7 here.
    {"gold to improve equipment",
     [](Boundaries& game, Switchboard& board, int offset) {
       const Player& player = game.app.player;
       auto choice = nlohmann::json::parse(game.sandbox.server().ask(
           "equipimprove.php", fmt::format("t@choice&mid@{}&hid@10001", player.AID), player.UDID));
       // The slot gets an item of colour 2 with no level or experience, so its gold factor is the
       // one under key "2".
       choice["slot"]["1"].update({{"no", game.app.masters.slotItems(10001, 2)[0]}, {"color", 2}, {"lv", 0}, {"exp", 0}});
       choice["exp"]["gold"]["2"] = 3;
       choice["exp"]["color"]["1"] = 7;
       // The powder's own experience is set to 50 so that a mix-up shows: 3 × 50 would ask for 150
       // gold, and 21 would then be refused.
       choice["exp"]["type"]["10"]["1"] = 50;
       board.answer("t@choice", choice.dump());
       // An error is enough, as the case counts the request and not its effect.
       board.answer("t@improve", "error");
       game.app.player.MONEY = 21 + offset;
       game.play("open mode_eqimp\ntap 40 275\nwait idle\ntap 105 70\ntap item/100001.png\ntap \"装備強化\"\nwait idle");
     },
     "ゴールドが足りません", [](Boundaries&, Switchboard& board) { return board.count("t@improve") == 1; }},
};

TEST_F(Boundaries, ExactlyEnoughIsAllowedAndOneShortIsRefused) {
  for (const Boundary& boundary : kBoundaries) {
    // One short, then exactly enough.
    for (const int offset : {-1, 0}) {
      SCOPED_TRACE(fmt::format("{}, {:+}", boundary.name, offset));
      play("open mode_home");
      // A refusal left on the screen by the run before would be found by the check below and taken
      // for this run's.
      app.gm.front_message->clear();
      del(app.ui.MNW_POINTA);
      // Made anew for every run, so that its counts start from nothing; the cases expect exactly
      // one request.
      Switchboard board(sandbox);
      boundary.reach(*this, board, offset);
      if (boundary.refusal) {
        // Compares both ways: the text must appear at -1 and must not at 0. A failure prints what
        // was on the screen.
        EXPECT_EQ(shows(client, boundary.refusal), offset < 0) << tools::dump(client);
      }
      EXPECT_EQ(boundary.passed(*this, board), offset == 0);
    }
  }
}

}  // namespace
}  // namespace tulvex::tests
