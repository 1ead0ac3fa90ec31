#include "app/reply.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <new>

#include "core/text.h"
#include "platform/http.h"

namespace tulvex {
namespace {

/// A field holds free text when its key, in lower case, contains one of these.
constexpr std::string_view kFreeTextKeys[]{"writer", "img",    "name",    "desc", "dis",      "text",   "mess",
                                           "msg",    "title",  "comment", "body", "content",  "detail", "directory",
                                           "url",    "credit", "tips",    "info", "manifest", "logo",   "guild"};

bool isFreeText(std::string key) {
  std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::ranges::any_of(kFreeTextKeys, [&](std::string_view part) { return contains(key, part); });
}

bool holdsOutsideFreeText(const Json& value, std::string_view word, bool freeText) {
  if (freeText && value.isText()) return false;
  if (!value.isContainer()) return contains(value.toText(""), word);
  return std::ranges::any_of(value.entries(), [&](const Json::Entry& entry) {
    const auto& [key, item] = entry;
    if (key == "data" && value["title"].present()) return false;  // The body of a mail.
    return contains(key, word) || holdsOutsideFreeText(item, word, isHanAlphaNum(key) ? freeText : isFreeText(key));
  });
}

bool looksLikeHtml(std::string_view body) {
  const size_t first = body.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && body[first] == '<';
}

}  // namespace

Reply::Reply(const HttpResponse& http)
    : isError(http.isError),
      tooLarge(http.tooLarge),
      tooSlow(http.tooSlow),
      delivered(http.ok() && !looksLikeHtml(http.body)) {
  if (!http.ok()) return;
  try {
    static_cast<Json&>(*this) = Json::parse(http.body);
    if (delivered) response = http.body;
  } catch (const std::bad_alloc&) {
    // A reply that there is no memory for counts as one larger than the client takes.
    static_cast<Json&>(*this) = Json{};
    delivered = false;
    tooLarge = true;
  }
}

bool Reply::holds(std::string_view word) const {
  if (!contains(response, word)) return false;
  if (isContainer()) return holdsOutsideFreeText(*this, word, false);
  // The fragment of a record is no refusal, whatever its field names spell.
  return word == "error" || !(response.starts_with('{') || response.starts_with('['));
}

Accepted readAccepted(const Reply& reply) {
  if (reply.response.empty()) throw Unusable("the reply is empty");
  return {};
}

}  // namespace tulvex
