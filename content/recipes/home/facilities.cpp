// The town's thirteen buildings. Each stands four fifths of the way down its picture, where its label goes.
#include <fmt/core.h>

#include <cmath>

#include "kit/look.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

/// Shades the ground and returns the room above it.
Box plot(Canvas& c) {
  // The shadow spans 0.66 to 0.92 of the height, and the returned box ends at 0.80, so a
  // building's foot stands within it. Painters call this first, or the shadow would fall over the
  // building.
  c.fill(ellipse(c.box().part(0, 0.66, 1, 0.26)), radial({{0.6, kNight.alpha(0.3)}, {1, kNight.alpha(0)}}));
  return c.box().part(0.05, 0.02, 0.9, 0.78);
}

// `foot` is the lower end of the pole. The cloth hangs from the top and points right: at a height
// of 36 it is about 22 long and 15 deep.
void pennant(Canvas& c, Point foot, double height, Color color) {
  const Point top = foot - Point{0, height};
  c.line(foot, top, kInk, 2.5);
  c.shape(polygon({top, top + Point{height * 0.6, height * 0.2}, top + Point{0, height * 0.42}}), color, kInk, 1.5);
}

// `top` is the middle of the bowl's upper edge. The bowl is 22 wide and tapers to a point 20
// below.
void sconce(Canvas& c, Point top) {
  c.shape(polygon({top + Point{-11, 0}, top + Point{11, 0}, top + Point{0, 20}}), metal(kBronze), kInk, 1.5);
}

void campaign(Canvas& c) {
  castle(c, plot(c), kCream.darker(0.08), kBlue);
  // These places are in pixels of the 320 by 300 picture, unlike the fractions used by most
  // buildings, so they must be moved by hand if that size changes.
  for (const double x : {80.0, 235.0}) sconce(c, {x, 146});
  medal(c, boxAround({160, 150}, 46, 46), "⚔️", kRed);
}

void mailbox(Canvas& c) {
  const Box b = plot(c);
  c.shape(rect(b.part(0.39, 0.6, 0.14, 0.4)), shaded(kWood));
  c.shape(roundRect(b.part(0.16, 0.3, 0.6, 0.44), 10), shaded(kRed));
  c.emoji("✉️", b.at(0.46, 0.52), 32);
}

void treasure(Canvas& c) {
  const Box b = plot(c);
  // The stone ellipse lies slightly lower than the silver one drawn over it, and what still shows
  // looks like the slab's edge.
  c.shape(ellipse(b.part(0.02, 0.76, 0.96, 0.3)), kStone, kSlate);
  c.shape(ellipse(b.part(0.02, 0.7, 0.96, 0.3)), shaded(kSilver), kSlate);
  chest(c, b.part(0.17, 0.24, 0.66, 0.68), kRed, 0.6);
}

/// A round wall of arches around a sandy floor.
void ring(Canvas& c, Box b, Color stone, int storeys) {
  // Half the height of the ellipse that forms the top of the wall, as seen from above at a slant.
  const double rim = b.w * 0.14;
  const Path wall = Path()
                        .move({b.x, b.y + rim})
                        .line({b.x, b.bottom() - rim * 0.7})
                        .quad({b.center().x, b.bottom() + rim * 0.7}, {b.right(), b.bottom() - rim * 0.7})
                        .line({b.right(), b.y + rim})
                        .close();
  // The wall goes first, since its straight upper edge must vanish under the rim. The inner
  // ellipse then turns sharply from shade to sand between 0.35 and 0.4, which reads as the far
  // wall above the floor.
  masonry(c, wall, b, stone, 12);
  c.shape(ellipse(Box{b.x, b.y, b.w, 2 * rim}), stone.lighter(0.4), stone.darker(0.7));
  c.shape(ellipse(Box{b.x, b.y, b.w, 2 * rim}.inset(10, 6)), vertical({{0.35, stone.darker(0.45)}, {0.4, kSand}}),
          stone.darker(0.6), 1.5);
  const double storey = (b.h - 2 * rim) / storeys;
  for (int level = 0; level < storeys; ++level) {
    for (int i = -3; i <= 3; ++i) {
      // The arches are spread by angle around a cylinder, so they narrow and crowd together toward
      // the sides. In a ring 200 wide the middle arch is 22 wide, while the outermost, at 1.2
      // radians, is about 8 wide and 89 from the centre.
      const double turn = i * 0.4, width = b.w * 0.11 * std::cos(turn);
      // The cosine lowers the middle arches the most, so that each row follows the curve of the
      // rim.
      const double top = b.y + rim + rim * std::cos(turn) + storey * (level + 0.15);
      c.fill(archway({b.center().x + b.w * 0.48 * std::sin(turn) - width / 2, top, width, storey * 0.7}),
             stone.darker(0.72));
    }
  }
}

