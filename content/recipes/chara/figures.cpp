#include "chara/data_set.h"

namespace tulvex::figures {
namespace {

const art::Recipe kFigures(
    [](art::Studio& studio) {
      art::inParallel(static_cast<int>(characters().size()), [&](int index) {
        makeFigure(studio, characters()[index]);
        makeEffects(studio, characters()[index]);
      });
    },
    {"content/chara"});

}  // namespace
}  // namespace tulvex::figures
