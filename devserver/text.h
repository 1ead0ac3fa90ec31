#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tulvex::dev {

/// The pieces between separators, empty ones included; an empty text has none.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The whole number that `text` spells. Throws on anything else, which answers a request with "error".
int64_t parseInteger(std::string_view text);
int parseInt(std::string_view text);

/// The numbers of a list such as "10031,10032"; empty places are left out.
std::vector<int> parseInts(std::string_view text, std::string_view separator = ",");

/// Undoes form encoding. Throws on a broken escape.
std::string formDecode(std::string_view text);

/// A file's bytes. Throws when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace tulvex::dev
