/*
 * Builds the small picture groups that other screens share: character tokens, drop pieces, the
 * selection cursor and a labelled button. Each function adds its nodes to the given parent and
 * returns a reference, so the caller can place, tint or wire them.
 */
#include "legacy/pieces.h"

#include "ui/toolkit.h"

namespace tulvex::legacy {

// The layers are added from back to front, with the character between the two attribute pictures.
// They share an inner group so that they are stretched to the token's size together, while a level
// added later keeps its own scale.
CharaPiece::CharaPiece(Group& parent, const Game& game, UnitKind side, int no) : Group(parent) {
  const int atb = game.data.getCharaData(no).atb;
  const auto layers = addGroup();
  setImage(layers, fmt::format("image/battle/piece_b_{}.png", atb));
  chara = setImage(layers, fmt::format("image/document/chara/{}.png", no));
  setImage(layers, fmt::format("image/battle/piece_t_{}.png", atb));
  if (side == UnitKind::enemy) setImage(layers, "image/battle/enemy_mark.png").at(30, 17).withAlpha(0.75);
  layers.stretched(kPieceSize, kPieceSize);
}

// "Lv" moves left by one pitch for each digit: its right edge is at 17 for level 5 and at 10 for
// level 50. Each call adds new nodes, so call it once for a piece.
void CharaPiece::showLevel(int lv) {
  constexpr double kPitch = 7;
  const std::string digits = std::to_string(lv);
  drawNumOld(this, digits, 28, 19, {.prefix = "lv_", .pitch = kPitch, .scale = 0.5});
  drawText(this, "Lv", {.size = 8, .outline = Outline::Full})
      .rightAt(24 - kPitch * static_cast<double>(digits.size()), 20);
}

Ref<CharaPiece> makeCharaPiece(Parent parent, const Game& game, UnitKind side, int no) {
  return parent->add<CharaPiece>(game, side, no);
}

Ref<Image> makeDropPiece(Parent parent, const Game& game, int no) {
  const CharaRecord chara = game.data.getCharaData(no);
  return setImage(parent, fmt::format("image/piece/{}_{}.png", chara.atb, chara.rare));
}

Ref<Group> makeSelectCursor(Parent parent) {
  auto cursor = parent->addGroup();
  setImage(cursor, "image/battle/select_1.png");
  repeatMotionB(setImage(cursor, "image/battle/select_2.png"), {.time = 500, .alpha = 0});
  return cursor;
}

Ref<Group> makeFreeButton(Parent parent, std::string_view label, Color color, Outline outline) {
  auto button = parent->addGroup();
  setImage(button, "image/ui/button.png", 0, 0);
  fitWidth(drawText(button, label, {13, color, outline}).at(1, 0), 42);
  return button;
}

}  // namespace tulvex::legacy
