#include "core/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "core/text.h"

namespace tulvex {

using Value = nlohmann::ordered_json;

/// The bridge between the opaque handle and the library's value.
struct Json::Access {
  static const Value& of(const Json& json) {
    static const Value null;
    return json.value_ ? *static_cast<const Value*>(json.value_.get()) : null;
  }
  static Json own(Value value) {
    Json json;
    json.value_ = std::make_shared<const Value>(std::move(value));
    return json;
  }
  /// A part of `whole` that shares its ownership.
  static Json part(const Json& whole, const Value& value) {
    Json json;
    json.value_ = std::shared_ptr<const void>(whole.value_, &value);
    return json;
  }
  /// The list or map that a text holds; any other value as it is.
  static Json unwrapped(const Json& json) {
    if (!of(json).is_string()) return json;
    const Json inner = parse(of(json).get_ref<const std::string&>());
    return of(inner).is_structured() ? inner : json;
  }
};

namespace {

// Copying and writing a value recurse, so absurd nesting is refused as the parser meets it.
constexpr size_t kMaxDepth = 64;
/// A value takes about a hundred bytes held, so a text of empty lists as large as a reply may come would take
/// gigabytes. The longest list of files that the game asks for has 700,000 values.
constexpr size_t kMaxValues = 1'000'000;

template <class T>
T required(std::optional<T> value, const char* kind) {
  if (!value) throw Unusable(std::string("expected ") + kind);
  return std::move(*value);
}

/// Builds the value that the library's own parser would, but adds each key of a map without searching the keys
/// before it, which made a map of thousands of keys (the download marks, say) take seconds to read. A key that comes
/// twice keeps its last value in its first place, as there. It gives up on a value nested deeper than `kMaxDepth`, or
/// holding more than `kMaxValues`.
class Builder {
 public:
  using number_integer_t = Value::number_integer_t;
  using number_unsigned_t = Value::number_unsigned_t;
  using number_float_t = Value::number_float_t;
  using string_t = Value::string_t;
  using binary_t = Value::binary_t;

