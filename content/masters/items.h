#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "cast/cast.h"
#include "kit/recipe.h"

namespace tulvex::art {

inline constexpr int kTopGrade = 12;

/// An item other than hero information and dragon soul shards.
struct Item {
  int no = 0;
  std::string name;
  int type = 0;
  int color = 1;
  int price = 0;
  int soul = 0;
  int equipLevel = 0;
  std::vector<std::pair<int, int>> recipe;  // item number and count
  std::map<std::string, double> stats;
  std::string emoji;
  std::string emblem;  // a smaller emoji laid over the first
};

/// Every family of equipment in each of the five colours with its blueprints, and the items of tables/items.txt.
/// A recipe only names pieces of lower colours, so none can lead back to itself.
std::vector<Item> allItems(const Studio& studio);

/// The equipment that a hero needs at a grade.
std::array<int, 6> slotItems(const cast::Member& hero, int grade);

}  // namespace tulvex::art
