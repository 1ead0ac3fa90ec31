#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chara/look.h"
#include "chara/pen.h"
#include "chara/pose.h"

namespace tulvex::figures {

/// Rig units covered by one pixel of a part's picture.
constexpr double kUnitsPerPixel = 1 / 0.7;

/// One cut-out of a puppet. It is drawn in the coordinates of the upright figure with hanging limbs: the origin on the
/// ground, y downward, facing right.
struct Piece {
  std::string label;
  std::string parent;  ///< empty on the base
  Point joint;
  /// Its angle on screen; without one it turns with its parent.
  std::function<double(const Pose&)> turn;
  std::function<void(Pen&, int picture)> draw;
  /// Its pictures are the moods.
  bool expressive = false;
  /// A rig with fewer parts than pieces paints those of the lowest rank into their parents; 0 never.
  int foldRank = 0;
  /// For a prop, whose pictures are those of the sprite named by its label: how far they are turned.
  std::optional<double> spriteTurn;
};

/// The pieces of a figure from back to front, and where portraits find its face.
struct Puppet {
  std::vector<Piece> pieces;
  Point face;
  double faceRadius = 56;
  double height = 200;
  double hover = 0;  ///< how far above the ground it flies
  double size = 1;

  [[nodiscard]] size_t indexOf(const std::string& label) const;
  [[nodiscard]] double angleOf(const Piece& piece, const Pose& pose) const;
  /// Where the piece's joint lies in the pose, before the figure as a whole is moved or sized.
  [[nodiscard]] Point jointOf(const Piece& piece, const Pose& pose) const;
  void drawPiece(Pen& pen, const Piece& piece, const Pose& pose, int picture) const;
  /// The whole figure at size 1, for portraits.
  void draw(Pen& pen, const Pose& pose) const;
};

Puppet buildPuppet(const Look& look);

Puppet humanoid(const Look& look);
Puppet floater(const Look& look);
Puppet golem(const Look& look);
Puppet moth(const Look& look);
Puppet tank(const Look& look);
Puppet slime(const Look& look);
Puppet ghost(const Look& look);
Puppet dragon(const Look& look);

}  // namespace tulvex::figures
