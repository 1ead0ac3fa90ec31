/*
 * Cuts a puppet into the numbered parts of a character's rig and paints the pictures of each part.
 * The Cutting constructor folds surplus pieces into their parents, settles the drawing order,
 * hangs the kept pieces in a Tree, reshapes that tree if the recipe asks for it, and numbers it.
 * Parts are stored in number order, so part n is parts[n - 1], and the pose methods find parents
 * and anchors that way. A part count, shape or numbering that cannot be met raises
 * std::runtime_error. paintPart works on a finished Cutting and draws a part's own and folded
 * pieces around its joint.
 */
#include "chara/cutting.h"

#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <queue>
#include <set>
#include <stdexcept>

#include "chara/choreography.h"

namespace tulvex::figures {
namespace {

// Wraps to the largest size_t, which no piece index reaches, so it can stand beside real indices.
constexpr size_t kBase = -1;

/// Which pieces keep a joint of their own.
class Folding {
 public:
  // Keeps a reference to the puppet, which must outlive this object; the character is read only
  // here.
  Folding(const Puppet& puppet, const Character& character) : puppet_(puppet), folded_(puppet.pieces.size()) {
    const std::vector<std::string>& chosen = character.rig.folds;
    std::vector<size_t> order(folded_.size());
    std::iota(order.begin(), order.end(), 0);
    // Low ranks are folded first, and the stable sort leaves equal ranks in the puppet's order, so
    // the same input is cut the same way each time.
    std::ranges::stable_sort(order, {}, [&](size_t i) { return puppet.pieces[i].foldRank; });
    size_t count = order.size();
    for (const size_t i : order) {
      const Piece& piece = puppet.pieces[i];
      // Without a list of folds, pieces are folded until the count is down to the wanted parts,
      // sparing rank 0 and pieces with a given name. With 20 pieces and 17 parts, the first three
      // that qualify are folded. A list replaces all these tests.
      folded_[i] = chosen.empty()
                       ? count > character.parts && piece.foldRank > 0 && !character.names.contains(piece.label)
                       : std::ranges::find(chosen, piece.label) != chosen.end();
      count -= folded_[i] ? 1 : 0;
    }
    if (count != character.parts) {
      throw std::runtime_error(fmt::format("character {} has {} parts, not {}", character.id, count, character.parts));
    }
  }

  bool folded(size_t piece) const { return folded_[piece]; }
  size_t ownerOf(size_t piece) const { return folded_[piece] ? holderOf(piece) : piece; }
  // Calls ownerOf in turn, so the two climb over folded parents to the nearest piece that keeps
  // its joint, or return kBase when the parents run out.
  size_t holderOf(size_t piece) const {
    const std::string& parent = puppet_.pieces[piece].parent;
    return parent.empty() ? kBase : ownerOf(puppet_.indexOf(parent));
  }

 private:
  const Puppet& puppet_;
  std::vector<bool> folded_;
};

/// A rig's tree over its parts in drawing order, back to front: each part's parent there, or -1 for the base. The
/// player draws a part's whole subtree in one run, so every subtree must be an unbroken stretch of that order.
class Tree {
 public:
  // The parent links must be free of cycles, as each climb ends only at a negative parent.
  explicit Tree(std::vector<int> parents) : parents_(std::move(parents)), lo_(parents_.size()), hi_(parents_.size()) {
    for (size_t i = 0; i < parents_.size(); ++i) lo_[i] = hi_[i] = static_cast<int>(i);
    std::vector<int> sizes(parents_.size(), 1);
    for (size_t i = 0; i < parents_.size(); ++i) {
      for (int up = parents_[i]; up >= 0; up = parents_[up]) {
        lo_[up] = std::min(lo_[up], static_cast<int>(i));
        hi_[up] = std::max(hi_[up], static_cast<int>(i));
        ++sizes[up];
      }
    }
    // A stretch has no gap when its length equals the size of the subtree. With parents {-1, 0,
    // -1, 0}, part 0 spans positions 0 to 3, which is four, but its subtree has three parts, so
    // the tree is broken.
    for (size_t i = 0; i < parents_.size(); ++i) unbroken_ &= hi_[i] - lo_[i] + 1 == sizes[i];
  }

