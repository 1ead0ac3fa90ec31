// The roster, and a hero's detail window with what opens over it.
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

void plusMark(Canvas& c, Color color) {
  // The two bars cross in the middle. Both are filled before the outline is drawn, because
  // outlining them one by one would leave lines across the centre.
  for (const Box arm : {c.box().part(0.12, 0.37, 0.76, 0.26), c.box().part(0.37, 0.12, 0.26, 0.76)}) {
    c.fill(roundRect(arm, 3), color);
  }
  c.outline(kInk, 2.5);
}

/// The balloon is cut from one tall picture, so that its three pieces meet.
void balloonPiece(Canvas& c, double top, bool withTail) {
  const Color fill = kNight.darker(0.3);
  const Box body{2, top, c.width() - 4.0, 100};
  c.shape(roundRect(body, 12), fill, kGold, 2);
  if (!withTail) return;
  const double y = body.bottom();
  // The tail begins one pixel above the body's lower edge, so that its fill hides the gold border
  // there. The polyline is left open, which keeps a new line from being drawn across the joint.
  c.shape(polyline({{440, y - 1}, {470, y + 16}, {474, y - 1}}), fill, kGold, 2);
}

/// A button that leads to another list.
void doorway(Canvas& c, const std::string& emoji, const std::string& label, Color color) {
  // The medal moves up by 5 to make room, and the label is written after it because the two
  // overlap in the lowest third.
  medal(c, c.box().inset(6).moved(0, -5), emoji, color);
  c.text(label, c.box().part(0, 0.7, 1, 0.3));
}

const Recipe kSheet([](Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/hero/" + name + ".png", width, height, paint);
  };
  picture("list/chara_bar", 496, 122, [](Canvas& c) { parchment(c, c.box()); });
  picture("list/chara_bar_dark", 496, 122, [](Canvas& c) { parchment(c, c.box(), kSand.mix(kStone, 0.7)); });
  picture("equip_100", 100, 100, [](Canvas& c) { plate(c, c.box(), kWood.darker(0.2), 14); });

  picture("equip/back", 640, 800, [](Canvas& c) {
    c.fill(vertical(kParchment, kSand));
    // The circle is drawn around the origin and squashed by the transform, so it seems to lie on
    // the floor. Its radius of 100 becomes an ellipse 200 wide and 60 high around (228, 612).
    c.faded(0.45, [&] { c.transformed({.at = {228, 612}, .scaleY = 0.3}, [&] { magicCircle(c, {}, 100, kWood); }); });
    vignette(c, 0.25);
  });
  picture("equip/window_bl", 580, 72, [](Canvas& c) { c.fill(roundRect(c.box(), 10), kNight.alpha(0.8)); });
  picture("equip/lv_pow_exp", 160, 116, [](Canvas& c) { panel(c, c.box()); });
  picture("equip/raised", 190, 66, [](Canvas& c) { button(c, c.box(), kOrange.darker(0.1)); });
  picture("equip/arrow", 48, 60, [](Canvas& c) { pointer(c, c.box()); });
  for (const auto& [name, color] : {std::pair{"equip", kRed}, {"skill", kPurple}, {"status", kTeal}}) {
    // The colour is copied under a new name because a structured binding could not be captured
    // directly before C++20.
    picture(std::string("equip/tab_") + name, 146, 56, [hue = color](Canvas& c) { button(c, c.box(), hue); });
  }
  picture("equip/plus_green", 48, 48, [](Canvas& c) { plusMark(c, kLeaf); });
  picture("equip/plus_yellow", 48, 48, [](Canvas& c) { plusMark(c, kYellow); });
  picture("equip/equip", 112, 40, [](Canvas& c) { badge(c, c.box(), "装備", kGreen); });
  picture("equip/craft", 112, 40, [](Canvas& c) { badge(c, c.box(), "合成", kGreen); });
  picture("equip/lvshort", 112, 40, [](Canvas& c) { badge(c, c.box(), "Lv不足", kOrange); });
  picture("equip/none", 112, 40, [](Canvas& c) { badge(c, c.box(), "未所持", kSlate); });

  picture("recipe/window2", 330, 84, [](Canvas& c) { parchment(c, c.box(), kSand); });
  picture("recipe/window3", 360, 228, [](Canvas& c) { plate(c, c.box(), kWood.darker(0.25)); });
  picture("recipe/thumbnail_arrow", 28, 18, [](Canvas& c) { pointer(c, c.box(), kRed, 90); });
  picture("recipe/miniarrow", 30, 26, [](Canvas& c) { arrow(c, c.box()); });
  // The words keep to the left, clear of the sparkles that the window sets at its right end.
  picture("rankup/qualityup", 340, 84, [](Canvas& c) { wordArt(c, {0, 0, 264, 84}, "昇格成功!"); });

  picture("skill/skill_bar", 560, 116, [](Canvas& c) { parchment(c, c.box()); });
  // Measured from the body's upper edge, the three pieces show -2 to 16, 40 to 56, and 84 to 120.
  // The corners have a radius of 12, so both cuts fall where the sides are straight, and the
  // middle piece holds nothing but those sides. The tail ends at 116, inside the last piece.
  // Changing a height or a `top` has to keep this true.
  picture("skill/fukidasi_top", 550, 18, [](Canvas& c) { balloonPiece(c, 2, false); });
  picture("skill/fukidasi_middle", 550, 16, [](Canvas& c) { balloonPiece(c, -40, false); });
  picture("skill/fukidasi_below", 550, 36, [](Canvas& c) { balloonPiece(c, -84, true); });

  // The light opens outward over five pictures: the rays grow from 80 to 120, which is half the
  // canvas, while the glow shrinks from 100 to 60. The inset for the sparkles falls from 59 to 15,
  // so they spread toward the edges.
  for (int frame = 1; frame <= 5; ++frame) {
    const std::string path = "image/document/battle/dragonsoul/d_emission" + std::to_string(frame) + ".png";
    studio.picture(path, 240, 240, [frame](Canvas& c) {
      rays(c, c.center(), 70 + 10 * frame, kYellow, 12, 6 * frame);
      c.glow(c.center(), 110 - 10 * frame, kCream);
      sparkles(c, c.box().inset(70 - 11 * frame), 8, kWhite, frame);
    });
  }
  studio.picture("image/ui/dragonsoul/base.png", 484, 118, [](Canvas& c) { parchment(c, c.box()); });
  studio.picture("image/ui/dragonsoul/dragonsoul_base.png", 104, 104,
                 [](Canvas& c) { panel(c, c.box(), kNight, kBronze, 16); });
  studio.picture("image/ui/dragonsoul/dorasobutton.png", 110, 110,
                 [](Canvas& c) { doorway(c, "🐲", "ソウル", kPurple); });
  studio.picture("image/ui/dragonsoul/fellowbutton.png", 110, 110,
                 [](Canvas& c) { doorway(c, "⚔️", "仲間", kBlue); });
});

}  // namespace
}  // namespace tulvex::art
