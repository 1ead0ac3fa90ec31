/*
 * Reads tables of text cells parted by bars and writes rows to SQLite files that hold one table
 * each. readTable collects Lines, in which a blank cell is simply absent; rowOf turns a Line into
 * typed cells; writeMaster derives the column types from the cells it is given. The order of the
 * types in Cell matters here, since its index is used as a measure of width.
 */
#include "masters/table.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

namespace tulvex::art {
namespace {

namespace fs = std::filesystem;

// Keeps empty pieces, because readLines matches cells to columns by position; pieces is the
// variant that drops them.
std::vector<std::string> trimmedPieces(std::string_view text, char separator) {
  std::vector<std::string> found;
  std::istringstream stream{std::string(text)};
  for (std::string piece; std::getline(stream, piece, separator);) {
    // For a piece of blanks only, the search returns npos, and adding 1 wraps it to 0, so the
    // whole piece is erased.
    piece.erase(piece.find_last_not_of(' ') + 1);
    found.push_back(piece.erase(0, piece.find_first_not_of(' ')));
  }
  return found;
}

void readLines(const fs::path& file, std::vector<Line>& lines) {
  std::vector<std::string> columns;
  for (const std::string& text : pieces(readFile(file), '\n')) {
    if (text.starts_with('#')) continue;
    const std::vector<std::string> cells = trimmedPieces(text, '|');
    // The first line that is neither blank nor a comment names the columns. The list is local, so
    // each file of a table has its own header.
    if (columns.empty()) {
      columns = cells;
      continue;
    }
    // A short line is accepted and leaves its last columns absent; a long one has no column to go
    // to.
    if (cells.size() > columns.size()) throw std::runtime_error(file.string() + ": too many cells in " + text);
    Line& line = lines.emplace_back();
    for (size_t i = 0; i < cells.size(); ++i) {
      if (!cells[i].empty()) line.cells[columns[i]] = cells[i];
    }
  }
}

// The text must be used up completely: "7.5" is no int, as parsing stops at the point, and "7a" is
// no number at all.
template <typename Number>
bool spells(const std::string& text, Number& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Line::text(const std::string& column, const std::string& otherwise) const {
  return cells.contains(column) ? cells.at(column) : otherwise;
}

std::vector<std::string> pieces(std::string_view text, char separator) {
  std::vector<std::string> found = trimmedPieces(text, separator);
  std::erase(found, "");
  return found;
}

std::vector<Line> readTable(const Studio& studio, const std::string& name) {
  const fs::path path = studio.project() / "content/tables" / name;
  // The set sorts the paths, so the order of rows does not depend on how the directory happens to
  // be listed.
  std::set<fs::path> files;
  if (is_directory(path)) {
    for (const auto& entry : fs::directory_iterator(path)) {
      if (entry.path().extension() == ".txt") files.insert(entry.path());
    }
  } else {
    files.insert(path.string() + ".txt");
  }
  std::vector<Line> lines;
  for (const fs::path& file : files) readLines(file, lines);
  return lines;
}

Row rowOf(const Line& line) {
  Row row;
  for (const auto& [column, text] : line.cells) {
    int whole = 0;
    double real = 0;
    // Tries the narrowest type first. A whole number too large for int fails the first test and
    // becomes a real.
    row[column] = spells(text, whole) ? Cell(whole) : spells(text, real) ? Cell(real) : Cell(text);
  }
  return row;
}

void writeMaster(Studio& studio, const std::string& name, const std::vector<Row>& rows,
                 const std::vector<std::string>& columns) {
  // Must follow the order of the alternatives in Cell, whose index picks the name.
  constexpr std::array kTypeNames{"INTEGER", "REAL", "TEXT"};
  std::map<std::string, size_t> types;  // the widest type that each column holds
  // Starting from the requested columns creates them even if no row fills them; those stay
  // INTEGER.
  for (const std::string& column : columns) types[column] = 0;
  for (const Row& row : rows) {
    for (const auto& [column, cell] : row) types[column] = std::max(types[column], cell.index());
  }
  // The id is declared by hand as the primary key, so it must not appear a second time.
  types.erase("id");
  std::string definitions = "id INTEGER PRIMARY KEY", places = ":id";
  // One loop builds both strings, because the INSERT names no columns and its values must come in
  // the table's order.
  for (const auto& [column, type] : types) {
    definitions += fmt::format(", `{}` {}", column, kTypeNames[type]);
    places += ", :" + column;
  }

  const fs::path file = studio.reserve(Shelf::Served, "masters/" + name);
  // An old file would still hold the table and make CREATE TABLE fail.
  fs::remove(file);
  SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // Trades durability for speed. This has to precede the transaction, within which SQLite does not
  // change these settings.
  database.exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
  SQLite::Transaction transaction(database);
  database.exec(fmt::format("CREATE TABLE {} ({})", name, definitions));
  for (const Row& row : rows) {
    // A new statement for each row leaves the columns that the row lacks unbound, and SQLite
    // stores those as NULL.
    SQLite::Statement insert(database, fmt::format("INSERT INTO {} VALUES ({})", name, places));
    for (const auto& [column, cell] : row) {
      std::visit([&, place = ":" + column](const auto& value) { insert.bind(place, value); }, cell);
    }
    insert.exec();
  }
  transaction.commit();
}

// An unknown key throws, as does a term without a value. If a key is repeated, the last value
// wins.
std::map<std::string, double> parseStats(std::string_view cell) {
  std::map<std::string, double> stats;
  for (const std::string& term : pieces(cell)) {
    const std::vector<std::string> sides = pieces(term, '=');
    if (std::ranges::find(kStatKeys, sides.at(0)) == kStatKeys.end()) throw std::runtime_error("no stat " + term);
    stats[sides[0]] = std::stod(sides.at(1));
  }
  return stats;
}

}  // namespace tulvex::art