  const std::vector<int>& parents() const { return parents_; }
  bool unbroken() const { return unbroken_; }
  size_t onBase() const { return static_cast<size_t>(std::ranges::count(parents_, -1)); }
  size_t behindParent() const {
    size_t count = 0;
    for (size_t i = 0; i < parents_.size(); ++i) count += static_cast<int>(i) < parents_[i] ? 1 : 0;
    return count;
  }
  // Counts levels of parts: one hung on the base is at level 1, and a tree without parts has depth
  // 0.
  size_t depth() const {
    size_t deepest = 0;
    for (int i = 0; i < static_cast<int>(parents_.size()); ++i) {
      size_t level = 0;
      for (int up = i; up >= 0; up = parents_[up]) ++level;
      deepest = std::max(deepest, level);
    }
    return deepest;
  }

  /// The trees one step away: a part hung on its grandparent, where it lies at an end of its parent's stretch, or on
  /// a sibling whose stretch it touches.
  std::vector<Tree> neighbours(const std::vector<bool>& pinned) const {
    std::vector<Tree> found;
    const auto with = [&](size_t part, int parent) {
      std::vector<int> changed = parents_;
      changed[part] = parent;
      found.emplace_back(std::move(changed));
    };
    for (size_t i = 0; i < parents_.size(); ++i) {
      if (pinned[i]) continue;
      const int parent = parents_[i];
      // Leaving from an end keeps the parent's stretch whole, while leaving from the middle would
      // tear a gap in it. The grandparent may be -1, which puts the part on the base.
      if (parent >= 0 && (lo_[i] == lo_[parent] || hi_[i] == hi_[parent])) with(i, parents_[parent]);
      for (size_t sibling = 0; sibling < parents_.size(); ++sibling) {
        if (sibling == i || parents_[sibling] != parent) continue;
        // Two touching stretches join into one, so an unbroken tree yields only unbroken
        // neighbours and the search need not test them again.
        if (hi_[i] + 1 == lo_[sibling] || hi_[sibling] + 1 == lo_[i]) with(i, static_cast<int>(sibling));
      }
    }
    return found;
  }

