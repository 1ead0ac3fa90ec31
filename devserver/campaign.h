// The campaign's rules that more than one endpoint needs. features/campaign.cpp answers the map's commands; the stage
// card's "t@prepare", its buy-back and the skips belong with the stage card.
#pragma once

#include "devserver/registry.h"

namespace tulvex::dev {

inline constexpr int kHardStage = 1;
inline constexpr int kHardPlaysPerDay = 3;
/// Stages from this number on belong to the trials and gates, and are on no map.
inline constexpr int kFirstEventStage = 5000;

/// A stage opens when the one in its `after` column is cleared.
bool stageOpen(const World& world, const Account& player, int stage);

/// Of today; any stage but a hard one always has them all.
int playsLeft(World& world, const Account& player, const StageMaster& stage);
void countPlays(World& world, const Account& player, const StageMaster& stage, int plays);
/// Uses up one of today's buy-backs of that stage.
void restorePlays(World& world, const Account& player, const StageMaster& stage);
int playsBoughtBack(World& world, const Account& player, const StageMaster& stage);
int buyBacksLeft(World& world, const Account& player, const StageMaster& stage);

/// 1 for a player who may skip one play at a time, 10 for one who may skip many.
int skipAllowance(const Account& player);

/// The card of any stage, which a single-stage map point is answered with too.
Json stageCard(World& world, const Account& player, const StageMaster& stage);

/// Counts towards one of today's daily missions: "gachaCnt", "goldCnt", "trialCnt", "timeriftCnt", "arenaCnt",
/// "crusadeCnt", "campClear", "eliteClear", "skillCnt", "improveCnt" or "mercenaryCnt".
void noteDaily(World& world, const Account& player, const std::string& key, int times = 1);
/// A feature's document for the player that starts empty each game day.
Json& todaysDocument(World& world, const Account& player, const std::string& name);

/// When the travelling merchant leaves; in the past while he is away.
int64_t merchantLeaves(World& world, const Account& player);
void summonMerchant(World& world, const Account& player);
/// Rolls for his arrival after a win or a skip. True when he has just come.
bool merchantArrives(World& world, const Account& player);

}  // namespace tulvex::dev
