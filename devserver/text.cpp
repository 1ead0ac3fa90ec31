/*
 * Splits, parses and decodes request text and reads files, throwing on malformed numbers, broken
 * escapes and files that cannot be opened.
 */
#include "devserver/text.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tulvex::dev {
namespace {

template <typename Number>
Number parseWhole(std::string_view text, int base = 10) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  // from_chars stops at the first character it cannot use, so "12x" ends early and is rejected.
  // Empty text and overflow come back as errors.
  if (error != std::errc() || stop != end) throw std::invalid_argument("not a whole number");
  return value;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  // The separator must not be empty: it would match at 0 and the loop would not advance.
  // Neighbouring separators give empty pieces, so "a&&b" becomes "a", "" and "b".
  for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + separator.size())) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

int64_t parseInteger(std::string_view text) { return parseWhole<int64_t>(text); }

int parseInt(std::string_view text) { return parseWhole<int>(text); }

std::vector<int> parseInts(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  for (const std::string& piece : split(text, separator)) {
    // Empty pieces are passed over, so "1,,2" split at "," gives 1 and 2.
    if (!piece.empty()) numbers.push_back(parseInt(piece));
  }
  return numbers;
}

std::string formDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded += text[i] == '+' ? ' ' : text[i];
      continue;
    }
    // Both hex digits must be there: "%4" throws, "%41" gives "A".
    if (i + 2 >= text.size()) throw std::invalid_argument("broken escape");
    decoded += static_cast<char>(parseWhole<uint8_t>(text.substr(i + 1, 2), 16));
    i += 2;
  }
  return decoded;
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  // An empty file sets the failbit on `bytes`, yet str() still returns an empty string.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace tulvex::dev
