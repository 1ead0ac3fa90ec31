/*
 * Paints the two battle pictures that don't belong to one character, the shadow under the feet and
 * a plain cloaked figure, then makes the figure and the effects of each character in parallel. One
 * index handles one character, and its figure is made before its effects.
 */
#include "chara/data_set.h"

namespace tulvex::figures {
namespace {

const art::Recipe kFigures(
    [](art::Studio& studio) {
      // The alpha falls slowly to 0.5 at 65 percent of the radius and then to 0 at the rim, so the
      // shadow is dense in the middle without a hard edge.
      studio.picture("image/document/battle/bottom_shadow.png", 128, 128, [](art::Canvas& c) {
        c.fill(art::circle(c.center(), 64),
               art::radial({{0, art::kInk.alpha(0.7)}, {0.65, art::kInk.alpha(0.5)}, {1, art::kInk.alpha(0)}}));
      });
      // Stands in for a character whose data a client lacks: a hooded wanderer without features.
      studio.picture("image/document/battle/plain_figure.png", 72, 112, [](art::Canvas& c) {
        const art::Color cloak = art::rgb(0x7c84a0), hood = cloak.darker(0.25);
        c.shape(art::blob({{36, 30}, {58, 52}, {66, 106}, {6, 106}, {14, 52}}), art::shaded(cloak));
        c.shape(art::circle({36, 26}, 20), art::shaded(hood));
        c.fill(art::ellipse({36, 30}, 12, 10), art::kInk.alpha(0.85));
        c.fill(art::circle({31, 30}, 2.2), art::rgb(0xfff0b0));
        c.fill(art::circle({41, 30}, 2.2), art::rgb(0xfff0b0));
      });
      art::inParallel(static_cast<int>(characters().size()), [&](int index) {
        makeFigure(studio, characters()[index]);
        makeEffects(studio, characters()[index]);
      });
    },
    {"content/chara"});

}  // namespace
}  // namespace tulvex::figures