void arena(Canvas& c) {
  const Box b = plot(c);
  // The poles are drawn before the ring, which hides their feet. The rim is highest in the middle,
  // so the outer two stand lower to stay behind it.
  for (const double across : {0.12, 0.5, 0.86}) pennant(c, b.at(across, across == 0.5 ? 0.22 : 0.3), 36, kRed);
  ring(c, b.part(0.02, 0.2, 0.96, 0.82), kSand, 2);
}

void grandArena(Canvas& c) {
  const Box b = plot(c);
  ring(c, b.part(0.08, 0.2, 0.84, 0.82), kSilver, 2);
  for (const double across : {0.0, 0.82}) tower(c, b.part(across, 0.06, 0.18, 0.9), kSilver, kPurple);
  c.emoji("👑", b.at(0.5, 0.17), 72);
}

void awning(Canvas& c, Box b, Color color) {
  constexpr int kStripes = 7;
  for (int i = 0; i < kStripes; ++i) {
    // Multiplying by 1.0 avoids an integer division, which would put every stripe at 0. With seven
    // stripes, both ends get the given colour.
    c.shape(roundRect(b.part(1.0 * i / kStripes, 0, 1.0 / kStripes, 1), 6), shaded(i % 2 ? kCream : color), kInk, 1.3);
  }
}

void shop(Canvas& c) {
  const Box b = plot(c);
  house(c, b, kCream, kGreen);
  awning(c, b.part(0.04, 0.48, 0.92, 0.16), kRed);
  medal(c, boxAround(b.at(0.5, 0.27), 44, 44), "💰", kWood);
  c.emoji("🍎", b.at(0.12, 0.93), 24);
  c.emoji("🧪", b.at(0.86, 0.9), 28);
}

void guild(Canvas& c) {
  const Box b = plot(c);
  tower(c, b.part(0.02, 0.18, 0.3, 0.82), kStone.lighter(0.3), kTeal);
  house(c, b.part(0.22, 0.2, 0.78, 0.8), kParchment, kTeal);
  medal(c, boxAround(b.at(0.61, 0.43), 46, 46), "🛡️", kRed);
  // The sconces and the post are in pixels of the 264 by 230 picture. The second bowl is drawn
  // after the post and covers its upper end.
  sconce(c, {192, 156});
  c.line({248, 182}, {248, 120}, kWood.darker(0.3), 4);
  sconce(c, {248, 116});
}

void ranking(Canvas& c) {
  const Box b = plot(c);
  const auto step = [&](double across, double top, Color color, const char* place) {
    // A step reaches from `top` down to the ground, so a smaller value makes it taller: 0.42 of
    // the height for first place, 0.30 for second and 0.23 for third.
    const Box block = b.part(across, top, 0.33, 1 - top);
    c.shape(rect(block), shaded(color));
    c.text(place, block, {.size = 28});
  };
  step(0, 0.7, kSilver, "2");
  step(0.67, 0.77, kBronze, "3");
  step(0.335, 0.58, kGold, "1");
  c.emoji("🏆", b.at(0.5, 0.32), 82);
}

