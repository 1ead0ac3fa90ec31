// The victory and defeat screens and their popups.
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

// The medal fills x 10 to 90 and y 0 to 80, and the label's box starts at y 70, so the two overlap
// by ten units. The label is drawn second to stay readable on top of the rim. It ends at y 98,
// just inside the 100 by 100 canvas that both callers pass.
void roundCommand(Canvas& c, Color color, const std::string& emoji, const std::string& label) {
  medal(c, {10, 0, 80, 80}, emoji, color);
  c.text(label, {0, 70, 100, 28}, {.size = 22});
}

// Five leaves climb a shallow arc. turn runs from -2 to 2: y goes 104, 83, 62, 41, 20, while the
// square in x gives 40, 29.5, 26, 29.5, 40, so both ends bend to the right. The angle grows from
// -67 to -3 degrees along the way. These numbers are fixed to the 60 by 124 canvas of result/frame
// and don't follow the canvas size.
void laurel(Canvas& c) {
  for (int i = 0; i < 5; ++i) {
    const double turn = i - 2.0;
    c.transformed({.at = {26 + turn * turn * 3.5, 62 - turn * 21}, .degrees = -35 + turn * 16}, [&] {
      c.shape(ellipse({-7, -17, 14, 34}), metal());
    });
  }
}

const Recipe kResults([](Studio& studio) {
  // The name may carry folders: "result/star" becomes image/ui/result/star.png. The eff_1_2
  // picture lies outside image/ui and so calls the studio directly.
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/" + name + ".png", width, height, paint);
  };
  studio.picture("image/document/battle/eff_1_2.png", 200, 200, [](Canvas& c) { sparkle(c, c.center(), 98, kCream); });
  picture("result/ornament", 440, 26, [](Canvas& c) { divider(c, c.box()); });
  picture("result/frame", 60, 124, [](Canvas& c) { c.faded(0.2, [&] { laurel(c); }); });
  picture("result/star", 130, 130, [](Canvas& c) { starIcon(c, c.box()); });
  picture("result/star_b", 130, 130, [](Canvas& c) { starIcon(c, c.box(), kSlate); });
  picture("result/Victory", 480, 120, [](Canvas& c) { wordArt(c, c.box(), "VICTORY"); });
  picture("result/Lose", 360, 130, [](Canvas& c) { wordArt(c, c.box(), "LOSE", kSky); });
  picture("result/icon_exp", 70, 36, [](Canvas& c) { badge(c, c.box(), "EXP", kPink.darker(0.2)); });
  picture("result/next", 100, 100, [](Canvas& c) { roundCommand(c, kGreen, "🧭", "次へ"); });
  picture("result/repeat", 100, 100, [](Canvas& c) { roundCommand(c, kBlue, "⚔️", "もう一度"); });
  picture("result/hint_frame", 260, 270, [](Canvas& c) { panel(c, c.box(), kSlate); });
  picture("result/1", 96, 100, [](Canvas& c) { c.emoji("📜", c.center(), 80); });
  picture("result/2", 96, 100, [](Canvas& c) { c.emoji("🧪", c.center(), 80); });
  picture("result/3", 96, 100, [](Canvas& c) { c.emoji("🛡️", c.center(), 80); });

  picture("hero/list/button_sort", 130, 52, [](Canvas& c) { button(c, c.box()); });
  // The ornate frame has to follow the panel, which would otherwise cover it.
  picture("hero/rankup/window1", 560, 580, [](Canvas& c) {
    panel(c, c.box());
    ornateFrame(c, c.box());
  });
  picture("hero/rankup/window2", 450, 210, [](Canvas& c) { plate(c, c.box(), kNight.darker(0.5)); });
  picture("hero/rankup/bar", 520, 100, [](Canvas& c) { band(c, c.box(), kRed.darker(0.4)); });
  picture("hero/rankup/rankup_back", 300, 300, [](Canvas& c) { rays(c, c.center(), 150); });
  picture("hero/rankup/rankup", 300, 84, [](Canvas& c) { wordArt(c, c.box(), "RANK UP!"); });
  picture("hero/rankup/rankup_star", 64, 64, [](Canvas& c) { sparkle(c, c.center(), 30, kCream); });

  // The radius is half the side, 140 of 280 here and 120 of 240 below, so the light reaches the
  // edges of its picture. Change size and radius together.
  picture("arena/back_light1", 280, 280, [](Canvas& c) { rays(c, c.center(), 140); });
  picture("arena/back_light2", 240, 240, [](Canvas& c) { rays(c, c.center(), 120, kOrange, 8); });
  picture("arena/back_light3", 240, 240, [](Canvas& c) { c.glow(c.center(), 120, kCream); });
  picture("arena/newrecord", 420, 84, [](Canvas& c) { wordArt(c, c.box(), "NEW RECORD"); });
  picture("arena/up_arrow", 26, 30, [](Canvas& c) { arrow(c, c.box(), kRed, 270); });
});

}  // namespace
}  // namespace tulvex::art
