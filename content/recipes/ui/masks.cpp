#include "kit/recipe.h"

namespace tulvex::art {
namespace {

const Recipe kMasks([](Studio& studio) {
  studio.picture("image/mask/mask_100.png", 100, 100, [](Canvas& c) { c.fill(kWhite); });
});

}  // namespace
}  // namespace tulvex::art
