#pragma once

#include "app/server.h"

namespace tulvex::api {

/// The VIP level that would allow more of something, and the server's words about it.
struct VipOffer {
  int vip = 0;
  std::string viptxt;
};

/// What is left of today's gold exchanges.
struct GoldTerms {
  int chance = 0, chanceMax = 0;  ///< Made and allowed today.
  std::optional<int> useGem;      ///< The price of the next one; absent when none is left.
  int64_t getGold = 0;
  int useLast = 0;  ///< How many the row exchange would make.
  int64_t multiGold = 0;
};

struct GoldCheck {
  std::optional<std::string> lockedUntilLevel;
  GoldTerms terms;
};

struct GoldResult {
  int onceGem = 0;
  int64_t gold = 0;
  double per = 1;  ///< The lucky multiplier.
};

struct GoldExchange {
  std::optional<VipOffer> offer;  ///< With it, nothing was exchanged.
  std::vector<GoldResult> result;
  int64_t afterGem = 0;
  GoldTerms terms;
};

/// Refusal: "noData".
void goldCheck(Server& server, Done<GoldCheck> done);
/// Refusals: "chanceOver", "gem short", "noData".
void goldExchange(Server& server, bool wholeRow, Done<GoldExchange> done);

struct StaminaTerms {
  int useGem = 0;
  int staminaChance = 0, lastStChance = 0;  ///< Recoveries made and left today.
  std::optional<VipOffer> offer;
};

struct StaminaRecovery {
  int nowStamina = 0;
  int64_t gem = 0;
};

void staminaCheck(Server& server, Then<StaminaTerms> then);
void staminaBuy(Server& server, Done<StaminaRecovery> done);

}  // namespace tulvex::api
