/*
 * Splits a request into unique key and value pairs once, at construction, and parses a value each
 * time a typed getter asks for it.
 */
#include "devserver/query.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "devserver/text.h"

namespace tulvex::dev {
namespace {

// `pending` counts the continuation bytes still owed: E3 81 82 takes it through 2, 1 and 0. A
// continuation byte when none is owed, or another byte while some are, fails.
bool isUtf8(std::string_view text) {
  int pending = 0;
  for (const unsigned char byte : text) {
    const int ones = std::countl_one(byte);
    if ((ones == 1) != (pending > 0) || ones > 4) return false;
    pending = ones == 1 ? pending - 1 : std::max(ones - 1, 0);
  }
  return pending == 0;
}

}  // namespace

Query::Query(std::string_view text) {
  if (!isUtf8(text)) throw std::invalid_argument("the query is not UTF-8");
  for (const std::string& pair : split(text, "&")) {
    // The first "@" separates, so "a@b@c" gives the key "a" the value "b@c".
    const size_t at = pair.find('@');
    const std::string value = at == std::string::npos ? "" : pair.substr(at + 1);
    if (!pairs_.emplace(pair.substr(0, at), value).second) throw std::invalid_argument("a key comes twice");
  }
}

const std::string& Query::text(const std::string& key) const {
  if (!has(key)) throw std::invalid_argument("the query lacks " + key);
  return pairs_.at(key);
}

int Query::number(const std::string& key) const { return parseInt(text(key)); }

int64_t Query::id(const std::string& key) const { return parseInteger(text(key)); }

int Query::count(const std::string& key) const {
  const int value = number(key);
  if (value < 1) throw std::invalid_argument(key + " is not a count");
  return value;
}

bool Query::includes(const Query& command) const {
  // Extra pairs on this side do not matter, and an empty command is included in every query.
  return std::ranges::all_of(command.pairs_,
                             [this](const auto& pair) { return has(pair.first) && text(pair.first) == pair.second; });
}

}  // namespace tulvex::dev
