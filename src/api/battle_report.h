#pragma once

#include <map>

#include "api/status.h"
#include "app/local_tables.h"
#include "app/master_rows.h"
#include "app/rewards.h"
#include "app/server.h"

namespace tulvex::api {

/// What a battle's experience did to one hero.
struct HeroGrowth {
  int bLv = 0, aLv = 0;
  int bexp = 0, aexp = 0;
  int bmax = 0, amax = 0;
  int getexp = 0;
  bool atCap = false;
  bool bonus = false;
  std::optional<int> power;
};

/// Reads a reply's `herolv`, which is keyed by the heroes' numbers.
std::map<int, HeroGrowth> readHeroGrowths(const Json& herolv);
/// Writes the new levels, experience and power into the rows of the heroes that are owned.
void storeGrowth(LocalTables& local, const std::map<int, HeroGrowth>& herolv);

/// A hero's rise in rank.
struct HeroRankUp {
  int hero = 0, rank = 0, color = 0;
  int useInfo = 0;
  int bpower = 0;
  std::optional<int> apower;
  std::vector<std::pair<std::string, double>> params;  ///< Stat keys and their gains.
};

HeroRankUp readHeroRankUp(const Json& record);

/// A new best place in the arena.
struct BestRecord {
  int brank = 0, arank = 0, up = 0, getGem = 0;
};

/// The answer to a won battle.
struct ClearReply {
  Reward reward;  ///< Without the drops, which the battle has counted itself.
  std::optional<LevelUp> levelup;
  std::optional<BestRecord> mybest;
  std::optional<int> next;  ///< The grand arena's next fight.
  bool firstDSoul = false;
  std::map<int, HeroGrowth> herolv;
  std::optional<HeroRankUp> heroRankUp;
  std::vector<int> heroQuest;  ///< Stages that have opened.
  std::vector<int> subQuests;
  std::optional<int> lv, campexp;
  bool rareShop = false;
};

ClearReply readClearReply(const Json& reply);

/// "t@clear" with the kills and drops by number.
Query clearQuery(const Server& server, int64_t cid, const std::map<int, int>& kills, const std::map<int, int>& drops,
                 int grade);
/// "t@clear" without bookkeeping, as the crusade and the guild's defence report a defeat.
Query emptyClearQuery(const Server& server, int64_t cid);

}  // namespace tulvex::api
