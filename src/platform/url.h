#pragma once

#include <string>
#include <string_view>

namespace tulvex {

/// The parts of an address by which it is trusted or refused, in lower case. Empty where it has no such part.
struct Url {
  std::string scheme;
  std::string host;

  static Url parse(const std::string& address);

  bool isWeb() const { return (scheme == "http" || scheme == "https") && !host.empty(); }
  bool isMail() const { return scheme == "mailto"; }
  bool isLoopback() const;
  /// Whether the host is that domain or one of its subdomains.
  bool isWithin(std::string_view domain) const;
};

/// Where a link on the page at `base` leads.
std::string resolveUrl(const std::string& base, const std::string& link);

}  // namespace tulvex
