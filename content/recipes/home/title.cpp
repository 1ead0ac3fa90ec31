/*
 * Paints the title screen's pictures from simple shapes and the kit's scenery helpers. One recipe
 * object at the end names each picture, gives its size in pixels and hands over the function that
 * paints it. The painters work from back to front, so the order of their calls decides what covers
 * what, and their coordinates fit just the size given in the recipe.
 */
#include "kit/look.h"
#include "kit/random.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

// `foot` is where the sword meets the ground. The rock comes after the tilted block, so it stays
// upright and lies over the lower end of the blade.
void swordInStone(Canvas& c, Point foot) {
  c.glow(foot - Point{0, 90}, 150, kCream.alpha(0.7));
  c.transformed({foot, 8}, [&] {
    // Two stops at 0.5 make a hard edge down the middle, a white half beside a shaded one.
    c.shape(polygon({{-12, -130}, {12, -130}, {10, -20}, {-10, -20}}),
            linear({0, 0}, {1, 0}, {{0.5, kWhite}, {0.5, kSilver.darker(0.15)}}));
    c.shape(roundRect({-6, -175, 12, 42}, 3), kRed.darker(0.3));
    c.shape(roundRect({-36, -140, 72, 13}, 6), metal());
    c.shape(circle({0, -180}, 10), metal());
    c.shape(circle({0, -134}, 8), shaded(kSky));
  });
  rock(c, foot, 52);
  sparkle(c, foot + Point{26, -112}, 18);
}

/// The upper third stays pale: the download screen writes dark lines over it.
void titlePicture(Canvas& c) {
  c.fill(vertical({{0, kBlue.lighter(0.2)}, {0.22, kSky.lighter(0.35)}, {0.42, kCream}, {0.56, rgb(0xffc98a)}}));
  // The rays start level with the pommel: the sword's foot is at 680 and it reaches up about 190.
  rays(c, {320, 490}, 620, kWhite.alpha(0.6), 22, 4);
  cloud(c, {-60, 90, 260, 80}, kWhite.alpha(0.8));
  cloud(c, {470, 380, 240, 64}, kWhite.alpha(0.8));
  cloud(c, {-40, 400, 220, 56}, kWhite.alpha(0.8));
  mountains(c, {0, 440, 640, 150}, rgb(0x8f8cc8), 4, true);
  hills(c, {0, 555, 640, 200}, 40, vertical(kTeal.lighter(0.35), kTeal.darker(0.1)), 2);
  // The remainders scatter feet and heights without a random source: pine 1 stands at 653 and is
  // 67 high, pine 2 at 642 and 58.
  for (int i = 0; i < 16; ++i) pine(c, {i * 43.0, 640.0 + i * 37 % 24}, 54 + i * 13 % 22, kTeal.darker(0.25));
  hills(c, {0, 630, 640, 330}, 36, vertical(kLeaf, kGreen.darker(0.55)), 7);
  groundCover(c, {0, 680, 640, 280}, kGreen, 3);
  swordInStone(c, {320, 680});
  tree(c, {10, 800}, 290, kGreen.darker(0.15));
  tree(c, {640, 780}, 240, kGreen.darker(0.05));
  vignette(c, 0.35);
}

void floatingCastle(Canvas& c) {
  const Box b{50, 122, 220, 66};
  c.shape(polygon({b.at(0, 0), b.at(1, 0), b.at(0.86, 0.5), b.at(0.72, 0.42), b.at(0.52, 1), b.at(0.36, 0.55),
                   b.at(0.2, 0.66)}),
          vertical(kBronze, kSand), kWood);
  c.shape(ellipse({160, 122}, 114, 14), shaded(kLeaf), kGreen.darker(0.3));
  castle(c, {95, 4, 130, 120}, kCream);
  tree(c, {76, 124}, 38);
  tree(c, {246, 124}, 32);
  cloud(c, {6, 136, 100, 32});
  cloud(c, {210, 144, 104, 30});
}

void logo(Canvas& c) {
  wordArt(c, {30, 20, 540, 140}, "TULVEX");
  ribbon(c, {90, 152, 420, 58}, kRed, "竜に選ばれし者");
  sparkle(c, {70, 44}, 26);
  sparkle(c, {540, 128}, 20);
  c.halo(kWhite.alpha(0.9), 12);
}

const Recipe kTitle([](Studio& studio) {
  studio.picture("image/title/title_1.png", 640, 960, titlePicture);
  studio.picture("image/title/title_3.png", 320, 260, floatingCastle);
  studio.picture("image/title/title_4.png", 48, 48, [](Canvas& c) { sparkle(c, c.center(), 23, kYellow); });
  studio.picture("image/title/logo.png", 600, 230, logo);
});

}  // namespace
}  // namespace tulvex::art
