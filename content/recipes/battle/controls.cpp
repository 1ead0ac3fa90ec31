// The buttons and counters over a battle.
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

void pauseButton(Canvas& c, Color color) {
  roundButton(c, c.box(), color);
  // Two bars, 7 wide with a gap of 6, from x = 22 to 42 and y = 20 to 44: centered on the 64 by 64
  // button.
  for (const double x : {22.0, 35.0}) c.shape(rect({x, 20, 7, 24}), kCream);
}

// Has the signature of a painter, so it is passed by name for both counters and fits itself to
// either width.
void counterPlate(Canvas& c) { panel(c, c.box(), kNight.alpha(0.8), kBronze, 16); }

const Recipe kControls([](Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/document/battle/" + name + ".png", width, height, paint);
  };
  picture("pause", 64, 64, [](Canvas& c) { pauseButton(c, kBlue); });
  // An "_on" picture has the size of its plain twin and differs only in color, so one can replace
  // the other in place.
  picture("pause_on", 64, 64, [](Canvas& c) { pauseButton(c, kOrange); });
  picture("AUTO", 116, 56, [](Canvas& c) { button(c, c.box(), kSlate, "AUTO"); });
  picture("AUTO_on", 116, 56, [](Canvas& c) { button(c, c.box(), kOrange, "AUTO"); });
  picture("battle_arrow", 120, 110, [](Canvas& c) {
    // The inset of 12 leaves room around the arrow for the halo of 6.
    arrow(c, c.box().inset(12));
    c.halo(kYellow, 6);
  });
  picture("chest", 56, 52, [](Canvas& c) { chest(c, c.box()); });
  picture("chest_frame", 116, 40, counterPlate);
  picture("gold_mark", 48, 48, [](Canvas& c) { coin(c, c.box()); });
  picture("gold_mark_frame", 170, 40, counterPlate);
  picture("button_withdraw", 150, 150, [](Canvas& c) { medal(c, c.box(), "🏳️", kRed); });
  picture("button_sound", 150, 150, [](Canvas& c) { medal(c, c.box(), "🔊", kBlue); });
  picture("button_start", 150, 150, [](Canvas& c) { medal(c, c.box(), "⚔️", kGreen); });
});

}  // namespace
}  // namespace tulvex::art
