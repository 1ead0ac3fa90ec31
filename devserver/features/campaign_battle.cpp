// The campaign's battles. Stamina is checked at the start and paid with the win, so a lost fight costs nothing.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/hero_stats.h"

namespace tulvex::dev {
namespace {

constexpr int kFirstScriptedRules = 95;
constexpr int kWantedStage = 50, kSubQuest = 6;
constexpr int kPiecesOfASoul = 10;

Reply start(Call& call) {
  const StageMaster& stage = call.masters().stage(call.query.number("cid"));
  require(stageOpen(call.world, call.player(), stage.no) && playsLeft(call.world, call.player(), stage) > 0);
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

/// What a stage gives only once: a hero, a dragon soul, the way to a wanted enemy.
void addFirstClear(Call& call, const StageMaster& stage, Json& reply) {
  Account& player = call.player();
  const Json& row = call.masters().row("campaignMasters", stage.no);
  if (const int no = row.value("joins", 0); no && !player.heroes.contains(no)) {
    const Hero& hero = grantHero(call.world, player, no);
    reply["Hero"] = Json::array(
        {{{"no", no}, {"rank", hero.rank}, {"color", hero.color}, {"power", heroPower(call.masters(), hero)}}});
  }
  if (const int soul = row.value("soul", 0)) {
    if (std::ranges::none_of(player.souls, [](const auto& held) { return held.second.lv > 0; }))
      reply["firstDSoul"] = 1;
    reply["DSoul"].push_back(grantSoulPieces(player, soul, kPiecesOfASoul));
  }
  for (const Json& other : call.masters().rows("campaignMasters")) {
    if (other.value("after", 0) == stage.no && call.masters().stage(other.at("no")).type == kWantedStage) {
      reply["newQuest"].push_back({{"type", kSubQuest}, {"no", other.at("no")}});
    }
  }
}

Reply clear(Call& call) {
  const StageMaster& stage = call.masters().stage(call.query.number("cid"));
  return settleOnce(call, "campaign", stage.no, [&] {
    const bool first = !call.player().cleared(stage.no);
    markCleared(call.player(), stage, call.query.number("clear"));
    countPlays(call.world, call.player(), stage, 1);
    Json reply = stageRewards(call, stage);
    if (first) addFirstClear(call, stage, reply);
    if (!first && merchantArrives(call.world, call.player())) reply["rareShop"] = 1;
    return reply;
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
