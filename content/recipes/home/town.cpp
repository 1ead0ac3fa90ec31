// The home town's layers and what moves in them.
#include <fmt/core.h>

#include <cmath>

#include "kit/look.h"
#include "kit/random.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

constexpr int kTownWidth = 1600, kTownHeight = 960;
constexpr double kWaterLine = 250;

/// The client lays wide pictures out as two halves.
void halves(Studio& studio, const char* left, const char* right, void (*paint)(Canvas&)) {
  // The scene is painted once and both halves are cut from it, so shapes that cross the middle
  // meet exactly at the seam. The lambdas below hold `whole` by reference, so they must run before
  // this function returns.
  Canvas whole(kTownWidth, kTownHeight);
  paint(whole);
  studio.picture(left, kTownWidth / 2, kTownHeight, [&](Canvas& c) { c.draw(whole, whole.box()); });
  // Moved left by 800, the scene shows its columns from 800 to 1600 here.
  studio.picture(right, kTownWidth / 2, kTownHeight,
                 [&](Canvas& c) { c.draw(whole, whole.box().moved(-c.width(), 0)); });
}

void farShore(Canvas& c) {
  sky(c, {0, 0, kTownWidth, kWaterLine}, Hour::Day, 5);
  mountains(c, {0, kWaterLine - 120, kTownWidth, 120}, rgb(0x7f9fcb), 8, true);
  hills(c, {0, kWaterLine - 26, kTownWidth, 30}, 22, kTeal.lighter(0.3), 3);
  // The hills reach down to 254, four below the water line. Painting the water after them cuts
  // them off in a straight shore.
  c.fill(rect({0, kWaterLine, kTownWidth, kTownHeight - kWaterLine}),
         vertical({{0, kSky.lighter(0.3)}, {0.15, rgb(0x44a4dc)}, {1, kBlue}}));
}

void glints(Canvas& c, double phase) {
  // The fixed seed gives each frame the same 150 glints, so that only their shine changes with the
  // phase.
  Random random(11);
  for (int i = 0; i < 150; ++i) {
    // Each round takes three random numbers, and takes them even for a glint that stays dark.
    // Skipping one would move all the glints after it from frame to frame.
    const double down = random.unit(), shine = std::sin(2 * kPi * (phase + random.unit()));
    // Squaring crowds the glints towards the top, the far water: 0.5 lands at a quarter of the
    // height. Those further down are also wider, from 4 up to 13.
    const Point at = c.box().inset(14, 2).at(random.unit(), down * down);
    if (shine > 0) c.fill(ellipse(at, (4 + 9 * down) * shine, 1), kWhite.alpha(0.75));
  }
}

void roads(Canvas& c) {
  Path road = Path().move({800, 400}).curve({790, 520}, {830, 600}, {810, 960});
  road.move({170, 600})
      .curve({300, 620}, {330, 470}, {540, 460})
      .curve({700, 450}, {900, 480}, {1000, 462})
      .quad({1120, 440}, {1220, 480});
  road.move({330, 440}).quad({350, 490}, {400, 490});
  road.move({380, 810})
      .curve({500, 820}, {520, 660}, {660, 665})
      .curve({800, 660}, {900, 690}, {1020, 680})
      .quad({1200, 650}, {1330, 660});
  road.move({1060, 680}).quad({1060, 810}, {1170, 810});
  // All roads are one path, and its dark edge is stroked before the lighter surface. The surface
  // then covers the edges where roads meet, and leaves 3.5 of edge on either side.
  c.stroke(road, kBronze.alpha(0.55), 48);
  c.stroke(road, kSand.lighter(0.35), 41);
  c.shape(ellipse({805, 535}, 92, 42), kSand.lighter(0.45), kBronze.alpha(0.55), 3);
}

