/*
 * Reads names out of replies and shortens the overlong ones.
 */
#include "api/names.h"

#include <algorithm>

#include "core/text.h"

namespace tulvex::api {
namespace {

std::string cut(std::string name) {
  size_t at = 0;
  // Moves by whole characters, so none is split. Should a step pass the end, the min below keeps
  // resize from padding the name.
  for (int kept = 0; at < name.size() && kept < kLongestName; ++kept) at += utf8charbytes(name, at);
  name.resize(std::min(at, name.size()));
  return name;
}

}  // namespace

std::string readName(const Json& field) { return cut(field.toText()); }

std::string readName(const Json& field, std::string fallback) { return cut(field.toText(std::move(fallback))); }

}  // namespace tulvex::api
