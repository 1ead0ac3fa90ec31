// The trials, the special gates and the crusade.
#include <fmt/core.h>

#include "kit/look.h"
#include "kit/random.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

const Recipe kGates([](Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/trial/" + name + ".png", width, height, paint);
  };
  picture("window", 624, 716, [](Canvas& c) {
    interior(c, {.hangings = kPurple});
    c.fill(kNight.alpha(0.45));
    ornateFrame(c, c.box());
  });
  picture("window2", 604, 580, [](Canvas& c) {
    panel(c, c.box());
    magicCircle(c, c.box().at(0.5, 0.62), 200, kSlate);
    band(c, {40, 18, 524, 52}, kRed.darker(0.3));
  });
  picture("title", 380, 76, [](Canvas& c) { ribbon(c, c.box(), kPurple.darker(0.2)); });
  picture("bar", 580, 184, [](Canvas& c) { parchment(c, c.box()); });
  picture("icon", 130, 130, [](Canvas& c) { panel(c, c.box(), kBlue, kGold, 18); });
  picture("stagename_base", 216, 44, [](Canvas& c) { plate(c, c.box(), kWood.darker(0.3)); });
  // The first entry fixes the element type as std::pair, which lets the others be plain braces.
  for (const auto& [gate, emoji] : {std::pair{"trial1", "🛡️"},
                                    {"trial2", "🔮"},
                                    {"trial3", "🌹"},
                                    {"timeRift1", "💰"},
                                    {"timeRift2", "⚗️"}}) {
    // The init-capture copies the emoji pointer out of the structured binding, which could not be
    // captured by name before C++20.
    picture(gate, 130, 130, [sign = emoji](Canvas& c) { c.emoji(sign, c.box().at(0.5, 0.46), 88); });
  }
  for (int difficulty = 1; const char* numeral : {"I", "II", "III", "IV"}) {
    // Both loop variables are captured by reference, so the painter has to run before difficulty
    // is raised below. The colour index runs from 2 to 5, one ahead of the number in the file
    // name.
    picture(fmt::format("icon_{}", difficulty), 150, 150, [&](Canvas& c) {
      roundButton(c, c.box(), rankColor(difficulty + 1).darker(0.15));
      c.text(numeral, c.box().inset(24), {.size = 68, .fill = metal()});
    });
    ++difficulty;
  }
});

/// The camps stand where the server puts them; the picture's top lies 40 points above the screen, as do the steps.
std::vector<Point> road() {
  std::vector<Point> camps;
  // Positions are doubled on their way into the picture: the first camp, 61 and 330, lands at 122
  // and 684. The step of 112 becomes 224, so the ninth camp is at x = 1914, just inside the width
  // of 1920, and each 640 wide panel holds three camps.
  for (double x = 61; const double y : {330, 190, 320, 180, 335, 200, 325, 215, 300}) {
    camps.push_back({2 * x, 2 * y + 24});
    x += 112;
  }
  return camps;
}

// Paints from back to front: the ground fills everything, then the sky and the mountains cover its
// top. The road is stroked twice along the same points, and the narrower light stroke leaves a
// dark edge of 4 on either side.
void paintJourney(Canvas& c) {
  const std::vector<Point> camps = road();
  c.fill(linear({0, 0}, {1, 0}, {{0, kLeaf}, {0.35, kLeaf.darker(0.15)}, {0.6, kSand}, {1, kBronze.darker(0.35)}}));
  groundCover(c, c.box(), kSand.mix(kLeaf, 0.5), 9);
  sky(c, {0, 0, 1920, 230}, Hour::Dusk);
  mountains(c, {0, 130, 1920, 130}, kSlate.mix(kBronze, 0.3), 9);
  c.stroke(polyline(camps), kWood, 30);
  c.stroke(polyline(camps), kParchment, 22);
  Random random(9);
  // Feet go down the picture in steps of 5, so nearer trees and rocks overlap those behind. The
  // band between 350 and 790 stays empty because the road runs through it, from y = 384 to y =
  // 694.
  for (double y = 280; y < 900; y += 5) {
    // Drawn before the skip, so that changing the empty band does not shift the random places of
    // what stands below it.
    const Point foot{random.between(10, 1910), y};
    if (y > 350 && y < 790) continue;
    foot.x < 900 ? tree(c, foot, 66) : rock(c, foot, 36, kBronze);
  }
}

const Recipe kCrusade([](Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/crusade/" + name + ".png", width, height, paint);
  };
  // The whole journey is painted once and then cut into three, so that road and hills meet at the
  // seams. Panel 2 shows the part from x = 640 to 1280 by drawing the picture 640 to the left.
  Canvas journey(1920, 960);
  paintJourney(journey);
  for (int panel = 0; panel < 3; ++panel) {
    picture(fmt::format("c1-{}", panel + 1), 640, 960,
            [&](Canvas& c) { c.draw(journey, journey.box().moved(-640.0 * panel, 0)); });
  }
  picture("title", 380, 76, [](Canvas& c) { ribbon(c, c.box()); });
  picture("menu_bar", 640, 100, [](Canvas& c) { panel(c, c.box(), kWood.darker(0.5)); });
  picture("window", 600, 310, [](Canvas& c) { panel(c, c.box()); });
  picture("name_bar", 350, 48, [](Canvas& c) { plate(c, c.box(), kWood.darker(0.4)); });

  studio.picture("image/document/map/crusade_fort.png", 80, 100,
                 [](Canvas& c) { tower(c, c.box().inset(14, 3), kStone, kRed); });
  studio.picture("image/document/map/crusade_keep.png", 120, 110,
                 [](Canvas& c) { castle(c, c.box().inset(4), kSlate, kPurple); });
  studio.picture("image/document/map/blind.png", 512, 960, [](Canvas& c) {
    const Color mist = kSilver.lighter(0.3);
    // The mist is clear at the left edge and solid from the middle onward, so whatever lies under
    // its left part shows through.
    c.fill(linear({0, 0}, {1, 0}, {{0, mist.alpha(0)}, {0.3, mist.alpha(0.9)}, {0.5, mist}, {1, kSilver}}));
    for (int i = 0; i < 12; ++i) cloud(c, {40 + 130.0 * (i % 3), 80.0 * i, 200, 90}, kWhite.alpha(0.8));
    // The blur comes last because it has to soften the clouds together with the gradient.
    c.blur(6);
  });
});

}  // namespace
}  // namespace tulvex::art