void fountain(Canvas& c, Point at) {
  c.shape(ellipse(at + Point{0, 6}, 48, 20), kStone, kSlate);
  c.shape(ellipse(at, 48, 20), kSilver, kSlate);
  c.fill(ellipse(at, 39, 14), vertical(kBlue, kSky));
  pillar(c, {at.x - 9, at.y - 30, 18, 32});
  // The two jets mirror each other and fall 28 from the middle, inside the water's half width of
  // 39.
  for (const double side : {-1.0, 1.0}) {
    c.stroke(Path().move(at - Point{0, 32}).quad(at + Point{side * 22, -66}, at + Point{side * 28, -2}),
             kSky.lighter(0.6), 3.5);
  }
}

void woods(Canvas& c) {
  constexpr Point kTrees[] = {{40, 390},   {430, 335},  {645, 350}, {930, 340}, {1085, 345}, {1130, 365}, {1340, 350},
                              {1420, 370}, {1540, 360}, {30, 470},  {110, 440}, {1490, 450}, {1580, 500}, {1140, 570},
                              {50, 640},   {1560, 640}, {130, 740}, {230, 720}, {1330, 800}, {30, 830},   {580, 830},
                              {990, 850},  {1550, 820}, {210, 880}, {1430, 890}};
  int index = 0;
  for (const Point foot : kTrees) {
    // Trees further down are nearer and so taller: a foot at 335 gives about 70, one at 890 about
    // 121.
    const double height = 40 + foot.y / 11;
    if (++index % 3 == 0) {
      pine(c, foot, height * 1.2);
    } else {
      // Trees 7 and 14 turn pink. Number 21 would too, but as a multiple of three it is already a
      // pine.
      tree(c, foot, height, index % 7 == 0 ? kPink.lighter(0.25) : kGreen.mix(kLeaf, index % 4 * 0.2));
    }
  }
}

void island(Canvas& c) {
  const Box land{0, 296, kTownWidth, kTownHeight - 296};
  // The same outline is painted three times at different heights, so the numbers 34 and 4 must
  // stay equal in all three. What shows is a white strip of 5 above the sand and a sand strip of 9
  // above the grass.
  hills(c, land.moved(0, -5), 34, kWhite.alpha(0.6), 4);
  hills(c, land, 34, kSand.lighter(0.3), 4);
  hills(c, land.moved(0, 9), 34, vertical(kLeaf.lighter(0.15), kGreen.darker(0.08)), 4);
  groundCover(c, {0, 350, kTownWidth, 610}, kLeaf.darker(0.05), 6);
  const Path pond = blob({{1390, 690}, {1500, 660}, {1560, 730}, {1480, 780}, {1370, 760}});
  c.stroke(pond, kSand, 12);
  // The pond is a hole through which the layer behind shows. It also takes the inner half of the
  // sand stroke, leaving a bank 6 wide, and must come after the ground is painted.
  c.erase(pond);
  roads(c);
  fountain(c, {805, 535});
  mountains(c, {150, 240, 90, 110}, kSlate.lighter(0.2), 2);
  crystal(c, {1440, 540}, 56);
  crystal(c, {1385, 440}, 40, kTeal.lighter(0.3));
  rock(c, {660, 760}, 22);
  rock(c, {300, 640}, 18);
  woods(c);
}

void thundercloud(Canvas& c) {
  cloud(c, {0, 10, 170, 64}, kSlate.lighter(0.15));
  cloud(c, {70, 28, 150, 56}, kSlate.lighter(0.35));
}

/// The first eight pictures strike; the other eight only glimmer.
void lightning(Canvas& c, int frame) {
  const bool strikes = frame < 8;
  // The glow swells and fades once in each set of eight: nothing at frames 0 and 8, the most at 4
  // (0.8) and 12 (0.3).
  c.glow({110, 120}, 70, kYellow.alpha((strikes ? 0.8 : 0.3) * std::sin(kPi * (frame % 8) / 8)));
  // Leaving out frames 0, 3 and 6 makes the bolt flicker. It shows at 1 and 2 on the left, then at
  // 4, 5 and 7 on the right.
  if (!strikes || frame % 3 == 0) return;
  const double x = frame < 4 ? 90 : 130;
  const Path bolt = polyline({{x, 120}, {x - 14, 160}, {x + 8, 168}, {x - 10, 200}, {x + 4, 206}, {x - 6, 232}});
  c.stroke(bolt, kYellow.alpha(0.6), 9);
  c.stroke(bolt, kWhite, 3);
}

