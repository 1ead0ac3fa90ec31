#pragma once

#include <deque>
#include <string>

#include "tools/client.h"
#include "tools/sight.h"

namespace tulvex::tools {

/// What a step points at: a place, a quoted text or a picture's path.
struct Target {
  std::optional<Point> place;
  bool isText = false;
  std::string name;

  /// Where it is now, if it shows.
  std::optional<Point> locate(const Client& client) const;
};

/// The words of one line of a script, taken from the left. A word that is not what is asked for throws.
class Step {
 public:
  explicit Step(const std::string& line);

  bool done() const { return words_.empty(); }
  /// Takes the next word if it is this one, unquoted.
  bool take(std::string_view keyword);
  bool atNumber() const;
  std::string word();
  double number();
  Point point();
  Target target();

 private:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  std::deque<Word> words_;
};

}  // namespace tulvex::tools
