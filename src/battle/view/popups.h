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

/// The numbers that rise from the units. Each unit shows one every twelve steps, so that a volley can be read. A unit
/// of a later wave with the same side and index goes on with the queue of the one before it.
class Popups {
 public:
  explicit Popups(Parent layer) : layer_(layer) {}

  /// Queues a number for the place where the unit stands now.
  void numEffFunc(const Unit& unit, Popup popup);
  /// Once a step: shows the unit's next number if it is due.
  void release(const Unit& unit);
  /// Shows a number at once.
  void numEffViewFunc(Point at, Side over, Popup popup);
  /// What still waits to be shown over that unit.
  [[nodiscard]] std::vector<Popup> waiting(const Unit& unit) const;

 private:
  struct Waiting {
    std::deque<std::pair<Point, Popup>> popups;
    int time = 0;
  };

  Ref<Group> layer_;
  std::map<std::pair<Side, int>, Waiting> numEffQueue_;
};

}  // namespace tulvex::battle
