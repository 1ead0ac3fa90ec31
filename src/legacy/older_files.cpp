/*
 * Reads and writes whole text files and CSV in a resource folder, and offers small text helpers
 * and printers for JSON values. The CSV methods go through dataSave and dataLoad, so path handling
 * stays in those two. Both printers share dumpEntries and differ in depth and in the frame lines
 * around the output.
 */
#include "legacy/older_files.h"

#include <fmt/core.h>

#include <limits>

#include "core/files.h"
#include "core/json.h"
#include "core/text.h"

namespace tulvex::legacy {
namespace {

std::string describe(const Json& value) {
  if (value.isText()) return "(string)" + value.toText();
  if (value.isContainer()) return "(table)";
  return (value.isNumber() ? "(number)" : value.present() ? "(boolean)" : "(nil)") + value.dump();
}

// Each entry's line is written by its parent's loop, so a plain value met during the recursion
// adds nothing; only at the top, where the indent is empty, does it print itself. With levels at 2
// the entries of inner maps are listed, but a map inside those shows only as "(table)".
std::string dumpEntries(const Json& value, int levels, const std::string& indent) {
  if (value.isText() || !value.isContainer()) return indent.empty() ? describe(value) + "\n" : "";
  std::string lines;
  for (const auto& [key, item] : value.entries()) {
    lines += fmt::format("{}[{}] => {}\n", indent, key, describe(item));
    if (levels > 1) lines += dumpEntries(item, levels - 1, indent + "\t");
  }
  return lines;
}

}  // namespace

// An empty path means that the name gave no usable document, and nothing is written.
bool ResourceFiles::dataSave(const std::string& name, std::string_view text) const {
  const std::string path = Files(folder_, {}).documentPath(name);
  return !path.empty() && saveWhole(path, text);
}

// The first read only tells whether the file is there. The text returned comes from readFile.
std::optional<std::string> ResourceFiles::dataLoad(const std::string& name) const {
  const Files files(folder_, {});
  return files.dataLoadSys(name) ? readFile(files.documentPath(name)) : std::nullopt;
}

// Fields are joined without quoting, so they must hold no comma or line break if csvLoad is to
// give the same rows back.
bool ResourceFiles::csvSave(const std::string& name, const CsvLines& rows) const {
  std::vector<std::string> lines;
  for (const auto& row : rows) lines.push_back(join(row, ","));
  return dataSave(name, join(lines, "\n"));
}

CsvLines ResourceFiles::csvLoad(const std::string& name) const { return csv_to_array(dataLoad(name).value_or("")); }

CsvLines csv_to_array(std::string_view text, std::string_view separator) {
  CsvLines rows;
  for (const std::string& line : splitLines(text)) {
    if (!line.empty()) rows.push_back(split(line, separator));
  }
  return rows;
}

// For "a<b>c" with "<" and ">" the marker is at 1, the text starts at 2 and ends at 3, which gives
// "b". The end marker is sought only after the start marker, so the two may be the same. A from of
// 0 acts like 1.
std::string subString(std::string_view text, std::string_view startMarker, std::string_view endMarker, size_t from) {
  const size_t marker = text.find(startMarker, from > 0 ? from - 1 : 0);
  if (marker == std::string_view::npos) return std::string(text);
  const size_t start = marker + startMarker.size(), end = text.find(endMarker, start);
  return std::string(end == std::string_view::npos ? text : text.substr(start, end - start));
}

std::string setImgName(const std::string& name, std::string_view language) {
  return name + (language == "ja" ? ".png" : "_e.png");
}

// Looks up one character at a time, so a key of several characters never matches. Replacements are
// not looked at again, and swapping two characters therefore works.
std::string utf8replace(std::string_view text, const std::map<std::string, std::string>& replacements) {
  std::string result;
  for (size_t at = 0; at < text.size(); at += utf8charbytes(text, at)) {
    const std::string character(text.substr(at, utf8charbytes(text, at)));
    const auto found = replacements.find(character);
    result += found == replacements.end() ? character : found->second;
  }
  return result;
}

std::string print_ro(const Json& value) {
  return "-----print_r start-----\n" + dumpEntries(value, 2, "") + "-----print_r end-----";
}

std::string var_dump(const Json& value) { return dumpEntries(value, std::numeric_limits<int>::max(), ""); }

}  // namespace tulvex::legacy
