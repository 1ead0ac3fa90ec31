#pragma once

#include "app/server.h"

namespace tulvex::api {

/// What the header shows.
struct MainStatus {
  int64_t money = 0;
  int64_t gem = 0;
  int stamina = 0;
  int staminaMax = 0;
  int64_t staminaTime = 0;
};

/// The stamina after a step has fallen due.
struct StaminaStep {
  int stamina = 0;
  int64_t staminaTime = 0;
  bool recovered = false;
};

/// A rise of the team level: each figure before and after.
struct LevelUp {
  int bLv = 0, aLv = 0;
  int bStamina = 0, aStamina = 0;
  int bStaminaMax = 0, aStaminaMax = 0;
  int bUnitLv = 0, aUnitLv = 0;
};

/// Reads a reply's `levelup`; nothing when it tells of none.
std::optional<LevelUp> readLevelUp(const Json& levelup);

void mainStatus(Server& server, Then<MainStatus> then);
/// The same, asked once and told of every outcome.
void askMainStatus(Server& server, Done<MainStatus> done);
void staminaStep(Server& server, int64_t now, Done<StaminaStep> done);
/// Whether the mission list at `endpoint` has a reward waiting.
void rewardWaiting(Server& server, const std::string& endpoint, Done<bool> done);

}  // namespace tulvex::api
