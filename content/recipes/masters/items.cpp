// itemMasters, heroSlotMasters and dragonSoulMasters.
#include "masters/items.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "masters/table.h"

namespace tulvex::art {
namespace {

using nlohmann::json;

constexpr int kShardType = 3, kInfoType = 7;
constexpr int kInfoOffset = 60000;
constexpr std::array kInfoToRecruit{10, 30, 80};  // by starting rank
constexpr int kTopSoulLevel = 5;

Row withZeroStats(Row row) {
  // `try_emplace` adds only the keys that are absent, so stats already set keep their values.
  for (const char* key : kStatKeys) row.try_emplace(key, 0);
  return row;
}

std::string recipeText(const Item& item) {
  if (item.recipe.empty()) return "";
  json parts = json::array();
  for (const auto& [no, qty] : item.recipe) parts.push_back({{"no", no}, {"qty", qty}});
  // The crafting cost is half the item's price: 1000 gives 500.
  return json{{"recipe", parts}, {"cost", item.price / 2}}.dump();
}

std::string dropText(int no, const std::vector<Line>& stages) {
  json places = json::array();
  for (const Line& stage : stages) {
    if (stage.number("chapter") == 0) continue;  // no map leads there
    // Whole words are compared, so item 10 is not found in a stage that drops 101.
    if (std::ranges::count(pieces(stage.text("drops")), std::to_string(no)) == 0) continue;
    places.push_back({{"chapter", stage.number("chapter")}, {"stage", stage.number("stage")}});
  }
  return places.empty() ? "" : places.dump();
}

std::string wearersText(int no) {
  // The set names a hero once even if the item fits several grades, and puts the numbers in rising
  // order.
  std::set<int> wearers;
  for (const cast::Member& hero : cast::heroes()) {
    for (int grade = 1; grade <= kTopGrade; ++grade) {
      if (std::ranges::count(slotItems(hero, grade), no) > 0) wearers.insert(hero.id);
    }
  }
  return fmt::format("{}", fmt::join(wearers, ","));
}

std::vector<Item> everyItem(const Studio& studio) {
  std::vector<Item> items = allItems(studio);
  for (const Line& soul : readTable(studio, "souls")) {
    // Souls and hero information have no lines in the list from `allItems`; their rows are made up
    // here from their own tables, with fixed colour and price.
    items.push_back(
        {.no = soul.number("no"), .name = soul.text("name"), .type = kShardType, .color = 3, .price = 1000});
  }
  for (const Line& hero : readTable(studio, "heroes")) {
    // The number must match the file name of the poster picture. A `defstar` of 1, 2 or 3 asks for
    // 10, 30 or 80 pieces, and `at` throws for others.
    items.push_back({.no = hero.number("no") + kInfoOffset,
                     .name = fmt::format("{}の情報", cast::member(hero.number("no")).name),
                     .type = kInfoType,
                     .color = 4,
                     .price = 1000,
                     .soul = kInfoToRecruit.at(hero.number("defstar") - 1)});
  }
  // The items come from three sources, so they are sorted by number only once all are in.
  std::ranges::sort(items, {}, &Item::no);
  return items;
}

void writeItems(Studio& studio) {
  // Read once here, since each item searches all the stages for its drops.
  const std::vector<Line> stages = readTable(studio, "stages");
  std::vector<Row> rows;
  for (const Item& item : everyItem(studio)) {
    Row row{{"no", item.no},
            {"name", item.name},
            {"type", item.type},
            {"color", item.color},
            {"price", item.price},
            {"soul", item.soul},
            {"equipLevel", item.equipLevel},
            {"recipe", recipeText(item)},
            {"drop", dropText(item.no, stages)},
            {"equip", wearersText(item.no)}};
    // Fractions are cut off, so 2.7 is written as 2.
    for (const auto& [key, amount] : item.stats) row[key] = static_cast<int>(amount);
    rows.push_back(withZeroStats(row));
  }
  writeMaster(studio, "itemMasters", rows);
}

void writeSlots(Studio& studio) {
  std::vector<Row> rows;
  for (const cast::Member& hero : cast::heroes()) {
    for (int grade = 1; grade <= kTopGrade; ++grade) {
      // The reference holds only until the next `emplace_back`, which may move the rows.
      Row& row = rows.emplace_back(Row{{"no", hero.id}, {"color", grade}});
      int slot = 0;
      // Slots count from 1 in the order of `slotItems`: slot1no, slot2no and so on.
      for (const int item : slotItems(hero, grade)) row[fmt::format("slot{}no", ++slot)] = item;
    }
  }
  writeMaster(studio, "heroSlotMasters", rows);
}

void writeSouls(Studio& studio) {
  std::vector<Row> rows;
  for (const Line& soul : readTable(studio, "souls")) {
    for (int level = 1; level <= kTopSoulLevel; ++level) {
      Row row{
          {"no", soul.number("no")}, {"lv", level}, {"name", soul.text("name")}, {"usetype", soul.number("usetype")}};
      for (const auto& [key, step] : parseStats(soul.text("perLevel"))) {
        // `ac` is a plain amount, the other stats are percentages turned into factors. A step of 5
        // at level 3 gives 15 for `ac` and 115 / 100 for the others. Stats that the soul doesn't
        // name end up as 0.
        row[key] = key == "ac" ? step * level : (100 + step * level) / 100;
      }
      rows.push_back(withZeroStats(row));
    }
  }
  writeMaster(studio, "dragonSoulMasters", rows);
}

const Recipe kItems(
    [](Studio& studio) {
      writeItems(studio);
      writeSlots(studio);
      writeSouls(studio);
    },
    {"content/tables"});

}  // namespace
}  // namespace tulvex::art
