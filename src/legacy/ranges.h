#pragma once

#include "legacy/model.h"

namespace tulvex::legacy {

/// A range pattern as squares around the unit, which stands on column 0, row 0.
struct RangeGrid {
  std::map<int, std::map<int, bool>> squares;  ///< By column, then row.
  Ref<Group> image;                            ///< Hidden at first; unset for the skill range 0.
};

RangeGrid makeRange(Parent parent, const Game& game, UnitKind kind, int rangeId);
/// `skillCase` 1 and 2 are the skills, any other the special skill.
RangeGrid makeSkillRange(Parent parent, const Game& game, UnitKind kind, int rangeId, int skillCase);

/// Shows the grids in the group one after another, for ever, in place of the group that was being shown.
void rangeImageView(Game& game, Parent rangeGroup = {});

}  // namespace tulvex::legacy
