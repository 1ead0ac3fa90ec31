// The places where battles are fought. The fighters' feet range from 37 % to 67 % of the height.
#include "kit/look.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

constexpr double kHorizon = 0.33;
constexpr int kLands = 8, kHours = 3;

void field(Studio& studio, const std::string& name, const std::function<void(Canvas&)>& paint) {
  studio.picture("image/document/battle_bg/" + name + ".png", 640, 960, [&](Canvas& c) {
    paint(c);
    // A dark foot for the faces and gauges to stand out against.
    c.fill(rect({0, 660, 640, 300}), vertical(kNight.alpha(0), kNight.alpha(0.85)));
  });
}

// "1" to "8" are the lands by day in the order of `Land`, "9" to "16" at dusk and "17" to "24" at night.
const Recipe kBackgrounds([](Studio& studio) {
  inParallel(kLands * kHours, [&](int i) {
    const Landscape scene{static_cast<Land>(i % kLands), static_cast<Hour>(i / kLands), kHorizon, i + 1};
    field(studio, std::to_string(i + 1), [&](Canvas& c) { landscape(c, scene); });
  });
  field(studio, "arena",
        [](Canvas& c) { interior(c, {.wall = kSand.darker(0.3), .floor = kSand.darker(0.15), .horizon = kHorizon}); });
  field(studio, "castle", [](Canvas& c) { interior(c, {.hangings = kBlue, .horizon = kHorizon}); });
  field(studio, "final2", [](Canvas& c) {
    interior(c, {.wall = kPurple.darker(0.6), .floor = kSlate.darker(0.2), .horizon = kHorizon});
    vignette(c);
  });
});

}  // namespace
}  // namespace tulvex::art
