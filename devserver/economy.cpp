/*
 * Moves gold, gems, coins, stamina, items, souls, heroes and experience into and out of an
 * Account, which is changed in place. Spending goes through one helper that checks the balance
 * before subtracting, and selling relies on it too, so an account that holds too little is refused
 * before anything is paid out. What depends on levels or prices is read from the world's masters.
 * Several grants return a small struct describing the change, and the to_json functions turn these
 * into fields of a reply.
 */
#include "devserver/economy.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/world.h"

namespace tulvex::dev {
namespace {

constexpr int kMaxSoulLevel = 5;
constexpr int kSoulPiecesPerLevel = 10;
constexpr int kInfoPerStarOfKnownHero = 7;
constexpr int kStaminaPerLevelUp = 20;

// A negative amount would pass the balance check and add to the balance, hence the first
// condition. Both arguments share one type, so a 64-bit balance is not compared with a narrower
// amount.
template <typename Amount>
void spend(Amount& held, Amount amount, Reply refusal) {
  require(amount >= 0);
  require(held >= amount, std::move(refusal));
  held -= amount;
}

}  // namespace

void spendGold(Account& account, int64_t amount, Reply refusal) { spend(account.gold, amount, std::move(refusal)); }

void spendGems(Account& account, int64_t amount, Reply refusal) { spend(account.gems, amount, std::move(refusal)); }

void spendStamina(Account& account, int amount, Reply refusal) { spend(account.stamina, amount, std::move(refusal)); }

void spendCoins(Account& account, const std::string& coin, int64_t amount, Reply refusal) {
  spend(account.coins[coin], amount, std::move(refusal));
}

void spendItem(Account& account, int no, int qty, Reply refusal) {
  spend(account.items[no], qty, std::move(refusal));
  // Keeps used-up items out of the map, along with the zero entry that operator[] makes when none
  // were held.
  if (account.items[no] == 0) account.items.erase(no);
}

int staminaMax(const World& world, const Account& account) {
  return world.masters().teamLevel(account.level).staminaMax;
}

int heroLevelCap(const World& world, const Account& account) {
  return world.masters().teamLevel(account.level).heroLevelCap;
}

void recoverStamina(const World& world, Account& account) {
  // A scripted clock may start earlier than the one that last ran on this state.
  account.staminaTime = std::min(account.staminaTime, world.now());
  // Whole steps only: after 725 seconds 2 points fall due, and staminaTime moves on by 720, so the
  // other 5 seconds still count.
  const int64_t steps = (world.now() - account.staminaTime) / kStaminaStepSeconds;
  // Level-ups can lift stamina above the maximum; without the floor of 0 the negative room would
  // take points away.
  const int64_t room = std::max(staminaMax(world, account) - account.stamina, 0);
  account.stamina += static_cast<int>(std::min(steps, room));
  // Moves on by all steps, even those that found no room, so time spent at the cap is not saved up
  // for later.
  account.staminaTime += steps * kStaminaStepSeconds;
}

void grantItem(Account& account, int no, int qty) {
  require(qty >= 0);
  if (qty > 0) account.items[no] += qty;
}

void sellItem(const World& world, Account& account, int no, int qty) {
  spendItem(account, no, qty);
  // The price is halved per piece before multiplying: 3 items priced 15 bring 21, not 22.
  account.gold += int64_t{world.masters().item(no).price / 2} * qty;
}

SoulChange grantSoulPieces(Account& account, int no, int pieces) {
  require(isDragonSoul(no) && pieces >= 0);
  Soul& soul = account.souls[no];
  const int before = soul.lv;
  soul.qty += pieces;
  // Reaching level n costs 10 * n pieces. A soul at level 0 with 35 pays 10 and 20, and stands at
  // level 2 with 5 left. At the top level further pieces simply pile up.
  while (soul.lv < kMaxSoulLevel && soul.qty >= kSoulPiecesPerLevel * (soul.lv + 1)) {
    soul.qty -= kSoulPiecesPerLevel * ++soul.lv;
  }
  return {no, before, soul.lv, soul.qty};
}

Hero& grantHero(const World& world, Account& account, int no) {
  const auto& known = world.masters().heroes();
  const int rank = known.contains(no) ? known.at(no).defstar : 1;
  return account.heroes.try_emplace(no, Hero{.no = no, .rank = rank}).first->second;
}

HeroPrize grantHeroAsInfo(const World& world, Account& account, int no) {
  const int info = no + kInfoItemOffset;
  const int toRecruit = world.masters().item(info).soul;
  // Decided before the grant below raises the count. Holding enough information to recruit makes a
  // hero known, even if it is not owned yet.
  const bool isNew = !account.heroes.contains(no) && account.itemCount(info) < toRecruit;
  const int qty = isNew ? toRecruit : kInfoPerStarOfKnownHero * world.masters().hero(no).defstar;
  grantItem(account, info, qty);
  return {no, info, qty, isNew};
}

std::optional<LevelUp> grantTeamExp(const World& world, Account& account, int exp) {
  const Masters& masters = world.masters();
  const int level = account.level;
  const int stamina = account.stamina;
  account.exp += exp;
  while (account.level < masters.maxTeamLevel() && account.exp >= masters.teamLevel(account.level).exp) {
    account.exp -= masters.teamLevel(account.level++).exp;
    account.stamina += kStaminaPerLevelUp;
  }
  const TeamLevel before = masters.teamLevel(level), after = masters.teamLevel(account.level);
  // Matters only at the top level, where the loop stops with experience left over; below it the
  // rest is already less than a full gauge.
  account.exp = std::min(account.exp, after.exp);
  if (account.level == level) return std::nullopt;
  return LevelUp{level,
                 account.level,
                 stamina,
                 account.stamina,
                 before.staminaMax,
                 after.staminaMax,
                 before.heroLevelCap,
                 after.heroLevelCap};
}

HeroGrowth grantHeroExp(const World& world, const Account& account, Hero& hero, int exp) {
  const Masters& masters = world.masters();
  const Hero before = hero;
  hero.exp += exp;
  while (hero.lv < heroLevelCap(world, account) && hero.exp >= masters.heroExp(hero.lv)) {
    hero.exp -= masters.heroExp(hero.lv++);
  }
  // A hero held back by the account's cap keeps a full gauge, so it rises with the next grant once
  // the cap does.
  hero.exp = std::min(hero.exp, masters.heroExp(hero.lv));
  return {before.lv, hero.lv, before.exp, hero.exp, masters.heroExp(before.lv), masters.heroExp(hero.lv), exp};
}

void to_json(Json& json, const SoulChange& change) {
  json = {{"no", change.no}, {"blv", change.blv}, {"alv", change.alv}, {"aqty", change.aqty}};
}

void to_json(Json& json, const HeroPrize& prize) {
  json = {{"no", prize.no}, {"sno", prize.sno}, {"qty", prize.qty}, {"new", prize.isNew ? 1 : 0}};
}

void to_json(Json& json, const LevelUp& rise) {
  json = {{"bLv", rise.bLv},
          {"aLv", rise.aLv},
          {"bStamina", rise.bStamina},
          {"aStamina", rise.aStamina},
          {"bStaminaMax", rise.bStaminaMax},
          {"aStaminaMax", rise.aStaminaMax},
          {"bUnitLv", rise.bUnitLv},
          {"aUnitLv", rise.aUnitLv}};
}

void to_json(Json& json, const HeroGrowth& growth) {
  json = {{"bLv", growth.bLv},   {"aLv", growth.aLv},   {"bexp", growth.bexp},    {"aexp", growth.aexp},
          {"bmax", growth.bmax}, {"amax", growth.amax}, {"getexp", growth.getexp}};
}

}  // namespace tulvex::dev
