#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tulvex {

/// Thrown by a `Json` getter without a fallback when the value is not there or not of that kind. Whoever reads a whole
/// reply or file catches it (see `tryRead`), so a reader only states what it needs.
struct Unusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// An immutable JSON value, read leniently: a number may come as text, a list as a map keyed "1".."n", an empty map as
/// `[]`, and a list or map as JSON inside a text. Looking up what is not there gives an absent value.
class Json {
 public:
  using Entry = std::pair<std::string, Json>;

  Json() = default;
  /// Absent when the text is not JSON, or holds more than a million values, or there is no memory for it.
  static Json parse(std::string_view text);

  /// Neither absent nor null.
  bool present() const;
  bool isNumber() const;  ///< As a JSON number, not as text.
  bool isText() const;
  /// A list or a map, also inside a text.
  bool isContainer() const;
  /// This value, which must be a list or a map.
  Json container() const;

  Json operator[](std::string_view key) const;
  /// The elements of a list, or the values of a map (numeric keys first, in their order). Empty for anything else.
  std::vector<Json> items() const;
  /// The same with their keys; those of a list are "1".."n".
  std::vector<Entry> entries() const;
  /// `items`, each turned into a struct.
  template <class Read>
  auto list(Read read) const {
    std::vector<decltype(read(*this))> result;
    for (const Json& item : items()) result.push_back(read(item));
    return result;
  }

  std::optional<double> maybeDouble() const;
  std::optional<int64_t> maybeInt64() const;
  std::optional<int> maybeInt() const;
  /// A text, or a number in its decimal form.
  std::optional<std::string> maybeText() const;

  double toDouble() const;
  int64_t toInt64() const;
  int toInt() const;
  std::string toText() const;
  double toDouble(double fallback) const { return maybeDouble().value_or(fallback); }
  int64_t toInt64(int64_t fallback) const { return maybeInt64().value_or(fallback); }
  int toInt(int fallback) const { return maybeInt().value_or(fallback); }
  std::string toText(std::string fallback) const { return maybeText().value_or(std::move(fallback)); }
  /// True for true, "true" and any number but 0.
  bool toBool() const;

  // Writing. Doubles survive exactly, and whole ones are written without ".0".
  Json(bool value);
  Json(int value) : Json(int64_t{value}) {}
  Json(int64_t value);
  Json(double value);
  Json(const std::string& value);
  Json(const char* value) : Json(std::string(value)) {}
  /// Keeps the order given, and leaves absent values out.
  static Json object(const std::vector<Entry>& entries);
  static Json array(const std::vector<Json>& items);
  std::string dump() const;

 private:
  struct Access;
  std::shared_ptr<const void> value_;
};

/// What `read` makes of the source, or nothing when it is unusable or there is no memory for what it makes.
template <class Source, class Read>
auto tryRead(const Source& source, Read&& read) -> std::optional<decltype(read(source))> {
  try {
    return read(source);
  } catch (const Unusable&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace tulvex