 private:
  std::vector<int> parents_;
  std::vector<int> lo_, hi_;
  bool unbroken_ = true;
};

/// The tree nearest to the puppet's that has the shape the recipe asks for.
Tree reshaped(const Tree& natural, const RigShape& shape, const std::vector<bool>& pinned, int id) {
  const auto miss = [&](const Tree& tree) {
    // The smaller count is taken from the larger, since a size_t difference below zero would wrap
    // around.
    const auto off = [](size_t got, size_t wanted) { return got > wanted ? got - wanted : wanted - got; };
    return off(tree.onBase(), shape.onBase) + off(tree.depth(), shape.depth) +
           off(tree.behindParent(), shape.behindParent);
  };
  const auto changes = [&](const Tree& tree) {
    size_t count = 0;
    for (size_t i = 0; i < tree.parents().size(); ++i) count += tree.parents()[i] != natural.parents()[i] ? 1 : 0;
    return count;
  };
  using Entry = std::pair<size_t, std::vector<int>>;
  // std::greater puts the lowest score on top. Equal scores are ordered by the parents themselves,
  // which keeps the outcome the same from run to run.
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  std::set<std::vector<int>> seen{natural.parents()};
  open.emplace(miss(natural) * 4, natural.parents());
  // The limit ends a search that would otherwise run through a huge number of trees before
  // failing.
  for (int expanded = 0; !open.empty() && expanded < 100000; ++expanded) {
    const Tree tree(open.top().second);
    open.pop();
    if (miss(tree) == 0) return tree;
    for (Tree& next : tree.neighbours(pinned)) {
      if (!seen.insert(next.parents()).second) continue;
      // A miss weighs as much as four changed parents: a tree with 1 miss and 3 changes scores 7
      // and is tried before one with 2 misses and 1 change, which scores 9.
      open.emplace(miss(next) * 4 + changes(next), next.parents());
    }
  }
  throw std::runtime_error(fmt::format("no rig of character {} has the shape asked for", id));
}

/// Layer numbers from 1 that make the player draw the tree in its order: a part's children behind it come before it,
/// the nearest first, and those in front after it, the furthest back first.
std::vector<size_t> numbered(const Tree& tree, const std::vector<size_t>& wanted, int id) {
  const size_t count = tree.parents().size();
  std::vector<std::vector<size_t>> after(count);  // i must be numbered before each of after[i]
  std::vector<size_t> waiting(count);
  const auto order = [&](size_t first, size_t second) {
    after[first].push_back(second);
    ++waiting[second];
  };
  // Links the children of each part, and of the base, into chains. A parent at position 3 with
  // children at 1, 2 and 5 gives 2 before 1, 2 before 3, and 3 before 5. On the base all count as
  // in front.
  for (int parent = -1; parent < static_cast<int>(count); ++parent) {
    std::vector<size_t> behind, inFront;
    for (size_t i = 0; i < count; ++i) {
      if (tree.parents()[i] == parent) (parent >= 0 && static_cast<int>(i) < parent ? behind : inFront).push_back(i);
    }
    for (size_t i = 1; i < behind.size(); ++i) order(behind[i], behind[i - 1]);
    if (parent >= 0 && !behind.empty()) order(behind.back(), static_cast<size_t>(parent));
    if (parent >= 0 && !inFront.empty()) order(static_cast<size_t>(parent), inFront.front());
    for (size_t i = 1; i < inFront.size(); ++i) order(inFront[i - 1], inFront[i]);
  }
  std::vector<size_t> numbers(count, 0);
  for (size_t number = 1; number <= count; ++number) {
    std::optional<size_t> next;
    // A part that asked for this number goes first. Otherwise the furthest back part that waits
    // for nothing is taken, passing over those with a wish for another number, because theirs is
    // still to come.
    for (size_t i = 0; i < count && !next; ++i) {
      if (wanted[i] == number) next = i;
    }
    for (size_t i = 0; i < count && !next; ++i) {
      if (numbers[i] == 0 && waiting[i] == 0 && wanted[i] == 0) next = i;
    }
    // Fails when the wished part still waits for another or no part is free. Two parts wishing for
    // one number also end here, as the second is never numbered.
    if (!next || numbers[*next] != 0 || waiting[*next] != 0) {
      throw std::runtime_error(fmt::format("character {} cannot have part {} where it is", id, number));
    }
    numbers[*next] = number;
    for (const size_t later : after[*next]) --waiting[later];
  }
  return numbers;
}

// The given name is a format pattern known only at run time, hence fmt::runtime. Without one,
// number 3 makes a name that starts with "03_".
std::string partName(const Character& character, const Piece& piece, size_t number) {
  if (piece.spriteTurn) return piece.label;
  const auto given = character.names.find(piece.label);
  return given != character.names.end() ? fmt::format(fmt::runtime(given->second), number)
                                        : fmt::format("{:02}_{}", number, piece.label);
}

/// Grows the box from `least` to `most` until it holds every painted pixel.
void coverInk(const art::Canvas& canvas, Point& least, Point& most) {
  cairo_surface_t* surface = cairo_get_target(canvas.cairo());
  // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
  cairo_surface_flush(surface);
  const auto* pixel = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x, ++pixel) {
      if (*pixel == 0) continue;
      least = {std::min<double>(least.x, x), std::min<double>(least.y, y)};
      // A pixel covers the square up to x + 1 and y + 1, so a lone pixel at (10, 20) gives a box
      // from (10, 20) to (11, 21).
      most = {std::max<double>(most.x, x + 1), std::max<double>(most.y, y + 1)};
    }
  }
}

}  // namespace

