/*
 * Keeps tab-separated numbered texts in a map and fills in their placeholder on lookup; an unknown
 * number reads as an empty string.
 */
#include "core/text_table.h"

#include "core/files.h"
#include "core/text.h"

namespace tulvex {

TextTable::TextTable(std::string_view source) {
  for (const std::string& line : splitLines(source)) {
    const auto fields = split(line, "\t");
    const auto id = toInteger(fields.front());
    // A later line with the same number replaces the earlier text.
    if (id && fields.size() > 1) texts_[*id] = replaceAll(fields[1], "\\n", "\n");
  }
}

std::string TextTable::getTextData(int id, std::string_view value) const {
  const auto found = texts_.find(id);
  return found == texts_.end() ? "" : replaceAll(found->second, "{}", value);
}

}  // namespace tulvex
