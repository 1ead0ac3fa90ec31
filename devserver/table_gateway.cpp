/*
 * Parses the two text formats of table requests by consuming them piece by piece, and refuses the
 * request when a term does not fit.
 */
#include "devserver/table_gateway.h"

#include "devserver/query.h"
#include "devserver/reply.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

bool take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Leaves `end` in place for the caller to match, and takes the whole rest when it does not occur.
std::string takeUntil(std::string_view& text, char end) {
  const std::string taken(text.substr(0, text.find(end)));
  text.remove_prefix(taken.size());
  return taken;
}

std::string takeQuoted(std::string_view& text) {
  std::string value;
  while (!take(text, "'")) {
    // A backslash is dropped and the next character taken as it is, so \' adds a quote instead of
    // ending the value. Text that runs out before the closing quote is refused.
    take(text, "\\");
    require(!text.empty());
    value += text.front();
    text.remove_prefix(1);
  }
  return value;
}

}  // namespace

Columns gatewayKey(const Query& query) {
  Columns terms;
  std::string_view text = query.text("key");
  while (!text.empty()) {
    // Terms after the first need " AND " before them; an empty key gives no terms.
    require((terms.empty() || take(text, " AND ")) && take(text, "`"));
    const std::string column = takeUntil(text, '`');
    const bool quoted = take(text, "` LIKE '");
    require(quoted || take(text, "`="));
    terms[column] = quoted ? takeQuoted(text) : takeUntil(text, ' ');
  }
  return terms;
}

Columns gatewayValues(const Query& query) {
  Columns values;
  for (const std::string& term : split(query.text("values"), ";")) {
    // Later "=" signs belong to the value: "a=b=c" sets "a" to "b=c".
    const size_t sign = term.find('=');
    require(sign != std::string::npos);
    values[term.substr(0, sign)] = term.substr(sign + 1);
  }
  return values;
}

}  // namespace tulvex::dev