Cutting::Cutting(const Character& character) : puppet(character.puppet()), stance(stanceOf(character.look)) {
  const Folding folding(puppet, character);
  const RigShape& shape = character.rig;
  // The drawing order: the puppet's, with the moves that the recipe asks for.
  std::vector<size_t> drawn;
  for (size_t piece = 0; piece < puppet.pieces.size(); ++piece) {
    if (!folding.folded(piece)) drawn.push_back(piece);
  }
  const auto placeIn = [&](const std::string& label) {
    return std::ranges::find(drawn, puppet.indexOf(label)) - drawn.begin();
  };
  for (const auto& [label, before] : shape.drawnBehind) {
    const size_t piece = puppet.indexOf(label);
    std::erase(drawn, piece);
    // The target's place is looked up after the erase, because taking the piece out may have
    // shifted it. Moving 7 behind 5 in {4, 5, 6, 7} gives {4, 7, 5, 6}.
    drawn.insert(drawn.begin() + placeIn(before), piece);
  }
  for (const std::string& label : shape.drawnLast) {
    const size_t piece = puppet.indexOf(label);
    std::erase(drawn, piece);
    drawn.push_back(piece);
  }
  const auto positionOf = [&](size_t piece) {
    return static_cast<int>(std::ranges::find(drawn, piece) - drawn.begin());
  };
  std::vector<int> parents;
  std::vector<bool> pinned;
  for (const size_t piece : drawn) {
    const auto hung = shape.hangs.find(puppet.pieces[piece].label);
    // A piece hung by the recipe is pinned, so that reshaping cannot move it to another parent.
    pinned.push_back(hung != shape.hangs.end());
    const size_t holder = !pinned.back()         ? folding.holderOf(piece)
                          : hung->second.empty() ? kBase
                                                 : puppet.indexOf(hung->second);
    parents.push_back(holder == kBase ? -1 : positionOf(holder));
  }
  Tree tree(parents);
  if (!tree.unbroken())
    throw std::runtime_error(fmt::format("character {} draws a part apart from its parent", character.id));
  // A recipe with onBase 0 keeps the tree as it is, whatever its other shape counts say.
  if (shape.onBase > 0) tree = reshaped(tree, shape, pinned, character.id);
  std::vector<size_t> wanted(drawn.size(), 0);
  for (const auto& [label, number] : shape.layers) wanted[placeIn(label)] = number;
  const std::vector<size_t> numbers = numbered(tree, wanted, character.id);

  std::vector<size_t> byNumber(drawn.size());
  // Turns the numbering round, from position to number into number to position, so that the parts
  // are added in number order.
  for (size_t i = 0; i < drawn.size(); ++i) byNumber[numbers[i] - 1] = i;
  for (const size_t i : byNumber) {
    const size_t piece = drawn[i];
    const Piece& made = puppet.pieces[piece];
    RigPart part{.name = partName(character, made, numbers[i]),
                 .piece = piece,
                 .joint = puppet.jointOf(made, stance) * puppet.size};
    if (tree.parents()[i] >= 0) part.parent = numbers[static_cast<size_t>(tree.parents()[i])];
    // The parent comes from the tree, which may be reshaped, but the anchor follows the puppet's
    // own parents. Where the two differ, jointIn still moves the joint as the puppet would.
    if (const size_t holder = folding.holderOf(piece); holder != kBase) part.anchor = numbers[positionOf(holder)];
    for (size_t other = 0; other < puppet.pieces.size(); ++other) {
      if (folding.ownerOf(other) != piece) continue;
      part.painted.push_back(other);
      part.expressive |= puppet.pieces[other].expressive;
    }
    if (part.expressive) part.pictures = kMoodCount;
    if (const auto turned = shape.turned.find(made.label); turned != shape.turned.end()) part.turn = turned->second;
    for (const auto* shownPictures : {&character.idlePictures, &character.victory.pictures}) {
      for (const KeyPicture& shown : *shownPictures) {
        // Pictures count from 0, so showing 2 to 5 needs at least 6. The match is by the finished
        // name, not by the piece's label.
        if (shown.part == part.name) part.pictures = std::max({part.pictures, shown.first + 1, shown.last + 1});
      }
    }
    parts.push_back(std::move(part));
  }
  if (shape.fractions) return;
  for (RigPart& part : parts) {
    const Point whole{std::round(part.joint.x), std::round(part.joint.y)};
    // A joint at (12.4, -7.6) becomes (12, -8) with settled (-0.4, -0.4), which jointIn adds again
    // for parts without an anchor.
    part.settled = whole - part.joint;
    part.joint = whole;
  }
}

double Cutting::turnOf(const RigPart& part, const Pose& pose) const {
  const Piece& piece = puppet.pieces[part.piece];
  return puppet.angleOf(piece, pose) - puppet.angleOf(piece, stance);
}

double Cutting::rotationOf(const RigPart& part, const Pose& pose) const {
  // Both turns are measured from the stance, so the parent's share is taken off: a part turned by
  // 30 degrees on a parent turned by 20 has a rotation of 10.
  return turnOf(part, pose) - (part.parent == 0 ? 0 : turnOf(parts[part.parent - 1], pose));
}

