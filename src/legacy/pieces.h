#pragma once

#include "legacy/model.h"
#include "ui/texts.h"

namespace tulvex::legacy {

inline constexpr double kPieceSize = 51;

/// A character's token in the colours of its attribute, `kPieceSize` wide.
class CharaPiece : public Group {
 public:
  CharaPiece(Group& parent, const Game& game, UnitKind side, int no);

  Ref<Image> chara;

  /// Adds "Lv" and the level at its lower right.
  void showLevel(int lv);
};

Ref<CharaPiece> makeCharaPiece(Parent parent, const Game& game, UnitKind side, int no);
Ref<Image> makeDropPiece(Parent parent, const Game& game, int no);
Ref<Group> makeSelectCursor(Parent parent);
Ref<Group> makeFreeButton(Parent parent, std::string_view label, Color color = kWhite, Outline outline = Outline::Full);

}  // namespace tulvex::legacy
