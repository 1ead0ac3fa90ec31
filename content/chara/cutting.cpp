#include "chara/cutting.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "chara/choreography.h"

namespace tulvex::figures {
namespace {

constexpr size_t kBase = -1;

/// Which pieces keep a joint of their own, and in what order their parts are listed.
class Folding {
 public:
  Folding(const Puppet& puppet, const Character& character) : puppet_(puppet), folded_(puppet.pieces.size()) {
    std::vector<size_t> order(folded_.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t i) { return puppet.pieces[i].foldRank; });
    size_t count = order.size();
    for (const size_t i : order) {
      const Piece& piece = puppet.pieces[i];
      folded_[i] = count > character.parts && piece.foldRank > 0 && !character.names.contains(piece.label);
      count -= folded_[i] ? 1 : 0;
    }
    if (count != character.parts) {
      throw std::runtime_error(fmt::format("character {} has {} parts, not {}", character.id, count, character.parts));
    }
  }

  size_t ownerOf(size_t piece) const { return folded_[piece] ? holderOf(piece) : piece; }
  size_t holderOf(size_t piece) const {
    const std::string& parent = puppet_.pieces[piece].parent;
    return parent.empty() ? kBase : ownerOf(puppet_.indexOf(parent));
  }

  /// The player puts a child that is listed before its parent behind it, the last listed furthest back.
  void list(size_t piece, std::vector<size_t>& listed) const {
    const size_t firstInFront = piece == kBase ? 0 : piece + 1;
    for (size_t child = firstInFront; child-- > 0;) listIfChild(child, piece, listed);
    if (piece != kBase) listed.push_back(piece);
    for (size_t child = firstInFront; child < folded_.size(); ++child) listIfChild(child, piece, listed);
  }

 private:
  void listIfChild(size_t child, size_t piece, std::vector<size_t>& listed) const {
    if (!folded_[child] && holderOf(child) == piece) list(child, listed);
  }

  const Puppet& puppet_;
  std::vector<bool> folded_;
};

std::string partName(const Character& character, const Piece& piece, size_t number) {
  if (piece.spriteTurn) return piece.label;
  const auto given = character.names.find(piece.label);
  return given != character.names.end() ? given->second : fmt::format("{:02}_{}", number, piece.label);
}

/// Grows the box from `least` to `most` until it holds every painted pixel.
void coverInk(const art::Canvas& canvas, Point& least, Point& most) {
  cairo_surface_t* surface = cairo_get_target(canvas.cairo());
  cairo_surface_flush(surface);
  const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x, ++pixel) {
      if (*pixel == 0) continue;
      least = {std::min<double>(least.x, x), std::min<double>(least.y, y)};
      most = {std::max<double>(most.x, x + 1), std::max<double>(most.y, y + 1)};
    }
  }
}

}  // namespace

Cutting::Cutting(const Character& character) : puppet(character.puppet()), stance(stanceOf(character.look)) {
  const Folding folding(puppet, character);
  std::vector<size_t> listed;
  folding.list(kBase, listed);
  for (const size_t piece : listed) {
    RigPart part{.name = partName(character, puppet.pieces[piece], parts.size() + 1),
                 .piece = piece,
                 .joint = puppet.jointOf(puppet.pieces[piece], stance) * puppet.size};
    if (const size_t holder = folding.holderOf(piece); holder != kBase) {
      part.parent = static_cast<size_t>(std::ranges::find(listed, holder) - listed.begin()) + 1;
    }
    for (size_t other = 0; other < puppet.pieces.size(); ++other) {
      if (folding.ownerOf(other) != piece) continue;
      part.painted.push_back(other);
      part.expressive |= puppet.pieces[other].expressive;
    }
    if (part.expressive) part.pictures = kMoodCount;
    for (const auto* shownPictures : {&character.idlePictures, &character.victory.pictures}) {
      for (const KeyPicture& shown : *shownPictures) {
        if (shown.part == part.name) part.pictures = std::max({part.pictures, shown.first + 1, shown.last + 1});
      }
    }
    parts.push_back(std::move(part));
  }
}

double Cutting::rotationOf(const RigPart& part, const Pose& pose) const {
  const auto turned = [&](const RigPart& each) {
    return puppet.angleOf(puppet.pieces[each.piece], pose) - puppet.angleOf(puppet.pieces[each.piece], stance);
  };
  return turned(part) - (part.parent == 0 ? 0 : turned(parts[part.parent - 1]));
}

Point Cutting::restPlaceOf(const RigPart& part) const {
  return part.parent == 0 ? part.joint : part.joint - parts[part.parent - 1].joint;
}

PartPictures paintPart(const Cutting& cutting, const RigPart& part) {
  // No piece reaches further than this from its joint.
  constexpr double kReach = 190;
  const double scale = cutting.puppet.size / kUnitsPerPixel;
  const int half = static_cast<int>(kReach * scale);
  const Point origin = Point{1, 1} * half - part.joint * (1 / kUnitsPerPixel);
  std::vector<art::Canvas> sheets;
  Point least{2.0 * half, 2.0 * half}, most;
  for (int picture = 0; picture < part.pictures; ++picture) {
    Pen pen(sheets.emplace_back(2 * half, 2 * half));
    pen.at({origin.x, origin.y, 0, scale}, [&] {
      for (const size_t index : part.painted) {
        const Piece& piece = cutting.puppet.pieces[index];
        const bool varies = part.expressive ? piece.expressive : index == part.piece;
        cutting.puppet.drawPiece(pen, piece, cutting.stance, varies ? picture : 0);
      }
    });
    coverInk(sheets.back(), least, most);
  }
  // A clear rim keeps the edges smooth when the picture is turned.
  const art::Box ink = art::Box{least.x, least.y, most.x - least.x, most.y - least.y}.inset(-1);
  PartPictures result{.centre = (ink.center() - Point{1, 1} * half) * kUnitsPerPixel};
  for (const art::Canvas& sheet : sheets) {
    result.pictures.emplace_back(static_cast<int>(ink.w), static_cast<int>(ink.h))
        .draw(sheet, sheet.box().moved(-ink.x, -ink.y));
  }
  return result;
}

}  // namespace tulvex::figures
