// White shows, black hides.
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

const Recipe kMasks([](Studio& studio) {
  studio.picture("image/mask/mask_100.png", 100, 100, [](Canvas& c) { c.fill(kWhite); });
  // Covers the screen from wherever the hole is, down to a scale of 0.75.
  studio.picture("image/mask/mask_c.png", 860, 1280, [](Canvas& c) {
    c.fill(kWhite);
    c.fill(circle(c.center(), 29), radial({{0.86, kBlack}, {1, kWhite}}));
  });
});

}  // namespace
}  // namespace tulvex::art
