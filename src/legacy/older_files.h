#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tulvex {
class Json;
}

namespace tulvex::legacy {

using CsvLines = std::vector<std::vector<std::string>>;

/// Whole files in a resource folder, with their line ends as they are.
class ResourceFiles {
 public:
  explicit ResourceFiles(std::string folder) : folder_(std::move(folder)) {}

  bool dataSave(const std::string& name, std::string_view text) const;
  /// A missing file reads as absent and is created empty.
  std::optional<std::string> dataLoad(const std::string& name) const;
  bool csvSave(const std::string& name, const CsvLines& rows) const;
  CsvLines csvLoad(const std::string& name) const;

 private:
  std::string folder_;
};

/// Empty lines are dropped.
CsvLines csv_to_array(std::string_view text, std::string_view separator = ",");
/// What lies between the first start marker at or after byte `from` (counted from 1) and the next end marker; the whole
/// text when either is missing.
std::string subString(std::string_view text, std::string_view startMarker, std::string_view endMarker, size_t from = 1);
std::string setImgName(const std::string& name, std::string_view language);
std::string utf8replace(std::string_view text, const std::map<std::string, std::string>& replacements);

/// A value, or a map two levels deep, as lines for `App::print`.
std::string print_ro(const Json& value);
/// A map and all the maps within it, indented by tabs.
std::string var_dump(const Json& value);

}  // namespace tulvex::legacy
