#pragma once

#include <deque>
#include <map>

#include "battle/unit.h"

namespace tulvex::battle {

enum class PopupCase { None, Strong, Weak, Energy };

/// A number to show over a unit: negative for damage, positive for a gain.
struct Popup {
  double num;
  PopupCase atbCase = PopupCase::None;
  bool criticalFlag = false;
};

/// The numbers that rise from the units. Each unit shows one every twelve steps, so that a volley can be read.
class Popups {
 public:
  explicit Popups(Parent layer) : layer_(layer) {}

  /// Queues a number for the place where the unit stands now.
  void numEffFunc(const Unit& unit, Popup popup);
  /// Once a step: shows the unit's next number if it is due.
  void release(const Unit& unit);
  /// Shows a number at once.
  void numEffViewFunc(Point at, Side over, Popup popup);
  void clear() { numEffQueue_.clear(); }

 private:
  struct Waiting {
    std::deque<std::pair<Point, Popup>> popups;
    int time = 0;
  };

  Ref<Group> layer_;
  std::map<std::pair<Side, int>, Waiting> numEffQueue_;
};

}  // namespace tulvex::battle
