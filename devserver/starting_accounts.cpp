/*
 * Fills an account with one of three sets of starting data. The newcomer's is the smallest; the
 * veteran's runs it first, then overwrites and adds to it. A computer player is built from its
 * index, which fixes name, level and vip, while its heroes are drawn at random from the world. The
 * results are written straight into the account that is passed in.
 */
#include "devserver/starting_accounts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/economy.h"
#include "devserver/hero_stats.h"
#include "devserver/world.h"

namespace tulvex::dev {
namespace {

constexpr std::array<const char*, kComputerPlayers> kComputerNames{
    "アカツキ", "しろがね", "ミコト", "竜胆",   "カザミ", "ほむら", "ユキノ", "黒猫団長", "ソラ",     "まつり",
    "レンゲ",   "風来坊",   "ツバキ", "こはく", "ナギ",   "月見草", "ハヤテ", "すずらん", "コタロウ", "ひよこ"};
constexpr size_t kPartySize = 5;
constexpr size_t kGrandArenaTeams = 3;

constexpr int kVeteranLevel = 60;
constexpr int kVeteranHeroLevel = 50;
constexpr int kVeteranGrade = 4;
constexpr int kVeteranRank = 3;
constexpr int kVeteranVip = 10;
/// The one hero whose information is enough for the evolution quest of its rank.
constexpr int kVeteranEvolvingHero = 10002;
constexpr int kInfoToEvolveVeteranRank = 100;

void fillStamina(World& world, Account& account) {
  account.stamina = staminaMax(world, account);
  account.staminaTime = world.now();
}

/// The veteran holds nothing that must be crafted, so that recipes can be followed down to their materials.
int veteranStock(const ItemMaster& item) {
  switch (item.type) {
    case ItemType::Equipment: return item.recipe.empty() ? 60 : 0;
    case ItemType::Material: return 60;
    case ItemType::Potion: return 50;
    case ItemType::SkipTicket: return 100;
    case ItemType::Improvement: return 40;
    case ItemType::HeroInfo: return 20;
    case ItemType::ForSale: return 3;
    case ItemType::SoulShard: return 0;
  }
  // Reached by a type without an enumerator, such as the 0 of a default `ItemMaster`.
  return 0;
}

}  // namespace

void startAsNewcomer(World& world, Account& account) {
  account.gold = 3000;
  account.gems = 100;
  fillStamina(world, account);
  for (const int no : {kOwnHero, kFirstCompanion}) grantHero(world, account, no);
  account.parties["campaign"].heroes = {kOwnHero, kFirstCompanion};
}

void startAsVeteran(World& world, Account& account) {
  const Masters& masters = world.masters();
  startAsNewcomer(world, account);
  account.kind = AccountKind::Veteran;
  account.name = "ベテラン";
  account.avatar = kOwnHero;
  account.level = kVeteranLevel;
  account.vip = kVeteranVip;
  account.gold = 5'000'000;
  account.gems = 50'000;
  for (const char* coin : {"arenaCoin", "guildCoin", "crusadeCoin", "grandCoin"}) account.coins[coin] = 20'000;
  // The newcomer's fill ran before level and vip were set, so it is repeated with them in place.
  fillStamina(world, account);

  for (const int no : masters.playableHeroes()) {
    // `hero` refers to the stored element, so the halving below changes the account itself.
    Hero& hero = account.heroes[no] = unownedFighter(no, kVeteranHeroLevel, kVeteranGrade, kVeteranRank);
    // Half, rounded up: 5 becomes 3, and 1 stays 1.
    for (int& level : hero.skills) level = (level + 1) / 2;
  }
  for (const auto& [no, item] : masters.items()) {
    grantItem(account, no, veteranStock(item));
    // Levels run from 1 to 5; a number ending in 3 or 8 gives level 4.
    if (isDragonSoul(no)) account.souls[no] = {.lv = 1 + no % 5, .qty = 3};
  }
  // Assigned after the stock loop, so this is the final amount whatever the loop granted.
  account.items[kVeteranEvolvingHero + kInfoItemOffset] = kInfoToEvolveVeteranRank;
  for (const auto& [no, stage] : masters.stages()) account.stars[no] = 3;
  for (const Json& story : masters.rows("advTextMasters")) account.stories.insert(story.at("no").get<int>());
}

void startAsComputer(World& world, Account& account, int index) {
  account.kind = AccountKind::Computer;
  // An index outside 0 to 19 makes at() throw.
  account.name = kComputerNames.at(index);
  // From 64 at index 0 down to 7 at index 19.
  account.level = 64 - 3 * index;
  account.vip = index % 4 == 0 ? 3 : 0;

  std::vector<int> roster = world.masters().playableHeroes();
  std::erase(roster, kOwnHero);
  for (size_t i = 0; i < kPartySize * kGrandArenaTeams && !roster.empty(); ++i) {
    const int no = world.pick(roster);
    // Taken out once drawn, so no hero serves twice across the three teams.
    std::erase(roster, no);
    // At account level 7 a draw of 3 would give 0, hence the floor of 1.
    const int level = std::max(account.level - 4 - world.random(0, 3), 1);
    // Level 60 gives grade 5 and rank 4; level 13 gives 1 and 1.
    account.heroes[no] = unownedFighter(no, level, 1 + level / 14, 1 + level / 20);
    // Picks 0 to 4 form "garena1", 5 to 9 "garena2" and 10 to 14 "garena3".
    account.parties["garena" + std::to_string(1 + i / kPartySize)].heroes.push_back(no);
    if (i == 0) account.avatar = no;
  }
  // A copy, since the loop writes to `parties` while reading from it.
  const Party best = account.parties["garena1"];
  for (const char* kind : {"campaign", "arena", "arenaDefense", "guildDefense"}) account.parties[kind] = best;
}

}  // namespace tulvex::dev
