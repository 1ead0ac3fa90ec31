#include "platform/url.h"

#include <curl/curl.h>

#include <cctype>

#include "platform/owned.h"

namespace tulvex {
namespace {

using Parser = Owned<CURLU, curl_url_cleanup>;

constexpr unsigned kLenient = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;

std::string lowered(std::string_view text) {
  std::string result;
  for (const unsigned char letter : text) result += static_cast<char>(std::tolower(letter));
  return result;
}

std::string schemeOf(const std::string& address) {
  const std::string lower = lowered(address);
  const size_t end = lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
  return end != std::string::npos && lower[end] == ':' ? lower.substr(0, end) : "";
}

bool read(const Parser& parser, const std::string& address) {
  return curl_url_set(parser.get(), CURLUPART_URL, address.c_str(), kLenient) == CURLUE_OK;
}

std::string part(const Parser& parser, CURLUPart which) {
  char* text = nullptr;
  curl_url_get(parser.get(), which, &text, 0);
  const Owned<char, curl_free> owned(text);
  return text ? text : "";
}

}  // namespace

Url Url::parse(const std::string& address) {
  const Parser parser(curl_url());
  // A browser ends the host at a backslash and curl does not; the reading that a browser would act on counts.
  const bool parsed = read(parser, address.substr(0, address.find('\\')));
  return {schemeOf(address), parsed ? lowered(part(parser, CURLUPART_HOST)) : ""};
}

bool Url::isLoopback() const {
  const bool numeric = host.find_first_not_of("0123456789.") == std::string::npos;
  return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

bool Url::isWithin(std::string_view domain) const {
  const std::string lower = lowered(domain);
  return !lower.empty() && (host == lower || host.ends_with("." + lower));
}

std::string resolveUrl(const std::string& base, const std::string& link) {
  if (!schemeOf(link).empty()) return link;
  if (link.empty() || link[0] == '#') return base.substr(0, base.find('#')) + link;
  const Parser parser(curl_url());
  return read(parser, base) && read(parser, link) ? part(parser, CURLUPART_URL) : link;
}

}  // namespace tulvex
