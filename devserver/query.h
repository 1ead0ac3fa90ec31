#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tulvex::dev {

/// The pairs of a request such as "t@roll&mid@12". Asking for a missing or ill-formed value throws, which answers the
/// request with "error".
class Query {
 public:
  /// A bare word counts as a key with an empty value. Throws when a key comes twice or the text is not UTF-8.
  explicit Query(std::string_view text);

  bool has(const std::string& key) const { return pairs_.contains(key); }
  const std::string& text(const std::string& key) const;
  int number(const std::string& key) const;
  int64_t id(const std::string& key) const;
  /// A number of at least 1.
  int count(const std::string& key) const;

  /// Whether every pair of `command` is here too.
  bool includes(const Query& command) const;
  size_t size() const { return pairs_.size(); }

 private:
  std::map<std::string, std::string> pairs_;
};

}  // namespace tulvex::dev
