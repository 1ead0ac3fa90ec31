#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tulvex {

/// The numbered texts of the interface.
class TextTable {
 public:
  /// Each line is a number, a tab and the text, with \n for a line break.
  explicit TextTable(std::string_view source);

  /// The value takes the place of "{}" in the text.
  std::string getTextData(int id, std::string_view value = "") const;

 private:
  std::map<int64_t, std::string> texts_;
};

}  // namespace tulvex
