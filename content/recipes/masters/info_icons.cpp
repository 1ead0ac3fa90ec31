// The hero information items: a wanted poster of each hero. The client gives them no frame.
#include <fmt/format.h>

#include "cast/cast.h"
#include "chara/portrait.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

constexpr int kSize = 100;
// Added to a hero's number to form the item's number: hero 12 would give 60012.png. It must equal
// the offset used for the rows of itemMasters.
constexpr int kInfoOffset = 60000;

void paintPoster(Canvas& c, int hero) {
  const Box photo{19, 16, 62, 58};
  c.transformed({.at = {-4, 5}, .degrees = -5}, [&] {
    // The sheet lacks its lower right corner, and the small triangle painted next is that corner
    // folded over.
    c.shape(polygon({{10, 7}, {90, 7}, {90, 80}, {77, 93}, {10, 93}}), vertical(kCream, kSand), kWood, 2.5);
    c.shape(polygon({{90, 80}, {77, 80}, {77, 93}}), kParchment, kWood, 2);
    c.fill(rect(photo), vertical(kSlate, kStone));
    // The clip keeps the face inside the photo; the stroke after it covers the cut edge.
    c.clipped(rect(photo), [&] { figures::paintFace(c, hero, photo); });
    c.stroke(rect(photo), kWood, 2);
    c.line({20, 81}, {68, 81}, kWood, 2.5);
    c.line({20, 87}, {52, 87}, kWood, 2.5);
    c.shape(circle({50, 10}, 5), shaded(kRed), kInk, 1.5);
  });
  // Outside the tilted block, so the shadow falls by the same offset whatever the tilt.
  c.halo(kBlack.alpha(0.45), 2, {1, 2});
}

const Recipe kInfoIcons(
    [](Studio& studio) {
      for (const cast::Member& hero : cast::heroes()) {
        studio.picture(fmt::format("image/document/item/{}.png", hero.id + kInfoOffset), kSize, kSize,
                       [&](Canvas& c) { paintPoster(c, hero.id); });
      }
    },
    {"content/chara"});

}  // namespace
}  // namespace tulvex::art
