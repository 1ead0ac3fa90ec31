#pragma once

#include <optional>
#include <string>

#include "devserver/account.h"
#include "devserver/json.h"
#include "devserver/reply.h"

namespace tulvex::dev {

class World;

inline constexpr int kStaminaStepSeconds = 360;

// Spending refuses the request with `refusal` when the account holds too little.
void spendGold(Account& account, int64_t amount, Reply refusal = "error");
void spendGems(Account& account, int64_t amount, Reply refusal = "error");
void spendStamina(Account& account, int amount, Reply refusal = "error");
void spendCoins(Account& account, const std::string& coin, int64_t amount, Reply refusal = "error");
void spendItem(Account& account, int no, int qty, Reply refusal = "error");

int staminaMax(const World& world, const Account& account);
int heroLevelCap(const World& world, const Account& account);
/// Adds a point for each step that has fallen due, up to the cap. `World` does so whenever it hands out an account.
void recoverStamina(const World& world, Account& account);

void grantItem(Account& account, int no, int qty);
/// Pays half the price of each.
void sellItem(const World& world, Account& account, int no, int qty);

/// What collecting pieces did to a dragon soul; as JSON, an entry of a reply's `DSoul`.
struct SoulChange {
  int no, blv, alv, aqty;
};
SoulChange grantSoulPieces(Account& account, int no, int pieces);

/// Adds the hero at level 1 and its starting rank, unless it is owned already.
Hero& grantHero(const World& world, Account& account, int no);

/// A hero won as information items; as JSON, an entry of a reply's `Hero`.
struct HeroPrize {
  int no, sno, qty;
  bool isNew;
};
/// Grants enough information to recruit a hero that is new to the player, and a smaller share of a known one.
HeroPrize grantHeroAsInfo(const World& world, Account& account, int no);

/// A rise of the team level; as JSON, a reply's `levelup`.
struct LevelUp {
  int bLv, aLv, bStamina, aStamina, bStaminaMax, aStaminaMax, bUnitLv, aUnitLv;
};
std::optional<LevelUp> grantTeamExp(const World& world, Account& account, int exp);

/// What experience did to a hero; as JSON, an entry of a reply's `herolv`.
struct HeroGrowth {
  int bLv, aLv, bexp, aexp, bmax, amax, getexp;
};
/// At the account's level cap the hero's experience stops at a full gauge.
HeroGrowth grantHeroExp(const World& world, const Account& account, Hero& hero, int exp);

void to_json(Json& json, const SoulChange& change);
void to_json(Json& json, const HeroPrize& prize);
void to_json(Json& json, const LevelUp& rise);
void to_json(Json& json, const HeroGrowth& growth);

}  // namespace tulvex::dev
