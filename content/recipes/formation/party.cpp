// The stage card and the formation screens.
#include <fmt/core.h>

#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

// The helper adds only "image/ui/", so each name brings its own subfolder.
const Recipe kParty([](Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/" + name + ".png", width, height, paint);
  };
  picture("stage_info/stagedata_window", 600, 280, [](Canvas& c) { panel(c, c.box()); });
  picture("stage_info/qe_raid", 404, 152, [](Canvas& c) { panel(c, c.box(), kWood.darker(0.4)); });
  picture("stage_info/qe_startbutton", 176, 100, [](Canvas& c) { button(c, c.box(), kOrange.darker(0.1), "出撃"); });
  picture("guild/manifest_base", 560, 60, [](Canvas& c) { plate(c, c.box(), kWood.darker(0.35)); });

  picture("set_party/frame", 632, 770, [](Canvas& c) {
    c.fill(roundRect(c.box(), 12), vertical(kWood.darker(0.2), kWood.darker(0.55)));
    // The dark plate leaves a margin of 12 at the top and left. To its right 158 of the frame stay
    // bare, and below it 382.
    plate(c, {12, 12, 462, 376}, kNight);
  });
  picture("set_party/100", 100, 100, [](Canvas& c) { plate(c, c.box(), kWood.darker(0.1), 14); });
  picture("set_party/backbutton", 110, 110, [](Canvas& c) {
    roundButton(c, c.box(), kBlue);
    arrow(c, c.box().inset(26), kCream);
  });
  picture("set_party/guest", 100, 34, [](Canvas& c) { badge(c, c.box(), "ゲスト", kGreen); });
  picture("set_party/dragonsoul_frame", 296, 144,
          [](Canvas& c) { panel(c, c.box(), kPurple.darker(0.55), kGold, 20); });
  picture("set_party/dragonsoul_thum_frame", 116, 116, [](Canvas& c) {
    plate(c, c.box(), kNight, 20);
    magicCircle(c, c.center(), 44, kPurple.lighter(0.3));
  });
  picture("dragonsoul/name_bar", 350, 44, [](Canvas& c) { plate(c, c.box(), kPurple.darker(0.45)); });

  // The order of the colours decides the numbers: red is team 1, blue is 2 and green is 3.
  for (int team = 1; const Color color : {kRed, kBlue, kGreen}) {
    // team is captured by reference and also read while painting, so the painter must finish
    // before the increment below.
    picture(fmt::format("grandArena/team{}", team), 90, 70, [&](Canvas& c) {
      panel(c, c.box(), color.darker(0.3));
      c.text("TEAM", c.box().part(0, 0.08, 1, 0.34), {.size = 18});
      // The number's box starts at 0.36 and the word's ends at 0.42. At a height of 70 they share
      // about 4 pixels, which gives the larger digit more room.
      c.text(std::to_string(team), c.box().part(0, 0.36, 1, 0.58), {.size = 36, .fill = kYellow});
    });
    ++team;
  }
});

}  // namespace
}  // namespace tulvex::art