void trial(Canvas& c, double phase) {
  const Box b = plot(c);
  c.shape(rect(b.part(0.12, 0.34, 0.76, 0.56)), vertical(kNight, kSlate));
  // One full sine over the phase takes the opacity from 0.75 up to 0.95 and down to 0.55, and back
  // to where it began, so the loop closes.
  c.glow(b.at(0.5, 0.66), b.w * 0.34, kSky.alpha(0.75 + 0.2 * std::sin(2 * kPi * phase)));
  flame(c, b.part(0.39, 0.5, 0.22, 0.36), phase, kSky);
  for (const double across : {0.05, 0.21, 0.65, 0.81}) pillar(c, b.part(across, 0.34, 0.14, 0.54));
  c.shape(polygon({b.at(0, 0.35), b.at(0.5, 0.06), b.at(1, 0.35)}), shaded(kSilver));
  gem(c, boxAround(b.at(0.5, 0.25), b.w * 0.17, b.w * 0.17));
  c.shape(rect(b.part(0.03, 0.87, 0.94, 0.065)), shaded(kSilver));
  c.shape(rect(b.part(0, 0.935, 1, 0.065)), shaded(kStone));
}

void camp(Canvas& c) {
  const Box b = plot(c);
  // The pole's foot at 0.3 lies below the tent's peak at 0.26, so the tent drawn next hides it.
  pennant(c, b.at(0.5, 0.3), 34, kRed);
  c.shape(Path()
              .move(b.at(0.5, 0.26))
              .quad(b.at(0.7, 0.55), b.at(0.92, 0.62))
              .line(b.at(0.97, 1))
              .line(b.at(0.03, 1))
              .line(b.at(0.08, 0.62))
              .quad(b.at(0.3, 0.55), b.at(0.5, 0.26))
              .close(),
          horizontal(kCream, kSand));
  awning(c, b.part(0.07, 0.58, 0.86, 0.1), kOrange);
  c.shape(polygon({b.at(0.5, 0.68), b.at(0.66, 1), b.at(0.34, 1)}), kWood.darker(0.5));
  c.emoji("🗡️", b.at(0.84, 0.85), 32);
}

void wagon(Canvas& c) {
  const Box b = plot(c);
  c.shape(roundRect(b.part(0.1, 0.08, 0.8, 0.66), 22), shaded(kPurple));
  c.emoji("🔮", b.at(0.5, 0.35), 36);
  c.shape(rect(b.part(0.04, 0.58, 0.92, 0.22)), shaded(kWood));
  // The wheels come last, in front of the wagon's bed, which ends at 0.80 while their hubs are at
  // 0.84.
  for (const double across : {0.25, 0.75}) {
    c.shape(circle(b.at(across, 0.84), 15), kBronze);
    c.fill(star(b.at(across, 0.84), 14, 3, 6), kInk);
  }
}

void forge(Canvas& c) {
  const Box b = plot(c);
  house(c, b.part(0, 0.1, 1, 0.9), kStone.lighter(0.3), kSlate);
  cloud(c, b.part(0.66, 0, 0.3, 0.12), kSilver);
  c.glow(b.at(0.5, 0.85), 40, kOrange);
  flame(c, b.part(0.42, 0.72, 0.16, 0.26));
  medal(c, boxAround(b.at(0.5, 0.38), 48, 48), "🔨", kOrange);
}

