/*
 * Works out a fighter's stats from the master tables and the hero's level, rank, grade, skills and
 * equipment, and puts them into the replies. `heroStats` is the core: it sums the raw stats, then
 * turns attributes into other stats, once with and once without the worn equipment. `heroPower`
 * weighs that result into one figure, which `heroRecord` and `partyPower` use. `heroParams` adds
 * what a battle needs, such as skill numbers and action cycles. Nothing is cached, so each call
 * computes the stats anew.
 */
#include "devserver/hero_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "devserver/text.h"

namespace tulvex::dev {
namespace {

constexpr std::array kAttributes{"STR", "AGI", "INT"};
constexpr int kBattleSkills = 3;
constexpr int kSkillLevelsApart = 20;  // skill 2 trails the hero's level by this much, skill 3 by twice as much
// The grade from which skills 1, 2 and 3 are open to a fighter that nobody owns.
constexpr std::array kSkillGrades{1, 2, 4};
// A quarter more growth for each rank after the first: rank 3 grows 1.5 times as fast as rank 1.
constexpr double kGrowthPerStar = 0.25;
constexpr double kAttributesPerGrade = 2;
constexpr int kPowerPerSkillLevel = 4;

/// What a point of an attribute adds to another stat.
struct Yield {
  const char* attribute;
  const char* stat;
  double amount;
};
// No row yields an attribute, so the order of the rows doesn't matter. `def` draws on two: STR 100
// and AGI 50 give 14 + 3.5.
constexpr std::array kYields{Yield{"STR", "maxhp", 18}, Yield{"STR", "def", 0.14},        Yield{"AGI", "atk", 0.4},
                             Yield{"AGI", "def", 0.07}, Yield{"AGI", "atkCritical", 0.2}, Yield{"INT", "matk", 2.4},
                             Yield{"INT", "mr", 0.14}};

/// Every stat that is sent, with its weight in the hero's power.
constexpr std::pair<const char*, double> kPowerWeights[]{{"STR", 0},          {"AGI", 0.5},
                                                         {"INT", 0},          {"maxhp", 0.08},
                                                         {"atk", 1},          {"matk", 0.5},
                                                         {"def", 2},          {"mr", 2},
                                                         {"eva", 2},          {"ac", 1},
                                                         {"atkCritical", 1},  {"magicCritical", 1},
                                                         {"hpRecover", 0.1},  {"energyRecover", 0.3},
                                                         {"hpAbsorption", 2}, {"passAtk", 2},
                                                         {"passMatk", 2},     {"hit", 1},
                                                         {"range", 0}};

void add(Stats& sum, const Stats& more) {
  for (const auto& [key, amount] : more) sum[key] += amount;
}

/// Adds what the attributes yield, and rounds every stat down.
Stats withYields(Stats stats, const std::string& mainAttribute) {
  for (const Yield& yield : kYields) stats[yield.stat] += stats[yield.attribute] * yield.amount;
  // The main attribute also counts in full: a hero whose main is AGI gets 40 + 100 `atk` from 100
  // AGI.
  stats["atk"] += stats[mainAttribute];
  // Goes through the list of sent stats, not the map, so a stat that nothing has set gets an entry
  // of 0. `heroPower` relies on this when it reads them with `at`. Rounding comes after all
  // yields, so fractions from several attributes add up first.
  for (const auto& [key, weight] : kPowerWeights) stats[key] = std::floor(stats[key]);
  return stats;
}

/// A promotion uses up the six pieces, and the hero keeps what they gave.
Stats absorbedEquipment(const Masters& masters, const Hero& hero) {
  Stats stats;
  // Stops below the current grade, whose pieces are still in the slots: a hero of grade 3 has
  // absorbed grades 1 and 2. The pieces count with their base stats, without improvement levels.
  for (int grade = 1; grade < hero.color && masters.hasGrade(hero.no, grade); ++grade) {
    for (const int item : masters.slotItems(hero.no, grade)) add(stats, masters.item(item).stats);
  }
  return stats;
}

Stats wornEquipment(const Masters& masters, const Hero& hero) {
  Stats stats;
  for (const Slot& slot : hero.slots) {
    if (slot.no == 0) continue;
    const ItemMaster& item = masters.item(slot.no);
    // Improvement raises just the stats that the piece has: a piece of colour 3 at level 2 adds 6
    // to each of them.
    for (const auto& [key, amount] : item.stats) stats[key] += amount + slot.lv * improvementBonus(item.color);
  }
  return stats;
}

Json toJson(const Stats& stats) {
  Json json = Json::object();
  for (const auto& [key, amount] : stats) json[key] = static_cast<int64_t>(amount);
  return json;
}

/// A skill's numbers at an effect level: each is its base plus its growth for every level after the first.
Json skillPowers(const Json& skills, int skill, int level) {
  // Both columns hold numbers parted by slashes. Base "100/5" with growth "10/0" gives 130 and 5
  // at level 4. A growth list shorter than its base list makes `at` throw.
  const auto bases = split(skills.value(fmt::format("skill{}def", skill), ""), "/");
  const auto growths = split(skills.value(fmt::format("skill{}growth", skill), ""), "/");
  Json powers = Json::array();
  for (size_t i = 0; i < bases.size(); ++i)
    powers.push_back(std::stod(bases[i]) + std::stod(growths.at(i)) * std::max(level - 1, 0));
  return powers;
}

/// An action cycle in which the skills that are still locked have become plain attacks.
Json cycleOf(const Json& para, const char* column, const Hero& hero) {
  Json cycle = Json::parse(para.at(column).get<std::string>());
  for (Json& action : cycle) {
    // An action is a skill's number, with 0 for the plain attack: [1,0,2] becomes [1,0,0] while
    // skill 2 is at level 0. The test for 0 must come first, because 0 - 1 would wrap round to a
    // huge index.
    if (action != 0 && hero.skills.at(action.get<size_t>() - 1) == 0) action = 0;
  }
  return cycle;
}

}  // namespace

int improvementBonus(int itemColor) { return itemColor; }

HeroStats heroStats(const Masters& masters, const Hero& hero) {
  const Json& para = masters.row("heroParaMasters", hero.no);
  HeroStats stats;
  Stats bare = statsOf(para);
  for (const std::string attribute : kAttributes) {
    stats.growth[attribute] = para.value(attribute + "Growth", 0.0) * (1 + kGrowthPerStar * (hero.rank - 1));
    // With growth 4 at rank 3, level 10 and grade 3, the attribute gains 6 * 10 + 2 * 2 = 64.
    bare[attribute] += stats.growth[attribute] * hero.lv + kAttributesPerGrade * (hero.color - 1);
  }
  // Added before the copy is made, so absorbed pieces count as the hero's own stats and don't show
  // up in `bonus`.
  add(bare, absorbedEquipment(masters, hero));
  Stats equipped = bare;
  add(equipped, wornEquipment(masters, hero));

  const std::string mainAttribute = para.at("main");
  bare = withYields(std::move(bare), mainAttribute);
  stats.total = withYields(std::move(equipped), mainAttribute);
  // The difference of two rounded values, so the hero's own share and the bonus add up exactly to
  // the total that is shown.
  for (const auto& [key, amount] : stats.total) stats.bonus[key] = amount - bare[key];
  return stats;
}

int heroPower(const Masters& masters, const Hero& hero) {
  const Stats total = heroStats(masters, hero).total;
  double power = 0;
  for (const auto& [key, weight] : kPowerWeights) power += total.at(key) * weight;
  // Four points a level, for every skill the hero has, including those past the three used in
  // battle.
  for (const int level : hero.skills) power += level * kPowerPerSkillLevel;
  return static_cast<int>(power);
}

int partyPower(const Masters& masters, const Account& owner, const Party& party) {
  int power = 0;
  // `at` throws if the party names a hero that the owner doesn't have.
  for (const int no : party.heroes) power += heroPower(masters, owner.heroes.at(no));
  return power;
}

Hero unownedFighter(int no, int lv, int color, int rank) {
  Hero fighter{.no = no, .lv = lv, .rank = rank, .color = color};
  for (int i = 0; i < kBattleSkills; ++i) {
    // Enemies have all three skills at any grade. A guest of grade 3 has two, as the third needs
    // grade 4.
    const bool open = no >= kFirstEnemy || color >= kSkillGrades[i];
    // An open skill has at least level 1: at level 30 the three get 30, 10 and 1.
    fighter.skills[i] = open ? std::max(lv - kSkillLevelsApart * i, 1) : 0;
  }
  return fighter;
}

Json heroParams(const Masters& masters, const Hero& hero) {
  const HeroMaster& master = masters.hero(hero.no);
  const Json& para = masters.row("heroParaMasters", hero.no);
  const Json& skills = masters.row("skillMasters", hero.no, "id");
  const HeroStats stats = heroStats(masters, hero);

  Json sum = toJson(stats.total);
  sum.update({{"lv", hero.lv},
              {"color", hero.color},
              {"rank", hero.rank},
              {"atb", master.atb},
              {"gender", master.gender},
              {"line", master.line},
              {"startCycle", cycleOf(para, "startCycle", hero).dump()},
              {"loopCycle", cycleOf(para, "loopCycle", hero).dump()}});
  for (const char* column : {"motion", "voice", "attackType", "size", "bigUnit", "resist"}) {
    if (para.contains(column)) sum[column] = para[column];
  }
  for (int i = 0; i < kBattleSkills; ++i) {
    const std::string skill = fmt::format("skill{}", i + 1);
    // Adds back the levels by which skills 2 and 3 trail, so the three grow on one scale: skill 2
    // at level 10 works as level 30, but not above the hero's own level. A locked skill gets
    // numbers too; `cycleOf` keeps it out of the cycles.
    const int effectLevel = std::min(hero.skills[i] + kSkillLevelsApart * i, hero.lv);
    sum[skill + "power"] = skillPowers(skills, i + 1, effectLevel);
    sum[skill + "lvColor"] = effectLevel;
    sum[skill + "type"] = para.value(skill + "type", "p");
  }

  Json basic;
  for (const auto& [attribute, growth] : stats.growth) basic[attribute + "Growth"] = std::round(growth * 100) / 100;
  return {{"basic", basic}, {"sum", sum}, {"add", toJson(stats.bonus)}};
}

Json heroRecord(const Masters& masters, AccountId owner, const Hero& hero) {
  Json record{{"mid", owner},
              {"no", hero.no},
              {"lv", hero.lv},
              {"exp", hero.exp},
              {"rank", hero.rank},
              {"color", hero.color},
              {"state", hero.state},
              {"merGuild", hero.merGuild},
              {"merTime", hero.merTime},
              {"power", heroPower(masters, hero)}};
  for (int i = 0; i < kSlotCount; ++i) {
    const std::string slot = fmt::format("slot{}", i + 1);
    record[slot + "no"] = hero.slots[i].no;
    record[slot + "lv"] = hero.slots[i].lv;
    record[slot + "exp"] = hero.slots[i].exp;
  }
  // The columns count from 1 and the array from 0.
  for (int i = 0; i < kSkillCount; ++i) record[fmt::format("skill{}lv", i + 1)] = hero.skills[i];
  return record;
}

}  // namespace tulvex::dev
