/*
 * Shows a popup with the best rank so far, the present rank, the climb between them and the gems
 * it earned. Each row is laid out by a Line, a cursor that moves right as pieces are added, so the
 * rows close up whatever the width of the numbers. Everything hangs on one group in the popup
 * layer, which the OK button removes as a whole.
 */
#include "scenes/mode_battle/result_parts.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

/// Puts pieces side by side, each where the one before it ends.
struct Line {
  Ref<Group> popup;
  double y;
  double x = 50;

  // A piece 40 wide put at x 50 without a gap moves the cursor to 90. The piece must already have
  // its final content and scale, because later changes would not shift what follows it.
  Line& put(const Ref<Node>& piece, double gap = 0) {
    x = piece.leftAt(x + gap, y)->bounds().right();
    return *this;
  }
  Line& text(std::string_view words) { return put(drawText(popup, words, {.outline = Outline::Full})); }
  Line& figure(int number, double size, Color color, double gap = 0) {
    return put(drawText(popup, std::to_string(number), {.size = size, .color = color, .outline = Outline::FullWhite}),
               gap);
  }
  Line& picture(const std::string& path, double scale) { return put(setImage(popup, path).scaled(scale)); }
  Line& place(int rank) {
    // The digits are centred on their own group's origin. Wrapping them lets put place the number
    // by its left edge like the other pieces.
    auto digits = popup->addGroup();
    drawNumOld(digits, rank, 0, 0, {.align = DigitAlign::Center, .prefix = "class_", .pitch = 14, .scale = 0.45});
    return put(digits);
  }
};

}  // namespace

void showBestRecord(Session& session, const api::BestRecord& best) {
  const auto popup = session.layers.popupGroup->addGroup();
  makeShade(popup);
  makeGeneralWindow(popup, 160, 240, 280, 260);
  const auto crest = [&](const char* name) {
    return setImage(popup, fmt::format("image/ui/arena/{}.png", name), 160, 150);
  };
  repeatMotion(crest("back_light1"), {.time = 1500, .rotation = 360});
  repeatMotion(crest("back_light2"), {.time = 1500, .rotation = -360});
  repeatMotionB(crest("back_light3"), {.time = 1500, .scale = 0.2});
  flashing(crest("newrecord"));

  Line{popup, 215}.text("過去の最高ランク：").place(best.brank);
  // Kept in a variable because the row is built in two statements, and the second must go on from
  // the x that the first reached.
  Line now{popup, 240};
  now.text("現在のランク：").place(best.arank);
  now.text("（").picture("image/ui/arena/up_arrow.png", 0.5).figure(best.up, 13, {255, 0, 0}).text("）");
  Line{popup, 265}
      .text("記録更新の報酬：")
      .picture("image/ui/general/icon_gem.png", 0.45)
      .figure(best.getGem, 12, {0, 100, 0}, 5);
  drawText(popup, "報酬はメールボックスから\n受け取り可能です",
           {.size = 10, .color = {184, 134, 11}, .outline = Outline::None})
      .at(160, 300);
  const auto ok = makeGeneralButton(popup, "image/ui/general/button_120x40.png", 160, 335, "OK",
                                    {.fontSize = 13.5, .xScale = 0.65});
  // The handler holds its own reference to the popup, as the local one ends with this function.
  onClick(session.app.ui, ok, [popup] { popup->remove(); });
}

}  // namespace tulvex::battle_scene
