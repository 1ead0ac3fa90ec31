#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/recipe.h"

namespace tulvex::art {

/// A line of a text table: column name to cell. Empty cells are left out.
struct Line {
  std::map<std::string, std::string> cells;

  std::string text(const std::string& column, const std::string& otherwise = "") const;
  /// Throws when the cell is empty.
  int number(const std::string& column) const { return std::stoi(cells.at(column)); }
  int number(const std::string& column, int otherwise) const {
    return cells.contains(column) ? number(column) : otherwise;
  }
};

/// The lines of content/tables/`name`.txt, or of every .txt file in the folder content/tables/`name`.
std::vector<Line> readTable(const Studio& studio, const std::string& name);

/// The trimmed pieces between separators, without the empty ones.
std::vector<std::string> pieces(std::string_view text, char separator = ' ');

using Cell = std::variant<int, double, std::string>;
using Row = std::map<std::string, Cell>;

/// Every cell of the line, as a number where it spells one.
Row rowOf(const Line& line);

/// Writes the database "masters/`name`". Rows without an `id` are numbered in order; a column that a row lacks is NULL.
/// `columns` are there even when no row is.
void writeMaster(Studio& studio, const std::string& name, const std::vector<Row>& rows,
                 const std::vector<std::string>& columns = {});

inline constexpr std::array kStatKeys{
    "STR",      "AGI", "INT",         "maxhp",         "atk",       "matk",          "def",          "mr",
    "eva",      "ac",  "atkCritical", "magicCritical", "hpRecover", "energyRecover", "hpAbsorption", "passAtk",
    "passMatk", "hit", "speed",       "atkInterval",   "animSpeed", "range"};

/// The stats of a cell such as "atk=6 STR=1".
std::map<std::string, double> parseStats(std::string_view cell);

}  // namespace tulvex::art
