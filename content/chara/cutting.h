#pragma once

#include "chara/character.h"

namespace tulvex::figures {

/// One part of a rig: a piece of the puppet together with the pieces folded into it.
struct RigPart {
  std::string name;
  size_t piece;                 ///< the one whose joint it has
  std::vector<size_t> painted;  ///< from back to front
  size_t parent = 0;            ///< a part's number from 1, or 0 for the base
  Point joint;                  ///< in the stance, at the figure's size
  Point settled;                ///< how far the joint was moved onto whole numbers
  int pictures = 1;
  bool expressive = false;
  double turn = 0;    ///< of its pictures in the rig
  size_t anchor = 0;  ///< the number of the part that holds its piece's parent, which carries it, or 0
};

/// A puppet cut into as many parts as its character's rig has, numbered so that they stack as the pieces do.
struct Cutting {
  explicit Cutting(const Character& character);

  Puppet puppet;
  Pose stance;
  std::vector<RigPart> parts;

  /// How far the part is turned within its parent, compared with the stance.
  [[nodiscard]] double rotationOf(const RigPart& part, const Pose& pose) const;
  /// Where its joint lies in its parent's frame. A part hung elsewhere than on its piece's parent is moved so that it
  /// stays where the puppet has it.
  [[nodiscard]] Point placeOf(const RigPart& part, const Pose& pose) const;

 private:
  [[nodiscard]] double turnOf(const RigPart& part, const Pose& pose) const;
  [[nodiscard]] Point jointIn(const RigPart& part, const Pose& pose) const;
};

/// A part's pictures, all of one size.
struct PartPictures {
  std::vector<art::Canvas> pictures;
  Point centre;  ///< from the joint, in rig units
};
PartPictures paintPart(const Cutting& cutting, const RigPart& part);

}  // namespace tulvex::figures
