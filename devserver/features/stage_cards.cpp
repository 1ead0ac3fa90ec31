// A campaign stage's card, and what can be done on it: buying a hard stage's plays back, and skipping.
#include <nlohmann/json.hpp>

#include "devserver/campaign.h"
#include "devserver/economy.h"

namespace tulvex::dev {
namespace {

constexpr int kStarsToSkip = 3;
constexpr int kMostSkips = 30;
constexpr int kDropChance = 60;

const StageMaster& askedStage(Call& call) { return call.masters().stage(call.query.number("cid")); }

Reply card(Call& call) { return stageCard(call.world, call.player(), askedStage(call)); }

int buyBackPrice(Call& call, const StageMaster& stage) {
  // 20 gems when none has been bought back, then 40, then 60.
  return 20 * (1 + playsBoughtBack(call.world, call.player(), stage));
}

Reply buyBackTerms(Call& call) {
  const StageMaster& stage = askedStage(call);
  return Json{{"useGem", buyBackPrice(call, stage)}, {"lastRtChance", buyBacksLeft(call.world, call.player(), stage)}};
}

Reply buyBack(Call& call) {
  Account& player = call.player();
  const StageMaster& stage = askedStage(call);
  require(stage.type == kHardStage);
  // With plays left this is a resent request, or one that would buy nothing.
  if (playsLeft(call.world, player, stage) <= 0) {
    require(buyBacksLeft(call.world, player, stage) > 0, "short");
    // The price depends on the plays bought back so far, so it is worked out before
    // `restorePlays`.
    spendGems(player, buyBackPrice(call, stage));
    restorePlays(call.world, player, stage);
  }
  return Json{{"gem", player.gems}};
}

/// As in a battle, the first item always drops.
Json skipOnce(Call& call, const StageMaster& stage, std::map<int, int>& soulPieces) {
  Json drops = Json::object();
  for (size_t i = 0; i < stage.drops.size(); ++i) {
    // The first item skips the draw; each later one is drawn on its own.
    if (i > 0 && !call.world.chance(kDropChance)) continue;
    const int no = stage.drops[i];
    grantItem(call.player(), no, 1);
    // An item that the stage lists twice can drop twice, and is then sent once with a count of 2.
    drops[std::to_string(no)] = drops.value(std::to_string(no), 0) + 1;
    // The caller's map gathers the pieces over all runs, so that they are granted together at the
    // end.
    if (isDragonSoul(no)) ++soulPieces[no];
  }
  // Gold is paid here, run by run. The experience is just reported, because `skip` grants it in
  // one sum.
  call.player().gold += stage.gold;
  return {{"exp", stage.exp}, {"gold", stage.gold}, {"drop", drops}};
}

Reply skip(Call& call) {
  Account& player = call.player();
  const StageMaster& stage = askedStage(call);
  const int times = call.query.count("ctime");
  // All conditions are checked before the first thing is spent, so a refusal here costs the player
  // nothing.
  require(stageOpen(call.world, player, stage.no) && player.cleared(stage.no) && !stage.waves.empty());
  require(player.stars.at(stage.no) >= kStarsToSkip && times <= kMostSkips);
  // A single run is open to everyone who got this far; several at once need an allowance above 1.
  require(times == 1 || skipAllowance(player) > 1);
  // Hard stages have a limited number of plays: with 3 left, a request for 4 is refused whole, not
  // cut down to 3.
  require(stage.type != kHardStage || times <= playsLeft(call.world, player, stage));
  spendItem(player, kSkipTicket, times);
  // Ten runs of a stage that takes 6 stamina cost 60, besides the ten tickets.
  spendStamina(player, times * stage.stamina);
  countPlays(call.world, player, stage, times);

  Json reply;
  std::map<int, int> soulPieces;
  for (int i = 0; i < times; ++i) reply["list"].push_back(skipOnce(call, stage, soulPieces));
  // One entry for each kind of soul, whatever the number of runs it dropped in. Without such drops
  // the reply has no `DSoul`.
  for (const auto& [no, pieces] : soulPieces) reply["DSoul"].push_back(grantSoulPieces(player, no, pieces));
  // One grant for all runs, so the reply holds at most one `levelup`, which covers the whole rise.
  if (const auto rise = grantTeamExp(call.world, player, times * stage.exp)) reply["levelup"] = *rise;
  if (merchantArrives(call.world, player)) reply["rareShop"] = 1;
  return reply;
}

}  // namespace

void addStageCards(Registry& registry) {
  registry.on("new_campaign.php", "t@prepare", card);
  registry.on("vipchance.php", "t@elite&p@check", buyBackTerms);
  registry.on("vipchance.php", "t@elite&p@buy", buyBack);
  registry.on("campaign_raid.php", "", skip);
}

}  // namespace tulvex::dev
