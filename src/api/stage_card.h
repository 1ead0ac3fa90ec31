#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/status.h"
#include "app/posts/prepare_post.h"
#include "app/rewards.h"
#include "app/server.h"

namespace tulvex::api {

/// A fighter as a thumbnail shows it.
struct Fighter {
  int no = 0;
  int lv = 1, rank = 1, color = 1;
};
Fighter readFighter(const Json& record);

/// Something that a stage may drop: an item, or any dragon soul of one element.
struct StageDrop {
  int no = 0;  ///< 0 for one that cannot be shown.
  int element = 0;
  std::optional<int> soulRank;
};

/// The VIP level from which something opens, and the server's words about it.
struct VipHint {
  std::optional<int> level;
  std::optional<std::string> text;
};

/// All that is told of a stage before it is played.
struct StageCard {
  int stageno = 0;
  std::string name, info;
  int type = 0;
  int star = 0;
  int level = 0;
  int stamina = 0;
  std::vector<Fighter> enemy;
  std::vector<StageDrop> drop;
  std::vector<int> heroNG;

  int chance = 0;      ///< A hard stage's plays left today.
  int eliteReset = 0;  ///< How often they can still be bought back.
  VipHint moreResets;

  int raidcnt = 0;  ///< Skip tickets owned.
  int raid = 0;     ///< How many skips the player may make at once.
  VipHint dailyTickets, manySkips;

  bool isCompact() const { return type == -1; }
  bool isHard() const { return type == 1; }
  bool isPlayedOut() const { return isHard() && chance <= 0; }
};

/// For every kind but the guild's defence.
void stageCard(Server& server, const PreparePost& which, Then<StageCard> then);
/// Refusals: "no start", "finish", "no data", "dead".
void guildDefenseCard(Server& server, int target, Done<StageCard> done);

/// What it takes to buy a hard stage's plays back.
struct BuyBackTerms {
  int useGem = 0;
  int lastRtChance = 0;
};
void buyBackTerms(Server& server, int stage, Done<BuyBackTerms> done);
/// Answers the diamonds that are left. Refusal: "short".
void buyPlaysBack(Server& server, int stage, Done<int64_t> done);

/// What one skipped play has earned.
struct SkipResult {
  int exp = 0;
  int64_t gold = 0;
  std::vector<ItemRow> drop;
};

/// What a run of skips has earned.
struct SkipReply {
  std::vector<SkipResult> list;
  std::vector<SoulChange> DSoul;
  std::optional<LevelUp> levelup;
  bool rareShop = false;
};
void skipStage(Server& server, int stage, int times, Then<SkipReply> then, std::function<void()> onFailure = {});

}  // namespace tulvex::api
