/*
 * Builds the list of items by crossing the equipment families with the colour tiers and then
 * adding the rows of the items table. Item numbers are computed and not looked up: recipes,
 * blueprints and slotItems all rely on equipmentNo, so a change to its formula changes all of them
 * together. The family numbers in the table must match the Family enum for a hero's slots to name
 * existing pieces.
 */
#include "masters/items.h"

#include <cmath>

#include "masters/table.h"

namespace tulvex::art {
namespace {

constexpr int kEquipmentType = 1, kMaterialType = 4;

/// What all equipment of one colour shares.
struct Tier {
  double strength;  // times the family's stats
  int equipLevel;
  int price;
  int material;  // that its recipe takes
  int materialCount;
  bool needsBlueprint;
};
// Indexed by colour less 1. The first tier's material of 0 is never used, because equipment gives
// colour 1 no recipe.
constexpr std::array kTiers{Tier{1, 1, 100, 0, 0, false}, Tier{2.2, 7, 400, 20001, 1, false},
                            Tier{4, 20, 1600, 20002, 2, false}, Tier{7, 40, 6000, 20003, 2, true},
                            Tier{11, 60, 20000, 20004, 3, true}};

/// The colour of each slot's piece, grade by grade.
constexpr std::array<std::string_view, kTopGrade> kSlotColors{"111111", "221111", "222222", "332222",
                                                              "333322", "333333", "443333", "444433",
                                                              "444444", "554444", "555544", "555555"};

/// The numbers of tables/equipment.txt.
enum Family { Sword = 1, Bow, Staff, Shield, Cloak, Robe, Helmet, Boots, Gloves, Ring, Book, Amulet };

// A Bow of colour 3 is 10000 + 200 + 2 = 10202. Families must stay below 100 to keep the numbers
// of two colours apart.
int equipmentNo(int family, int color) { return 10000 + 100 * (color - 1) + family; }

Item equipment(const Line& family, int color) {
  const Tier& tier = kTiers[color - 1];
  // The names column needs a name for each colour in order; at throws if there are too few.
  Item item{.no = equipmentNo(family.number("family"), color),
            .name = pieces(family.text("names")).at(color - 1),
            .type = kEquipmentType,
            .color = color,
            .price = tier.price,
            .equipLevel = tier.equipLevel,
            .stats = parseStats(family.text("stats")),
            .emoji = family.text("emoji")};
  // A base stat of 15 in colour 2 becomes 15 * 2.2 = 33.
  for (auto& [key, amount] : item.stats) amount = std::round(amount * tier.strength);
  if (color > 1) {
    // Takes the same family one colour down, the partner two down but not below 1, and the tier's
    // material. Colour 5 needs its own 4 and the partner's 3; colour 2 needs colour 1 of both.
    item.recipe = {{equipmentNo(family.number("family"), color - 1), 1},
                   {equipmentNo(family.number("partner"), std::max(color - 2, 1)), 1},
                   {tier.material, tier.materialCount}};
  }
  return item;
}

// The offset moves blueprints clear of the equipment: piece 10301 has blueprint 21301. The price
// is a whole-number quarter.
Item blueprintOf(const Item& piece) {
  return {.no = piece.no + 11000,
          .name = piece.name + "の製法図",
          .type = kMaterialType,
          .color = piece.color,
          .price = piece.price / 4,
          .emoji = "📜",
          .emblem = piece.emoji};
}

// The tests run from the strongest claim down: Strength decides before damage, and Physical before
// Agility. The order within an array is the slot order, which the digits of kSlotColors follow.
std::array<Family, 6> familiesOf(const cast::Member& hero) {
  const bool front = hero.line == cast::Line::Front;
  if (hero.mainStat == cast::MainStat::Strength) return {Sword, Shield, Helmet, Gloves, Boots, Amulet};
  if (hero.damage == cast::Damage::Physical) return {front ? Sword : Bow, Cloak, Boots, Gloves, Ring, Helmet};
  if (hero.mainStat == cast::MainStat::Agility) return {Staff, Cloak, Boots, Ring, Book, Helmet};
  return {Staff, Robe, Book, Ring, Amulet, front ? Shield : Boots};
}

}  // namespace

std::vector<Item> allItems(const Studio& studio) {
  std::vector<Item> items;
  const std::vector<Line> families = readTable(studio, "equipment");
  for (int color = 1; color <= std::ssize(kTiers); ++color) {
    for (const Line& family : families) {
      Item piece = equipment(family, color);
      // The blueprint is stored ahead of its piece, and its number is read from the new element at
      // once, before another push can move it.
      if (kTiers[color - 1].needsBlueprint) piece.recipe.emplace_back(items.emplace_back(blueprintOf(piece)).no, 1);
      items.push_back(std::move(piece));
    }
  }
  for (const Line& line : readTable(studio, "items")) {
    // Only soul has a fallback, so the column may be left blank for items without one.
    items.push_back({.no = line.number("no"),
                     .name = line.text("name"),
                     .type = line.number("type"),
                     .color = line.number("color"),
                     .price = line.number("price"),
                     .soul = line.number("soul", 0),
                     .emoji = line.text("emoji")});
  }
  return items;
}

std::array<int, 6> slotItems(const cast::Member& hero, int grade) {
  const std::array<Family, 6> families = familiesOf(hero);
  std::array<int, 6> items{};
  // Grade 2 is "221111", so a Strength hero wears Sword 10101 and Shield 10104 in colour 2 and the
  // rest in colour 1. A grade outside 1 to 12 makes at throw.
  for (size_t i = 0; i < items.size(); ++i) items[i] = equipmentNo(families[i], kSlotColors.at(grade - 1)[i] - '0');
  return items;
}

}  // namespace tulvex::art
