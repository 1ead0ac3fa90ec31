#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace tulvex {

/// The text of a request: "key@value" pairs joined by "&". Typed text must have passed `fitsInQuery`.
class Query {
 public:
  Query() = default;
  template <class Value>
  Query(std::string_view key, const Value& value) {
    add(key, value);
  }

  Query& add(std::string_view key, std::string_view value) {
    text_.append(text_.empty() ? "" : "&").append(key).append("@").append(value);
    return *this;
  }
  template <std::integral Number>
  Query& add(std::string_view key, Number value) {
    return add(key, std::to_string(value));
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace tulvex
