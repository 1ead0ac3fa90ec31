// Where a hero's information drops, and the quests that turn it into a rank. The client treats a quest as a campaign
// stage, so its numbers take over the campaign's commands.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/features/hero_growth.h"
#include "devserver/hero_stats.h"

namespace tulvex::dev {
namespace {

// The length of this table also sets the highest rank that can still evolve and the number of
// quests registered below.
constexpr std::array kInfoToEvolve{20, 50, 100, 150};  // from rank 1 on
constexpr int kFirstQuest = 9001;
constexpr int kHeroLevelsPerRank = 10;

// A hero of rank 3 fights quest 9003. The number tells the rank but not the hero.
int questOf(const Hero& hero) { return kFirstQuest + hero.rank - 1; }
int infoNeeded(const Hero& hero) { return kInfoToEvolve.at(hero.rank - 1); }

Reply sources(Call& call) {
  const int info = call.query.number("hid") + kInfoItemOffset;
  Json places = Json::array();
  for (const auto& [no, stage] : call.masters().stages()) {
    if (no < kFirstEventStage && std::ranges::count(stage.drops, info) > 0)
      places.push_back({{"chapter", stage.chapter}, {"stage", no}});
  }
  // The client gets the list as JSON text inside the JSON reply, hence the dump.
  return Json{{"campaign", places.dump()}};
}

Reply check(Call& call) {
  const Hero& hero = call.player().heroes.at(call.query.number("hid"));
  // Has to come before infoNeeded, whose table has no entry for a hero past rank 4 and would
  // throw. The other two checks rely on it.
  require(hero.rank <= std::ssize(kInfoToEvolve), Json{{"txt", "これ以上進化できません"}});
  require(call.player().itemCount(hero.no + kInfoItemOffset) >= infoNeeded(hero), Json{{"txt", "情報が足りません"}});
  const int level = kHeroLevelsPerRank * hero.rank;
  require(hero.lv >= level, Json{{"txt", "仲間のレベルが" + std::to_string(level) + "になると挑戦できます"}});
  // Later commands carry only the quest's number, which heroes of the same rank share, so the hero
  // is remembered here for candidate.
  call.document("evolution")["hero"] = hero.no;
  return Json{{"no", questOf(hero)}};
}

/// The hero whose quest was last opened. Refuses any stage but that quest.
Hero& candidate(Call& call) {
  Hero& hero = call.player().heroes.at(call.document("evolution").value("hero", 0));
  require(call.query.number("cid") == questOf(hero));
  return hero;
}

Reply card(Call& call) { return stageCard(call.world, call.player(), call.masters().stage(questOf(candidate(call)))); }

Reply start(Call& call) {
  // The quest runs under the kind "campaign", the same one that clear settles it with.
  const StageMaster& stage = call.masters().stage(questOf(candidate(call)));
  require(call.player().stamina >= stage.stamina, "stamina");
  Json reply = stageStart(call, "campaign", stage);
  reply.update({{"replayOK", 0}, {"autoOK", 1}});
  return reply;
}

Json evolve(Call& call, Hero& hero) {
  // The copy keeps the old rank for the comparison in the reply. After the rise, infoNeeded(hero)
  // would give the next rank's price, and at rank 5 it would throw.
  const Hero before = hero;
  // Must be paid before the rank rises, for the same reason.
  spendItem(call.player(), hero.no + kInfoItemOffset, infoNeeded(hero));
  ++hero.rank;
  // Closes the quest, so another evolution has to pass check again.
  call.document("evolution").erase("hero");
  return {{"hero", hero.no},
          {"rank", hero.rank},
          {"color", hero.color},
          {"useInfo", infoNeeded(before)},
          {"bpower", heroPower(call.masters(), before)},
          {"apower", heroPower(call.masters(), hero)},
          {"params", statGains(call.masters(), before, hero)}};
}

Reply clear(Call& call) {
  const StageMaster& stage = call.masters().stage(call.query.number("cid"));
  return settleOnce(call, "campaign", stage.no, [&] {
    // Stamina may have dropped since the start, and the win still counts, so no more is taken than
    // is there.
    spendStamina(call.player(), std::min(stage.stamina, call.player().stamina));
    Json reply = stageRewards(call, stage);
    // candidate compares the quest with the hero's rank, so it has to run before evolve raises
    // that rank.
    reply["heroRankUp"] = evolve(call, candidate(call));
    return reply;
  });
}

}  // namespace

void addEvolution(Registry& registry) {
  registry.on("evolution.php", "t@info", sources);
  registry.on("evolution.php", "t@check", check);
  for (size_t i = 0; i < kInfoToEvolve.size(); ++i) {
    // Binds the handlers to quests 9001 to 9004 alone, leaving other stages of these endpoints to
    // their own handlers.
    const std::string quest = "&cid@" + std::to_string(kFirstQuest + i);
    registry.on("new_campaign.php", "t@prepare" + quest, card);
    registry.on("campaign_main.php", "t@start" + quest, start);
    registry.on("campaign_main.php", "t@clear" + quest, clear);
  }
}

}  // namespace tulvex::dev