/// The little bird that sits on the mailbox and hops now and then.
void messenger(Canvas& c, double phase) {
  // The absolute sine makes two hops in a cycle, with the body at 30 at the top and 44 at rest.
  // Phase 1 equals phase 0, so the animation closes without a jump.
  const Point body{28, 44 - 14 * std::abs(std::sin(2 * kPi * phase))};
  for (const double side : {-1.0, 1.0}) {
    // The wings beat twice as fast as the body hops, between 50 and -30 degrees. `side` mirrors
    // the turn as well as the place.
    c.transformed({body + Point{side * 13, 0}, side * (50 - 80 * std::abs(std::sin(4 * kPi * phase)))}, [&] {
      c.shape(ellipse({side * 5, 0}, 8, 4.5), kSky);
    });
  }
  c.shape(circle(body, 15), shaded(kCream));
  c.shape(roundRect(boxAround(body - Point{0, 14}, 20, 8), 3), kBlue);
  for (const double side : {-5.5, 5.5}) c.fill(circle(body + Point{side, -3}, 2.2), kInk);
  c.fill(polygon({body + Point{-4, 1}, body + Point{4, 1}, body + Point{0, 7}}), kOrange);
}

void meteor(Canvas& c, int frame) {
  // The tail grows from 70 to 88 over the four frames and fades out towards its tip.
  c.fill(polygon({{9, 12}, {15, 12}, {12, 70.0 + 6 * frame}}), vertical(kWhite, kWhite.alpha(0)));
  sparkle(c, {12, 12}, 8 + 3 * (frame % 2));
}

void animation(Studio& studio, const char* name, int count, int width, int height,
               const std::function<void(Canvas&, int)>& paint) {
  for (int frame = 0; frame < count; ++frame) {
    // Frames count from 0 but file names from 1, so frame 0 of "meteor_" becomes meteor_1.png.
    studio.picture(fmt::format("image/ui/home/anim/{}{}.png", name, frame + 1), width, height,
                   [&](Canvas& c) { paint(c, frame); });
  }
}

const Recipe kTown([](Studio& studio) {
  halves(studio, "image/ui/home/homebg0a.png", "image/ui/home/homebg0b.png", farShore);
  halves(studio, "image/ui/home/home_back_1.png", "image/ui/home/home_back_2.png", island);
  studio.picture("image/ui/home/homebg1.png", 1000, 300, [](Canvas& c) {
    sparkles(c, {20, 20, 960, 100}, 40, kWhite.alpha(0.7));
  });
  studio.picture("image/ui/home/homebg2b.png", 640, 440, [](Canvas& c) { glints(c, 0); });
  animation(studio, "homebg2a_", 15, 400, 460, [](Canvas& c, int frame) { glints(c, frame / 15.0); });
  // Half a cycle apart from the set above, with the same size and seed: the glints that are dark
  // in one set are lit in the other.
  animation(studio, "homebg2b_", 15, 400, 460, [](Canvas& c, int frame) { glints(c, frame / 15.0 + 0.5); });
  animation(studio, "thundercloud_", 16, 220, 240, lightning);
  animation(studio, "chosan_", 12, 56, 64, [](Canvas& c, int frame) { messenger(c, frame / 12.0); });
  animation(studio, "meteor_", 4, 24, 96, meteor);
  // The cloud alone. The animation above writes thundercloud_1 to thundercloud_16, so the name
  // with 00 does not collide with it.
  studio.picture("image/ui/home/anim/thundercloud_00.png", 220, 90, thundercloud);
  studio.picture("image/ui/home/anim/particle.png", 40, 40, [](Canvas& c) { sparkle(c, c.center(), 19); });
});

}  // namespace
}  // namespace tulvex::art