  bool null() { return put(nullptr); }
  bool boolean(bool value) { return put(value); }
  bool number_integer(number_integer_t value) { return put(value); }
  bool number_unsigned(number_unsigned_t value) { return put(value); }
  bool number_float(number_float_t value, const string_t&) { return put(value); }
  bool string(string_t& value) { return put(std::move(value)); }
  bool binary(binary_t& value) { return put(Value::binary(std::move(value))); }
  bool start_object(std::size_t) { return open(Value::object()); }
  bool key(string_t& key) {
    open_.back().key = std::move(key);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Value::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  std::optional<Value> result;

 private:
  struct Open {
    Value value;
    std::string key;
    std::unordered_map<std::string, size_t> places;  ///< Of a map's keys so far.
  };

  bool open(Value value) {
    if (open_.size() >= kMaxDepth) return false;
    open_.push_back({.value = std::move(value)});
    return true;
  }
  bool close() {
    Value value = std::move(open_.back().value);
    open_.pop_back();
    return put(std::move(value));
  }
  bool put(Value value) {
    if (++values_ > kMaxValues) return false;
    if (open_.empty()) {
      result = std::move(value);
      return true;
    }
    Open& into = open_.back();
    if (into.value.is_array()) {
      into.value.push_back(std::move(value));
      return true;
    }
    auto& entries = into.value.get_ref<Value::object_t&>();
    const auto [place, isNew] = into.places.try_emplace(into.key, entries.size());
    if (isNew) {
      entries.emplace_back(std::move(into.key), std::move(value));
    } else {
      (entries.begin() + static_cast<std::ptrdiff_t>(place->second))->second = std::move(value);
    }
    return true;
  }

  std::vector<Open> open_;
  size_t values_ = 0;
};

}  // namespace

Json Json::parse(std::string_view text) {
  try {
    Builder builder;
    if (!Value::sax_parse(text, &builder) || !builder.result) return {};
    return Access::own(std::move(*builder.result));
  } catch (const std::bad_alloc&) {
    return {};
  }
}

bool Json::present() const { return !Access::of(*this).is_null(); }
bool Json::isNumber() const { return Access::of(*this).is_number(); }
bool Json::isText() const { return Access::of(*this).is_string(); }
bool Json::isContainer() const { return Access::of(Access::unwrapped(*this)).is_structured(); }

Json Json::container() const {
  Json whole = Access::unwrapped(*this);
  if (!Access::of(whole).is_structured()) throw Unusable("expected a list or a map");
  return whole;
}

Json Json::operator[](std::string_view key) const {
  const Json whole = Access::unwrapped(*this);
  const Value& value = Access::of(whole);
  if (value.is_object()) {
    const auto found = value.find(std::string(key));
    if (found != value.end()) return Access::part(whole, *found);
  } else if (value.is_array()) {
    const int64_t position = toInteger(key).value_or(0);
    if (position >= 1 && position <= static_cast<int64_t>(value.size()))
      return Access::part(whole, value[position - 1]);
  }
  return {};
}

std::vector<Json::Entry> Json::entries() const {
  const Json whole = Access::unwrapped(*this);
  const Value& value = Access::of(whole);
  std::vector<Entry> result;
  if (!value.is_structured()) return result;
  for (auto it = value.begin(); it != value.end(); ++it) {
    result.emplace_back(value.is_object() ? it.key() : std::to_string(result.size() + 1), Access::part(whole, *it));
  }
  if (value.is_object()) {
    // Each key is read as a number once, not at every comparison.
    std::vector<std::pair<int64_t, size_t>> order;
    order.reserve(result.size());
    for (size_t i = 0; i < result.size(); ++i) {
      order.emplace_back(toInteger(result[i].first).value_or(std::numeric_limits<int64_t>::max()), i);
    }
    std::ranges::stable_sort(order, {}, &std::pair<int64_t, size_t>::first);
    std::vector<Entry> sorted;
    sorted.reserve(result.size());
    for (const auto& [number, i] : order) sorted.push_back(std::move(result[i]));
    return sorted;
  }
  return result;
}

std::vector<Json> Json::items() const {
  std::vector<Json> result;
  for (Entry& entry : entries()) result.push_back(std::move(entry.second));
  return result;
}

std::optional<double> Json::maybeDouble() const {
  const Value& value = Access::of(*this);
  if (value.is_number()) return value.get<double>();
  return value.is_string() ? toNumber(value.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<int64_t> Json::maybeInt64() const {
  const auto text = maybeText();
  return text ? toInteger(*text) : std::nullopt;
}

std::optional<int> Json::maybeInt() const {
  const auto value = maybeInt64();
  if (!value || *value != static_cast<int>(*value)) return {};
  return static_cast<int>(*value);
}

std::optional<std::string> Json::maybeText() const {
  const Value& value = Access::of(*this);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return numberText(value.get<double>());
  if (value.is_number()) return value.dump();
  return {};
}

double Json::toDouble() const { return required(maybeDouble(), "a number"); }
int64_t Json::toInt64() const { return required(maybeInt64(), "a whole number"); }
int Json::toInt() const { return required(maybeInt(), "a whole number"); }
std::string Json::toText() const { return required(maybeText(), "a text"); }

bool Json::toBool() const {
  const Value& value = Access::of(*this);
  return value.is_boolean() ? value.get<bool>() : toText("") == "true" || toDouble(0) != 0;
}

Json::Json(bool value) : Json(Access::own(value)) {}
Json::Json(int64_t value) : Json(Access::own(value)) {}
Json::Json(const std::string& value) : Json(Access::own(value)) {}
Json::Json(double value)
    : Json(value == std::trunc(value) && std::abs(value) < 0x1p53 ? Access::own(static_cast<int64_t>(value))
                                                                  : Access::own(value)) {}

Json Json::object(const std::vector<Entry>& entries) {
  Value value = Value::object();
  for (const auto& [key, item] : entries) {
    if (item.value_) value[key] = Access::of(item);
  }
  return Access::own(std::move(value));
}

Json Json::array(const std::vector<Json>& items) {
  Value value = Value::array();
  for (const Json& item : items) value.push_back(Access::of(item));
  return Access::own(std::move(value));
}

std::string Json::dump() const { return Access::of(*this).dump(-1, ' ', false, Value::error_handler_t::replace); }

}  // namespace tulvex
