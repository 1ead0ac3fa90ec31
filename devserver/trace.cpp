#include "devserver/trace.h"

#include <algorithm>
#include <string_view>

namespace tulvex::dev {
namespace {

/// A secret runs from the end of `lead` to the first character of `ends`.
struct Secret {
  std::string_view lead;
  std::string_view ends;
};
constexpr Secret kSecrets[]{
    {"`oudid` LIKE '", "'&"}, {"`oudid`=", " &"}, {"oudid=", ";&"}, {"`pass` LIKE '", "'&"}, {"`pass`=", " &"},
    {"pass=", ";&"},          {"token=", "&"},    {"data=", ";&"},  {"sig=", ";&"},  // a purchase's receipt and its
                                                                                     // signature
};
constexpr std::string_view kMask = "***";

}  // namespace

std::string traceText(std::string query) {
  for (const auto& [lead, ends] : kSecrets) {
    for (size_t at = query.find(lead); at != std::string::npos; at = query.find(lead, at)) {
      at += lead.size();
      const size_t end = std::min(query.find_first_of(ends, at), query.size());
      if (end > at) query.replace(at, end - at, kMask);
    }
  }
  // The questionnaire's address carries the device id after a star.
  if (const size_t star = query.find('*'); query.starts_with("/pages/") && star != std::string::npos) {
    query.replace(star + 1, std::string::npos, kMask);
  }
  std::ranges::replace_if(
      query, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
  return query;
}

}  // namespace tulvex::dev
