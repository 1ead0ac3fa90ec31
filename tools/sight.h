#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace tulvex {
class Stage;
}

namespace tulvex::tools {

/// A text or a picture whose centre is on the screen, not masked away and not transparent. It may still be covered.
struct Sight {
  bool isText = false;
  std::string name;  ///< The text, or the picture's path.
  Point center;
};

/// From the bottom up.
std::vector<Sight> look(const Stage& stage);
/// The texts of each open alert, one line for each.
std::vector<std::string> alertTexts(const Stage& stage);
/// The topmost text equal to that or else containing it, or the topmost picture whose path ends so.
std::optional<Sight> find(const Stage& stage, bool isText, const std::string& name);

}  // namespace tulvex::tools
