/*
 * Cuts, joins, measures and converts text without keeping any state between calls. Replacing and
 * counting are built on `split`, which gives one piece more than there are separators, and the
 * number readers share one strict parser that takes the whole text or nothing. The UTF-8 functions
 * step by lead byte, and the countdowns work on seconds first made whole and non-negative.
 */
#include "core/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace tulvex {
namespace {

constexpr int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDigitOrLetter(char c) { return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Blanks around the number are allowed, but anything else left over refuses it: " 12 " gives 12,
// while "12a", "+5" and an empty text give nothing.
template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return {};
  return value;
}

// NaN fails the comparison and becomes 0 like a negative; the cap keeps the cast within int64_t,
// even for infinity.
int64_t wholeSeconds(double seconds) { return seconds > 0 ? static_cast<int64_t>(std::min(seconds, 1e15)) : 0; }

}  // namespace

// Empty pieces are kept, so "a,,b" gives three and an empty text gives one. An empty separator
// leaves the text in one piece, as searching for it would never advance.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string join(const std::vector<int>& numbers, std::string_view separator) {
  return fmt::to_string(fmt::join(numbers, separator));
}

// Pieces that are not whole numbers in the range of int are dropped, so "1,x,3" gives 1 and 3 and
// later positions shift.
std::vector<int> splitNumbers(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  for (const std::string& piece : split(text, separator)) {
    if (const auto number = parseWhole<int>(piece)) numbers.push_back(*number);
  }
  return numbers;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Matches do not overlap: "aa" is counted once in "aaa".
int stringCount(std::string_view text, std::string_view part) { return static_cast<int>(split(text, part).size()) - 1; }

// A stray or invalid byte, or an offset past the end, counts as 1, so the loops that add this
// always move on.
int utf8charbytes(std::string_view text, size_t offset) {
  const auto lead = static_cast<unsigned char>(offset < text.size() ? text[offset] : 0);
  if (lead >= 194 && lead <= 223) return 2;
  if (lead >= 224 && lead <= 239) return 3;
  if (lead >= 240 && lead <= 244) return 4;
  return 1;
}

int utf8len(std::string_view text) {
  int count = 0;
  for (size_t at = 0; at < text.size(); at += utf8charbytes(text, at)) ++count;
  return count;
}

// Positions count characters from 1, both ends included, and negative ones count from the end: in
// "abcde", -3 to -1 becomes 3 to 5 and gives "cde".
std::string utf8sub(std::string_view text, int first, int last) {
  const int length = utf8len(text);
  if (first < 0) first += length + 1;
  if (last < 0) last += length + 1;
  std::string result;
  int position = 1;
  for (size_t at = 0; at < text.size() && position <= last; at += utf8charbytes(text, at), ++position) {
    if (position >= first) result += text.substr(at, utf8charbytes(text, at));
  }
  return result;
}

std::string escape(std::string_view text) {
  std::string result;
  for (const char c : text) {
    // The line feed itself follows below as "%0A", so a line break goes out as CR LF.
    if (c == '\n') result += "%0D";
    if (isDigitOrLetter(c)) {
      result += c;
    } else {
      result += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return result;
}

std::optional<double> toNumber(std::string_view text) {
  const auto value = parseWhole<double>(text);
  // The parser also accepts "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int64_t> toInteger(std::string_view text) {
  // Tried first because a double cannot hold every whole number beyond 2^53. The fallback serves
  // forms such as "1e3", which gives 1000, and "2.7", which is cut to 2.
  if (const auto exact = parseWhole<int64_t>(text)) return exact;
  const auto value = toNumber(text);
  if (!value || std::abs(*value) >= 0x1p63) return {};
  return static_cast<int64_t>(*value);
}

// Fourteen digits hide rounding noise, so 0.1 + 0.2 gives "0.3"; negative zero is written as "0".
std::string numberText(double value) { return fmt::format("{:.14g}", value == 0 ? 0.0 : value); }

// Accepts only the digits 0 to 9, no letters; an empty text passes, here and in `isHanAlpha`.
bool isHanAlphaNum(std::string_view text) { return std::ranges::all_of(text, isDigit); }
bool isHanAlpha(std::string_view text) { return std::ranges::all_of(text, isDigitOrLetter); }
bool fitsInQuery(std::string_view text) { return text.find_first_of("&@") == std::string_view::npos; }

// Positive `fields` drop units from the front and negative ones from the back; 0 and 1 allow all.
// A dropped larger unit stays in the next one: 90000 seconds give "25:00:00" with 2.
std::string makeCountDown(double seconds, int fields, bool unitWords, std::string_view dayText) {
  int64_t left = wholeSeconds(seconds);
  // Returns the whole units and leaves the rest: from 3725, an hour gives 1 and leaves 125.
  const auto take = [&left](int64_t unit) { return std::exchange(left, left % unit) / unit; };
  std::string text;
  if (fields >= -3 && fields <= 1 && left >= kDay) text += fmt::format("{}日{}", take(kDay), dayText);
  if (fields >= -2 && fields <= 2 && left >= kHour)
    text += fmt::format("{:02}{}", take(kHour), unitWords ? "時間" : ":");
  if (fields >= -1 && fields <= 3) text += fmt::format("{:02}{}", take(kMinute), unitWords ? "分" : ":");
  if (fields >= 0) text += fmt::format("{:02}{}", left, unitWords ? "秒" : "");
  return text;
}

std::string makeCountDownB(double seconds) {
  const int64_t left = wholeSeconds(seconds);
  // Days round up while the smaller units round down: 25 hours show as 2 days, but 119 minutes as
  // 1 hour.
  if (left >= kDay) return fmt::format("{}日", (left + kDay - 1) / kDay);
  if (left >= kHour) return fmt::format("{}時間", left / kHour);
  if (left >= kMinute) return fmt::format("{}分", left / kMinute);
  return fmt::format("{}秒", left);
}

}  // namespace tulvex
