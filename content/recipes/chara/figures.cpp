#include "chara/data_set.h"

namespace tulvex::figures {
namespace {

const art::Recipe kFigures(
    [](art::Studio& studio) {
      studio.picture("image/document/battle/bottom_shadow.png", 128, 128, [](art::Canvas& c) {
        c.fill(art::circle(c.center(), 64),
               art::radial({{0, art::kInk.alpha(0.7)}, {0.65, art::kInk.alpha(0.5)}, {1, art::kInk.alpha(0)}}));
      });
      art::inParallel(static_cast<int>(characters().size()), [&](int index) {
        makeFigure(studio, characters()[index]);
        makeEffects(studio, characters()[index]);
      });
    },
    {"content/chara"});

}  // namespace
}  // namespace tulvex::figures
