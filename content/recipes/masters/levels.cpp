// The CSV tables of levels and skill costs.
#include <fmt/format.h>

#include <algorithm>

#include "kit/recipe.h"

namespace tulvex::art {
namespace {

constexpr int kTopLevel = 90;
constexpr int kLeastHeroLevelCap = 5;

// `header` must name the columns in the order in which `cells` writes them.
std::string table(const char* header, std::string (*cells)(int level)) {
  std::string text = fmt::format("lv,{}\n", header);
  for (int level = 1; level <= kTopLevel; ++level) text += fmt::format("{},{}\n", level, cells(level));
  return text;
}

// Whole-number division: level 1 gives 18, level 10 gives 8 + 100 + 50 = 158.
std::string heroLevel(int level) { return std::to_string(8 + 10 * level + level * level * level / 20); }

// Level 1 gives "10,60,5"; the last column stays at 5 until level 6.
std::string teamLevel(int level) {
  return fmt::format("{},{},{}", 8 + 2 * level + level * level / 8, 59 + level, std::max(level, kLeastHeroLevelCap));
}

// The square is halved before the 10 is applied, so costs stay multiples of ten: level 3 gives 300
// + 10 * 4 = 340.
std::string skillLevel(int level) { return std::to_string(100 * level + 10 * (level * level / 2)); }

const Recipe kLevels([](Studio& studio) {
  studio.file(Shelf::Served, "csv/heroexptable", table("exp", heroLevel));
  studio.file(Shelf::Served, "csv/lvexptable", table("exp,stamina,unitlv", teamLevel));
  studio.file(Shelf::Served, "csv/skillcosttable", table("money", skillLevel));
});

}  // namespace
}  // namespace tulvex::art
