/*
 * Turns the text patterns of attack and skill ranges into a lookup of squares and a picture of
 * them, and shows such pictures in turn. The grids start transparent; rangeImageView makes one
 * child of a group visible at a time. The group on show and its timer are kept in the game object,
 * so one group is cycled at a time.
 */
#include "legacy/ranges.h"

#include <algorithm>

#include "legacy/pieces.h"

namespace tulvex::legacy {
namespace {

// The first character stands for column -5, row -4, which puts the unit itself at the sixth
// character of the fifth line.
constexpr int kFirstColumn = -5, kFirstRow = -4;
constexpr double kShowMs = 500;

RangeGrid readPattern(Parent parent, std::string pattern, UnitKind kind, Color color) {
  // Reversing the whole text, line breaks included, turns the pattern by half a turn. The unit's
  // square stays in place as long as the text is 11 columns by 9 rows with no line break at the
  // end.
  if (kind != UnitKind::player) std::ranges::reverse(pattern);
  RangeGrid grid{.image = parent->addGroup().withAlpha(0)};
  int column = kFirstColumn, row = kFirstRow;
  for (const char square : pattern) {
    if (square == '\n') {
      column = kFirstColumn;
      ++row;
      continue;
    }
    grid.squares[column][row] = square == '1';
    if (square == '1')
      newRect(grid.image, 0, 0, kPieceSize, kPieceSize, color).at(column * kPieceSize, row * kPieceSize);
    ++column;
  }
  return grid;
}

void showOnly(Parent group, std::optional<size_t> shown) {
  // An empty optional equals no index, so it hides every grid.
  for (size_t i = 0; Node * grid : group->children()) grid->alpha = shown == i++ ? 1 : 0;
}

}  // namespace

RangeGrid makeRange(Parent parent, const Game& game, UnitKind kind, int rangeId) {
  return readPattern(parent, game.data.attackPattern(kind, rangeId), kind, {255, 0, 0, 100});
}

RangeGrid makeSkillRange(Parent parent, const Game& game, UnitKind kind, int rangeId, int skillCase) {
  const Color color = skillCase == 1   ? Color{0, 0, 255, 100}
                      : skillCase == 2 ? Color{0, 255, 0, 100}
                                       : Color{255, 150, 0, 150};
  RangeGrid grid = readPattern(parent, game.data.skillPattern(rangeId), kind, color);
  // Without its picture the grid takes no turn in the cycle; its squares are still returned.
  if (rangeId == 0) del(grid.image);
  return grid;
}

void rangeImageView(Game& game, Parent rangeGroup) {
  game.rangeImageViewTrans.cancel();
  if (game.rangeImageViewObj) showOnly(game.rangeImageViewObj, {});
  game.rangeImageViewObj = rangeGroup;
  if (!rangeGroup) return;
  showOnly(rangeGroup, 0);
  game.rangeImageViewTrans = rangeGroup->every(kShowMs, [rangeGroup, step = size_t{0}]() mutable {
    // Three grids show as 0, 1, 2, 0 and so on. The count is read at each tick, and the check
    // before it keeps an empty group from dividing by zero.
    if (!rangeGroup->empty()) showOnly(rangeGroup, ++step % rangeGroup->children().size());
  });
}

}  // namespace tulvex::legacy
