#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/campaign.h"
#include "places.h"
#include "tests/support/ledger.h"
#include "tests/support/signed_in.h"

namespace tulvex::tests {
namespace {

using dev::Interception;

struct Events : VeteranGame {
  Events() { play("home"); }

  /// From a tap on the step to the first frame of its battle.
  void setOutAgainst(const std::string& place) {
    play("tap " + place + R"(
      wait "ギルド : "
      tap stage_info/qe_startbutton.png
      wait scene mode_set_party
      wait idle
      tap battle/button_start.png
      wait scene mode_battle
      wait idle)");
  }

  void win() {
    play("tap battle/AUTO.png\nwait result/next.png\nwait 40\ntap result/next.png\nwait scene mode_crusade\nwait idle");
  }

  std::optional<dev::Condition> carried(int no) {
    std::optional<dev::Condition> condition;
    sandbox.server().edit([&](dev::World& world) {
      condition = carriedCondition(world, world.account(app.player.AID), app.player.AID, no);
    });
    return condition;
  }
};

TEST_F(Events, ATrialAndAGateAreWonAndPaid) {
  play(readFile(places::plays() + "/gates.play").value());
  EXPECT_TRUE(agreesWithServer(client));
}

TEST_F(Events, GatesTellTheirWeekdaysAndOpenWhenTheCoolDownEnds) {
  interceptQueries(sandbox, "t@check", {Interception::Answer, 200, R"([
    {"no":1,"name":"甲","thum":"image/ui/trial/trial1","open":"06"},
    {"no":2,"name":"乙","thum":"image/ui/trial/trial2","open":"open","chanceNum":0,"waittime":120,
     "data":[{"difficulty":1,"lv":1,"no":5011}]},
    {"no":3,"name":"丙","thum":"image/ui/trial/trial3","open":"open","chanceNum":1,"waittime":3,
     "data":[{"difficulty":1,"lv":1,"no":5011}]}])"});
  play(R"(
    open mode_exgate
    expect "毎週 土日 に開放"
    open mode_trial
    expect "毎週 土 日 に開放"
    tap "甲"
    expect no "残り挑戦回数"
    tap "乙"
    expect no "クールダウン"
    tap trial/icon_1.png
    expect "本日の挑戦回数を使いきりました"
    tap general/close_button_red.png
    tap "丙"
    tap trial/icon_1.png
    expect "クールダウン中です"
    wait 180
    expect no "クールダウン：残り"
    tap trial/icon_1.png
    wait scene mode_battle_prepare)");
}

TEST_F(Events, TheCrusadeCarriesWoundsFromFightToFightUntilItIsRestarted) {
  const std::vector<int> party{10001, 10002, 10003, 10004, 10006};
  app.local.saveParty("crusade", {.heroes = party});
  play("open mode_crusade");
  setOutAgainst("61 290");
  win();
  ASSERT_TRUE(carried(party[0]));
  play("tap 117 220\nwait \"報酬獲得\"");
  EXPECT_TRUE(agreesWithServer(client));
  play("tap \"OK\"\nwait idle\ntap 48 290\nwait \"DEAD!\"\ntap stage_info/qe_startbutton.png\nwait idle");
  play("tap general/close_button_red.png");

  sandbox.server().edit([&](dev::World& world) {
    setCarriedCondition(world, world.account(app.player.AID), app.player.AID, party[2], {.hp = 7});
  });
  setOutAgainst("160 150");
  win();
  EXPECT_LT(carried(party[2])->hp, 50);

  play("tap \"再スタート\"\nexpect \"(あと 2 回可能)\"\ntap \"OK\"\nwait idle\nexpect no \"キャンセル\"");
  EXPECT_FALSE(carried(party[2]));
  interceptQueries(sandbox, "t@enemyData", {Interception::Answer, 200, "<html>"});
  play("tap 61 290\nwait \"通信エラーが発生しました\"");
  EXPECT_TRUE(agreesWithServer(client));
}

// Once the day's restarts are used up, the restart button asks nothing.
TEST_F(Events, ACrusadeWithNoRestartLeftOffersNone) {
  sandbox.server().edit([&](dev::World& world) {
    dev::todaysDocument(world, world.account(app.player.AID), "crusadeRestarts")["made"] = 2;
  });
  play("open mode_crusade\nwait idle\ntap \"再スタート\"\nwait idle\nexpect no \"やり直しますか\"");
}

/// The boxes on screen of the pictures of the tree under `node` whose paths end so.
void collectPictures(const Node& node, const std::string& ending, std::vector<Box>& found) {
  if (const auto* image = dynamic_cast<const Image*>(&node);
      image && image->picture && image->picture->name().ends_with(ending)) {
    found.push_back(image->contentBounds());
  }
  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const Node* child : group->children()) collectPictures(*child, ending, found);
  }
}

/// The fog begins past the right edge of the step's picture that lies at that point, which is the current one.
void expectFogPast(const App& app, Point step, const std::string& picture) {
  std::vector<Box> steps, fog;
  collectPictures(*app.stage.root, picture, steps);
  collectPictures(*app.stage.root, "map/blind.png", fog);
  const auto current = std::ranges::find_if(steps, [&](const Box& box) {
    return box.x <= step.x && step.x <= box.right() && box.y <= step.y && step.y <= box.bottom();
  });
  ASSERT_NE(current, steps.end());
  ASSERT_EQ(fog.size(), 1u);
  EXPECT_LE(current->right(), fog.front().x);
}

// The map opens on the step that the journey has reached, however far along: here the fifth chest, in the middle.
// The fog covers what lies beyond that step, and the step itself shows.
TEST_F(Events, TheCrusadeMapOpensOnTheStepReached) {
  play("open mode_crusade\nwait idle");
  expectFogPast(app, {61, 290}, "map/crusade_fort.png");
  sandbox.server().edit(
      [&](dev::World& world) { world.document(world.account(app.player.AID), "crusade")["step"] = 10; });
  play("open mode_crusade\nwait idle");
  expectFogPast(app, {160, 227}, "battle/chest70.png");
  play("tap 160 227\nwait \"報酬獲得\"");
}

}  // namespace
}  // namespace tulvex::tests