void gate(Canvas& c, double phase) {
  const Box b = plot(c), arch = b.part(0.08, 0.06, 0.84, 0.94), opening = b.part(0.23, 0.21, 0.54, 0.79);
  masonry(c, archway(arch), arch, kStone, b.w / 10);
  c.shape(archway(opening), radial(kPink.lighter(0.5), kPurple.darker(0.4)));
  // The spirals reach about 0.42 of the width from the centre and the opening only 0.27 to each
  // side, so without the clip they would run over the stones.
  c.clipped(archway(opening), [&] {
    for (int arm = 0; arm < 3; ++arm) {
      Path spiral;
      // The arms are 120 degrees apart, and a whole phase turns them by just that much. Each arm
      // arrives where the next one was, so the last picture leads into the first.
      for (int i = 0; i < 24; ++i) spiral.line(polar(opening.center(), i * b.w / 55, 120 * (arm + phase) - 14 * i));
      c.stroke(spiral, kWhite.alpha(0.55), 4);
    }
  });
  gem(c, boxAround(b.at(0.5, 0.11), b.w * 0.2, b.w * 0.2), kPurple.lighter(0.3));
}

/// The flag on the guild's tower; the first ten pictures are a gust.
void flag(Canvas& c, int frame) {
  // The sine repeats every ten pictures and is zero at frames 0 and 10, so the change from gust to
  // breeze makes no jump. Frame 2 ripples by about 6.7 and frame 12 by about 2.9.
  const double ripple = (frame < 10 ? 7 : 3) * std::sin(2 * kPi * frame / 10);
  c.line({24, 48}, {24, 8}, kInk, 2.5);
  c.shape(Path()
              .move({24, 8})
              .curve({36, 8 - ripple}, {48, 8 + ripple}, {62, 17 - ripple / 2})
              .curve({48, 26 + ripple}, {36, 26 - ripple}, {24, 28})
              .close(),
          kRed, kInk, 1.5);
}

void twinkles(Canvas& c, double phase) {
  for (int i = 0; i < 5; ++i) {
    // The negative half of the sine is cut to zero, so each sparkle is gone for half the loop.
    // Offsets of 0.4 wrap around to five evenly spaced moments, a fifth of the loop apart.
    sparkle(c, polar(c.center() - Point{0, 14}, 48, 150 + 60 * i),
            13 * std::max(0.0, std::sin(2 * kPi * (phase + i * 0.4))), kYellow);
  }
}

const Recipe kFacilities([](Studio& studio) {
  const auto still = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/home/" + name + ".png", width, height, paint);
  };
  const auto looping = [&](const char* name, int count, int width, int height, void (*paint)(Canvas&, double)) {
    for (int i = 0; i < count; ++i) {
      // File numbers start at 1 but phases at 0. The phase stops short of 1, which would show the
      // first picture twice: fifteen pictures run from 0 to 14/15.
      still(fmt::format("anim/{}{}", name, i + 1), width, height, [&](Canvas& c) { paint(c, 1.0 * i / count); });
    }
  };
  still("campaign", 320, 300, campaign);
  still("mail", 100, 110, mailbox);
  still("chest", 156, 156, treasure);
  still("arena", 250, 220, arena);
  still("shop", 180, 180, shop);
  still("guild", 264, 230, guild);
  still("rank", 170, 190, ranking);
  still("trial", 200, 220, [](Canvas& c) { trial(c, 0); });
  still("expedition", 160, 160, camp);
  still("rareshop", 130, 120, wagon);
  still("eqimp", 190, 190, forge);
  still("timerift", 180, 200, [](Canvas& c) { gate(c, 0); });
  still("grandarena", 320, 260, grandArena);

  still("anim/chesta", 170, 170, treasure);
  still("anim/chestb", 40, 40, [](Canvas& c) { gem(c, c.box()); });
  looping("chest_", 15, 170, 170, twinkles);
  // The trial and gate loops repaint the entire building at nine tenths of its still picture, 180
  // by 198 against 200 by 220. Their painters therefore need to keep to fractions of the plot.
  looping("trial_", 10, 180, 198, trial);
  looping("gate_", 9, 162, 180, gate);
  looping("guild_", 8, 24, 36, [](Canvas& c, double phase) { flame(c, c.box().inset(2, 1), phase); });
  for (int i = 0; i < 20; ++i) still(fmt::format("anim/flag_{}", i + 1), 180, 260, [&](Canvas& c) { flag(c, i); });
});

}  // namespace
}  // namespace tulvex::art