namespace {

Point turnedBy(Point point, double degrees) {
  const double angle = degrees * kDegree;
  return {point.x * std::cos(angle) - point.y * std::sin(angle), point.x * std::sin(angle) + point.y * std::cos(angle)};
}

}  // namespace

/// Where the part's joint lies on the base: carried by the part that holds its piece's parent, as the pictures are.
Point Cutting::jointIn(const RigPart& part, const Pose& pose) const {
  if (part.anchor == 0) return puppet.jointOf(puppet.pieces[part.piece], pose) * puppet.size + part.settled;
  const RigPart& anchor = parts[part.anchor - 1];
  // Climbs the anchors by recursion, swinging the stance offset between the two joints by the
  // anchor's whole turn. In the stance that turn is 0 and the result is the part's joint.
  return jointIn(anchor, pose) + turnedBy(part.joint - anchor.joint, turnOf(anchor, pose));
}

Point Cutting::placeOf(const RigPart& part, const Pose& pose) const {
  if (part.parent == 0) return jointIn(part, pose);
  const RigPart& parent = parts[part.parent - 1];
  // Turning by the negative angle brings the offset into the parent's frame: (0, 10) under a
  // parent turned by 90 degrees becomes (10, 0).
  return turnedBy(jointIn(part, pose) - jointIn(parent, pose), -turnOf(parent, pose));
}

PartPictures paintPart(const Cutting& cutting, const RigPart& part) {
  // No piece reaches further than this from its joint.
  constexpr double kReach = 190;
  const double scale = cutting.puppet.size / kUnitsPerPixel;
  const int half = static_cast<int>(kReach * scale);
  // Puts the part's joint at the middle of the sheet, which is why the centre is later measured
  // from there.
  const Point origin = Point{1, 1} * half - part.joint * (1 / kUnitsPerPixel);
  const auto paint = [&](Pen& pen, int picture) {
    pen.at({origin.x, origin.y, 0, scale}, [&] {
      for (const size_t index : part.painted) {
        const Piece& piece = cutting.puppet.pieces[index];
        // In an expressive part only the expressive pieces change with the picture; in others only
        // the piece that gives the joint does. The rest keep picture 0.
        const bool varies = part.expressive ? piece.expressive : index == part.piece;
        cutting.puppet.drawPiece(pen, piece, cutting.stance, varies ? picture : 0);
      }
    });
  };
  std::vector<art::Canvas> sheets;
  // Starts at the far corner so that the first painted pixel pulls it in. One box gathers the ink
  // of all the pictures, which gives them the same size and centre.
  Point least{2.0 * half, 2.0 * half}, most;
  for (int picture = 0; picture < part.pictures; ++picture) {
    Pen pen(sheets.emplace_back(2 * half, 2 * half));
    paint(pen, picture);
    coverInk(sheets.back(), least, most);
  }
  // A clear rim keeps the edges smooth when the picture is turned.
  const art::Box ink = art::Box{least.x, least.y, most.x - least.x, most.y - least.y}.inset(-1);
  PartPictures result{.centre = (ink.center() - Point{1, 1} * half) * kUnitsPerPixel};
  if (part.turn != 0) {
    // Painted turned back about its centre, so that the rig's turn sets it upright again.
    const double angle = part.turn * kDegree;
    const auto side = [&](double along, double across) {
      return static_cast<int>(std::ceil(std::abs(along * std::cos(angle)) + std::abs(across * std::sin(angle)))) + 2;
    };
    // The box of the turned picture, with 2 pixels to spare: ink of 100 by 40 turned by 30 degrees
    // needs 109 by 87.
    const int width = side(ink.w, ink.h), height = side(ink.h, ink.w);
    for (int picture = 0; picture < part.pictures; ++picture) {
      Pen pen(result.pictures.emplace_back(width, height));
      pen.at({width / 2.0, height / 2.0, -part.turn}, [&] {
        pen.at({-ink.center().x, -ink.center().y}, [&] { paint(pen, picture); });
      });
    }
    return result;
  }
  // The box lies on whole pixels, so cropping loses no fraction and copies the sheets without
  // blurring them.
  for (const art::Canvas& sheet : sheets) {
    result.pictures.emplace_back(static_cast<int>(ink.w), static_cast<int>(ink.h))
        .draw(sheet, sheet.box().moved(-ink.x, -ink.y));
  }
  return result;
}

}  // namespace tulvex::figures
