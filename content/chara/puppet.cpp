/*
 * Builds a figure as a list of pieces and poses it by walking from each piece up through its
 * parents, which are looked up by label. A chain must end at a piece with an empty parent, or the
 * recursion would not stop.
 */
#include "chara/puppet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tulvex::figures {
namespace {

Puppet puppetOfPlan(const Look& look) {
  switch (look.plan) {
    case Plan::Floater: return floater(look);
    case Plan::Golem: return golem(look);
    case Plan::Moth: return moth(look);
    case Plan::Tank: return tank(look);
    case Plan::Slime: return slime(look);
    case Plan::Ghost: return ghost(look);
    case Plan::Dragon: return dragon(look);
    case Plan::Humanoid: break;
  }
  return humanoid(look);
}

}  // namespace

size_t Puppet::indexOf(const std::string& label) const {
  const auto found = std::ranges::find(pieces, label, &Piece::label);
  if (found == pieces.end()) throw std::invalid_argument("no piece " + label);
  return static_cast<size_t>(found - pieces.begin());
}

double Puppet::angleOf(const Piece& piece, const Pose& pose) const {
  // A piece's own turn replaces its parent's angle and is not added to it.
  if (piece.turn) return piece.turn(pose);
  return piece.parent.empty() ? 0 : angleOf(pieces[indexOf(piece.parent)], pose);
}

Point Puppet::jointOf(const Piece& piece, const Pose& pose) const {
  if (piece.parent.empty()) return piece.joint;
  const Piece& parent = pieces[indexOf(piece.parent)];
  const Point origin = jointOf(parent, pose);
  const double angle = angleOf(parent, pose) * kDegree;
  // Both joints belong to the upright figure, so their difference is what the parent's angle
  // rotates: (0, 40) at 90 degrees becomes (-40, 0).
  const Point offset{piece.joint.x - parent.joint.x, piece.joint.y - parent.joint.y};
  return {origin.x + offset.x * std::cos(angle) - offset.y * std::sin(angle),
          origin.y + offset.x * std::sin(angle) + offset.y * std::cos(angle)};
}

void Puppet::drawPiece(Pen& pen, const Piece& piece, const Pose& pose, int picture) const {
  const Point joint = jointOf(piece, pose);
  pen.at({joint.x, joint.y, angleOf(piece, pose)}, [&] {
    // Brings the joint to the origin first, so that the piece turns about its joint and not about
    // the ground point.
    pen.at({-piece.joint.x, -piece.joint.y}, [&] { piece.draw(pen, picture); });
  });
}

void Puppet::draw(Pen& pen, const Pose& pose) const {
  for (const Piece& piece : pieces) drawPiece(pen, piece, pose, piece.expressive ? static_cast<int>(pose.mood) : 0);
}

Puppet buildPuppet(const Look& look) {
  Puppet puppet = puppetOfPlan(look);
  puppet.size = look.size;
  return puppet;
}

}  // namespace tulvex::figures
