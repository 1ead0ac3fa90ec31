#pragma once

#include "battle/unit.h"

namespace tulvex::battle {

/// The faces at the foot of the screen, each with its unit's two gauges. A tap on one fires its special.
class FaceRow {
 public:
  explicit FaceRow(Battle& battle) : battle_(battle) {}

  void clear();
  /// Keeps a place for the unit if it is of the watching side and no guest.
  void add(Unit& unit);
  /// Draws the faces of the units that were added.
  void build();
  /// Makes the gauges and marks follow their units.
  void update();
  /// The sound and sparkles of a special that has become ready.
  void announce(const Unit& unit);

  /// On the screen.
  [[nodiscard]] std::optional<Point> positionOf(const Unit& unit) const;
  [[nodiscard]] std::vector<const Unit*> units() const;

 private:
  struct Face {
    Unit* unit;
    double x = 0;
    Ref<Group> icon, iconFlash;
    Ref<Node> HPgaugeBottom, ENgaugeBottom;
  };

  void makeFaceIcon(Face& face);

  Battle& battle_;
  std::vector<Face> faces_;
};

}  // namespace tulvex::battle
