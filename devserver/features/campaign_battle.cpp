// The campaign's battles. Stamina is checked at the start and paid with the win, so a lost fight costs nothing.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/economy.h"

namespace tulvex::dev {
namespace {

constexpr int kFirstScriptedRules = 95;

Reply start(Call& call) {
  const StageMaster& stage = call.masters().stage(call.query.number("cid"));
  require(call.player().stamina >= stage.stamina, "stamina");
  Json reply = stageStart(call, "campaign", stage);
  const bool known = call.player().cleared(stage.no);
  // A stage teaches or tells its story only the first time.
  if (known && stage.rules >= kFirstScriptedRules) reply["rules"] = 0;
  reply["replayOK"] = known ? 1 : 0;
  reply["autoOK"] = reply["rules"] < kFirstScriptedRules ? 1 : 0;
  return reply;
}

void markCleared(Account& player, const StageMaster& stage, int grade) {
  spendStamina(player, std::min(stage.stamina, player.stamina));
  player.stars[stage.no] = std::max(player.stars[stage.no], std::clamp(grade, 1, 3));
}

Reply clear(Call& call) {
  const StageMaster& stage = call.masters().stage(call.query.number("cid"));
  return settleOnce(call, "campaign", stage.no, [&] {
    markCleared(call.player(), stage, call.query.number("clear"));
    return stageRewards(call, stage);
  });
}

/// The client reads nothing of this reply, so a story's defeat grants nothing but the way on.
Reply storyDefeat(Call& call) {
  const StageMaster& stage = call.masters().stage(call.query.number("cid"));
  require(stage.rules == 99 || stage.rules == 100);
  return settleOnce(call, "campaign", stage.no, [&] {
    markCleared(call.player(), stage, 3);
    return Json::object();
  });
}

}  // namespace

void addCampaignBattle(Registry& registry) {
  registry.on("campaign_main.php", "t@start", start);
  registry.on("campaign_main.php", "t@clear", clear);
  registry.on("campaign_main.php", "t@loseEV", storyDefeat);
}

}  // namespace tulvex::dev
