#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tulvex {

/// The pieces between the separators; empty ones are kept, so "" gives one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string join(const std::vector<int>& numbers, std::string_view separator);
/// The whole numbers of a list such as "10031,10032"; other pieces are passed over.
std::vector<int> splitNumbers(std::string_view text, std::string_view separator = ",");
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
bool contains(std::string_view text, std::string_view part);
int stringCount(std::string_view text, std::string_view part);

/// The length in bytes of the character that starts at that byte. A stray byte counts as one character.
int utf8charbytes(std::string_view text, size_t offset = 0);
int utf8len(std::string_view text);
/// Characters `first` to `last`, counted from 1, or from the end when negative.
std::string utf8sub(std::string_view text, int first, int last = -1);

/// The form encoding of request bodies.
std::string escape(std::string_view text);

/// The finite number that the whole text spells, blanks around it aside.
std::optional<double> toNumber(std::string_view text);
/// The same, cut to a whole number.
std::optional<int64_t> toInteger(std::string_view text);
/// A number as the player reads it: whole ones without ".0", others to 14 digits.
std::string numberText(double value);

/// Whether every byte is an ASCII digit.
bool isHanAlphaNum(std::string_view text);
/// Whether every byte is an ASCII digit or letter.
bool isHanAlpha(std::string_view text);
/// Whether typed text can be a value of a query, which has no way to write "&" or "@".
bool fitsInQuery(std::string_view text);

/// A remaining time such as "1日01:01:01". A positive `fields` (2 hours, 3 minutes, 4 seconds) names the largest unit
/// shown; a negative one drops that many of the smallest.
std::string makeCountDown(double seconds, int fields = 0, bool unitWords = false, std::string_view dayText = "");
/// A remaining time in its largest unit alone.
std::string makeCountDownB(double seconds);

}  // namespace tulvex
