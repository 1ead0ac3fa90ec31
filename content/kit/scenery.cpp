/*
 * Paints backgrounds and the props in them with vector shapes and a few emoji. landscape, interior
 * and backdrop cover a whole canvas, the first two by calling the smaller functions, which work
 * from a box or a foot point. Nothing is sorted by depth: later painting covers earlier painting,
 * so the order of calls runs from back to front. What varies comes from seeded Random generators,
 * so adding or removing a draw shifts whatever is drawn after it from the same generator.
 */
#include "kit/scenery.h"

#include <algorithm>
#include <cmath>

#include "kit/look.h"
#include "kit/random.h"

namespace tulvex::art {
namespace {

/// The colours of one kind of land.
struct Tones {
  // landscape gives range to the mountains, slope to the middle hills or the cave roof, and ground
  // to the foreground and its cover.
  Color range, slope, ground;
};

// Cave leaves the switch and takes the return at the end, which keeps the function from running
// off its end for any value.
Tones tonesOf(Land land) {
  switch (land) {
    case Land::Meadow: return {rgb(0x7f9fcb), rgb(0x6fb062), rgb(0x8cc060)};
    case Land::Forest: return {rgb(0x5f93a0), rgb(0x35784a), rgb(0x5e9a4c)};
    case Land::Desert: return {rgb(0xc9906a), rgb(0xdcae68), rgb(0xe8c888)};
    case Land::Snow: return {rgb(0x8ea8d4), rgb(0xcfe0f2), rgb(0xe6f0fa)};
    case Land::Volcano: return {rgb(0x5a3440), rgb(0x4a2e30), rgb(0x6c4640)};
    case Land::Coast: return {rgb(0x86b0cc), rgb(0x3a9cd0), rgb(0xecd8a0)};
    case Land::Ruins: return {rgb(0x8c8cb4), rgb(0x74906c), rgb(0xa6a484)};
    case Land::Cave: break;
  }
  return {rgb(0x363252), rgb(0x443e5e), rgb(0x625874)};
}

// Colours both the foot of the sky and the clouds, so that the two agree at a given hour.
Color hazeOf(Hour hour) {
  return hour == Hour::Day ? rgb(0xdff2fb) : hour == Hour::Dusk ? rgb(0xffcf8e) : rgb(0x4c5596);
}

// The props call this before painting themselves, so that their bodies cover the middle of the
// ellipse.
void groundShadow(Canvas& c, Point foot, double radius) {
  c.fill(ellipse(foot, radius, radius * 0.26), kNight.alpha(0.22));
}

// Both draws are made before the switch, even for lands that use neither leaves nor a second
// colour. A call therefore takes two numbers from the shared generator whichever prop it paints,
// and the spacing of later props does not depend on the land's choice here.
void standOnHorizon(Canvas& c, Land land, Point foot, double size, Random& random) {
  const Color leaves = kGreen.mix(kLeaf, random.unit() * 0.7);
  const bool rare = random.unit() < 0.35;
  switch (land) {
    case Land::Meadow: return rare ? rock(c, foot, size * 0.2) : tree(c, foot, size * 0.8, leaves);
    case Land::Forest: return rare ? pine(c, foot, size * 1.9) : tree(c, foot, size * 1.6, leaves.darker(0.2));
    case Land::Desert:
      // The emoji is raised by 0.3 of the size, which is half of its own 0.6.
      return rare ? c.emoji("🌵", foot - Point{0, size * 0.3}, size * 0.6) : rock(c, foot, size * 0.35, kBronze);
    // Both outcomes are pines; rare only makes the needles paler, as if under more snow.
    case Land::Snow: return pine(c, foot, size * 1.1, kTeal.lighter(rare ? 0.7 : 0.3).darker(0.15));
    case Land::Volcano:
      c.glow(foot, size * 0.7, kOrange.alpha(0.45));
      return rare ? crystal(c, foot, size * 0.6, kOrange) : rock(c, foot, size * 0.5, rgb(0x4a3238));
    case Land::Coast: return rare ? c.emoji("🌴", foot - Point{0, size * 0.45}, size) : rock(c, foot, size * 0.14);
    case Land::Ruins:
      // The pillar's top is 1.2 sizes above the foot and its height is the same 1.2, so its base
      // rests on foot.y.
      return rare ? rock(c, foot, size * 0.3)
                  : pillar(c, {foot.x, foot.y - size * 1.2, size * 0.3, size * 1.2}, kParchment.darker(0.15));
    case Land::Cave: return rare ? crystal(c, foot, size * 0.8) : rock(c, foot, size * 0.6, rgb(0x544c70));
  }
}

// Fills the whole canvas, not only the box, so it has to run before anything else is painted. Only
// the box's width and height are read; the roof hangs from the canvas's top left corner.
void caveRoof(Canvas& c, Box box, Color color, Random& random) {
  c.fill(vertical(kNight.darker(0.4), kSlate));
  // The stalactites are 80 pixels wide at the root and at most 60 apart, so their roots overlap
  // and leave no gap along the top.
  for (double x = -20; x < box.w; x += random.between(24, 60)) {
    const double length = box.h * random.between(0.15, 0.55);
    c.fill(polygon({{x - 40, 0}, {x + 40, 0}, {x, length}}), vertical(color.darker(0.4), color.lighter(0.12)));
  }
}

void tiledFloor(Canvas& c, Box box, Color color) {
  c.fill(rect(box), vertical(color.darker(0.35), color.lighter(0.08)));
  Path joints;
  // The gaps between joints widen towards the viewer: the rows fall at 0.05, 0.12, 0.218, 0.355,
  // 0.547 and 0.816 of the depth, and the next value, 1.19, ends the loop.
  for (double down = 0.05; down < 1; down = down * 1.4 + 0.05) joints.add(polyline({box.at(0, down), box.at(1, down)}));
  // The joints fan out from 0.07 of the width apart at the back to 0.24 at the front. The outer
  // ones leave the box, as i = 7 runs from 0.99 to 2.18, and nothing clips them, so the box should
  // span the canvas.
  for (int i = -9; i <= 9; ++i) joints.add(polyline({box.at(0.5 + i * 0.07, 0), box.at(0.5 + i * 0.24, 1)}));
  c.stroke(joints, color.darker(0.6).alpha(0.45), 2);
}

}  // namespace

void sky(Canvas& c, Box box, Hour hour, int seed) {
  const Color top = hour == Hour::Day ? rgb(0x3f8fdc) : hour == Hour::Dusk ? rgb(0x3c3a80) : rgb(0x0d1030);
  const Color middle = hour == Hour::Day ? kSky : hour == Hour::Dusk ? rgb(0xd8708a) : rgb(0x242a62);
  c.fill(rect(box), vertical({{0, top}, {0.55, middle}, {0.9, hazeOf(hour)}}));
  Random random(seed);
  // The sun or moon is placed by the first draw, so a seed keeps it at the same x at all hours.
  // Dusk only lowers it.
  const Point light = box.at(random.between(0.2, 0.8), hour == Hour::Dusk ? 0.6 : 0.25);
  c.glow(light, 190, kCream.alpha(hour == Hour::Night ? 0.3 : 0.75));
  c.fill(circle(light, 30), kCream);
  // Night ends here without clouds. The number of stars follows the width, 100 for a box 900 wide,
  // and they keep to the upper 0.7 of the sky.
  if (hour == Hour::Night) return sparkles(c, box.part(0, 0, 1, 0.7), static_cast<int>(box.w / 9), kCream, seed);
  // Starting 60 pixels outside lets a cloud be cut by the left edge instead of always beginning
  // inside it.
  for (double x = -60; x < box.w; x += random.between(130, 240)) {
    const double width = random.between(130, 260);
    cloud(c, {box.x + x, box.y + box.h * random.between(0.08, 0.55), width, width * 0.32},
          hazeOf(hour).lighter(0.7).alpha(0.85));
  }
}

// The base and the three puffs form one path, so a translucent colour is laid down in a single
// fill and not once for each puff.
void cloud(Canvas& c, Box box, Color color) {
  Path puffs = roundRect(box.part(0, 0.58, 1, 0.42), box.h);
  puffs.add(ellipse(box.part(0.1, 0.3, 0.3, 0.66))).add(ellipse(box.part(0.28, 0, 0.36, 0.95)));
  puffs.add(ellipse(box.part(0.55, 0.24, 0.3, 0.72)));
  // The blue takes the cloud's own alpha before it is mixed in, so the underside changes in hue
  // and not in transparency.
  c.fill(puffs, vertical({{0.4, color}, {1, color.mix(kBlue.alpha(color.a), 0.2)}}));
}

void mountains(Canvas& c, Box box, Color color, int seed, bool snowy) {
  Random random(seed);
  // Here x is the middle of a peak. Half a peak's width is at least 0.55 * 0.95 = 0.52 of the
  // box's height and the step is at most 0.95, so neighbouring feet overlap. The margins on both
  // sides carry the range past the edges of the box.
  for (double x = box.x - box.h * 0.3; x < box.right() + box.h * 0.5; x += box.h * random.between(0.5, 0.95)) {
    const double height = box.h * random.between(0.55, 1), half = height * random.between(0.95, 1.3);
    const Box b{x - half, box.bottom() - height, 2 * half, height};
    const Path peak = polygon(
        {b.at(0, 1), b.at(0.26, 0.42), b.at(0.33, 0.38), b.at(0.5, 0), b.at(0.63, 0.3), b.at(0.7, 0.34), b.at(1, 1)});
    c.fill(peak, vertical(color, color.lighter(0.3)));
    // The clip lets the snow and the shadow be rough shapes that reach beyond the outline. Without
    // it the cap would show as a block around the summit.
    c.clipped(peak, [&] {
      if (snowy) {
        c.fill(polygon({b.at(0.3, 0), b.at(0.7, 0), b.at(0.64, 0.3), b.at(0.56, 0.22), b.at(0.5, 0.33),
                        b.at(0.44, 0.22), b.at(0.35, 0.32)}),
               kWhite.alpha(0.85));
      }
      // Darkens the right side along a crooked ridge, fading towards the foot. The props are also
      // lighter on their left, so the light agrees.
      c.fill(polygon({b.at(0.5, 0), b.at(0.47, 0.3), b.at(0.55, 0.55), b.at(0.5, 1), b.at(1, 1), b.at(1, 0)}),
             vertical(kNight.alpha(0.24), kNight.alpha(0.04)));
    });
  }
}

// The weights 0.5, 0.33 and 0.17 add up to 1, so the bracket stays between 0 and 1 and the crest
// between box.y and box.y + swell. A swell of 0 gives a level edge. The paint goes under the crest
// down to the bottom of the box.
void hills(Canvas& c, Box box, double swell, const Paint& paint, int seed) {
  const double phase = Random(seed).between(0, 100);
  Path ground = Path().move(box.at(0, 1));
  // Running to 8 past the right edge puts the last point on or beyond it: for an edge at 100 the
  // points end at 104. Stopping at the edge could leave a slanted gap.
  for (double x = box.x; x < box.right() + 8; x += 8) {
    ground.line({x, box.y + swell * (0.5 + 0.33 * std::sin(x / 120 + phase) + 0.17 * std::sin(x / 53 + 2 * phase))});
  }
  c.fill(ground.line(box.at(1, 1)).close(), paint);
}

void groundCover(Canvas& c, Box box, Color ground, int seed) {
  Random random(seed);
  // Chooses between tufts with flowers and bare pebbles from the colour alone. Of the ground tones
  // above, Meadow and Forest pass; Snow fails because its blue exceeds its green.
  const bool grassy = ground.g > ground.r + 0.05 && ground.g > ground.b;
  // One mark for 2600 square pixels, so a box of 1300 by 400 gets 200.
  for (int i = 0; i < box.w * box.h / 2600; ++i) {
    // The size grows from 4 at the top of the box to 11 at the bottom, so that marks look nearer
    // further down.
    const double down = random.unit(), size = 4 + 7 * down;
    const Point at = box.at(random.unit(), down);
    // The tests run in order, so a multiple of 3 is a patch even when 7 divides it too. On grass,
    // 7 gives a cream flower, 14 a yellow one and 21 a patch.
    if (i % 3 == 0) {
      c.fill(ellipse(at, size * 7, size * 1.2), (i % 2 ? ground.lighter(0.5) : ground.darker(0.4)).alpha(0.11));
    } else if (!grassy) {
      c.fill(ellipse(at, size * 0.5, size * 0.25), ground.darker(0.3).alpha(0.5));
    } else if (i % 7 == 0) {
      c.fill(circle(at, size * 0.3), i % 2 ? kCream : kYellow);
    } else {
      // The line returns to the root after each blade, so one stroke draws all three.
      c.stroke(polyline({at + Point{-size * 0.6, -size * 0.7}, at, at + Point{0, -size}, at,
                         at + Point{size * 0.6, -size * 0.7}}),
               ground.darker(0.28).alpha(0.6), 1.6);
    }
  }
}

void tree(Canvas& c, Point foot, double height, Color leaves) {
  const Box b{foot.x - height * 0.42, foot.y - height, height * 0.84, height};
  groundShadow(c, foot, height * 0.32);
  c.fill(polygon({b.at(0.41, 1), b.at(0.46, 0.5), b.at(0.54, 0.5), b.at(0.59, 1)}),
         horizontal(kWood, kWood.darker(0.4)));
  const Path crown = circle(b.at(0.25, 0.52), height * 0.21)
                         .add(circle(b.at(0.75, 0.52), height * 0.21))
                         .add(circle(b.at(0.5, 0.3), height * 0.29))
                         .add(circle(b.at(0.5, 0.58), height * 0.2));
  // The outline is stroked before the fill, which then hides the arcs where the circles overlap
  // and leaves only the outer rim. Swapping the two would draw rings across the crown.
  c.stroke(crown, leaves.darker(0.55), std::min(3.0, height / 30));
  c.fill(crown, shaded(leaves));
  c.fill(circle(b.at(0.4, 0.22), height * 0.13).add(circle(b.at(0.22, 0.46), height * 0.09)),
         leaves.lighter(0.5).alpha(0.35));
}

void pine(Canvas& c, Point foot, double height, Color needles) {
  const Box b{foot.x - height * 0.28, foot.y - height, height * 0.56, height};
  groundShadow(c, foot, height * 0.24);
  c.fill(rect(b.part(0.43, 0.8, 0.14, 0.2)), kWood.darker(0.3));
  // The tiers go from the bottom up, so each covers the tip of the one below. Their bases lie at
  // 0.88, 0.65 and 0.42 and their tips 0.42 higher, which brings the last tip exactly to the top
  // of the box.
  for (int tier = 0; tier < 3; ++tier) {
    const double in = 0.11 * tier, base = 0.88 - 0.23 * tier;
    c.shape(polygon({b.at(in, base), b.at(0.5, base - 0.42), b.at(1 - in, base)}),
            horizontal(needles.lighter(0.22), needles.darker(0.25)), needles.darker(0.5), std::min(1.5, height / 60));
  }
}

void rock(Canvas& c, Point foot, double height, Color color) {
  const Box b{foot.x - height * 0.75, foot.y - height, height * 1.5, height};
  groundShadow(c, foot, height * 0.85);
  c.shape(polygon({b.at(0, 1), b.at(0.12, 0.4), b.at(0.4, 0), b.at(0.72, 0.14), b.at(0.92, 0.55), b.at(1, 1)}),
          shaded(color), color.darker(0.55), 1.5);
  // The shaded face shares three corners with the outline above; move them together or the shadow
  // leaves the stone.
  c.fill(polygon({b.at(0.72, 0.14), b.at(0.92, 0.55), b.at(1, 1), b.at(0.62, 1), b.at(0.56, 0.45)}),
         kNight.alpha(0.22));
}

void crystal(Canvas& c, Point foot, double height, Color color) {
  c.glow(foot - Point{0, height * 0.4}, height * 0.9, color.alpha(0.45));
  // The upright shard comes last so that it stands in front of the two leaning ones, which have
  // 0.62 of its height.
  for (const double lean : {-28.0, 26.0, 0.0}) {
    const double h = lean == 0 ? height : height * 0.62, w = h * 0.15;
    c.transformed({foot, lean}, [&] {
      // The coordinates are relative to foot, with negative y upwards. Two colour stops at the
      // same place, 0.5, make a hard edge between a light and a dark facet.
      c.shape(polygon({{-w * 0.6, 0}, {-w, -h * 0.75}, {0, -h}, {w, -h * 0.75}, {w * 0.6, 0}}),
              linear({0, 0}, {1, 0}, {{0.5, color.lighter(0.6)}, {0.5, color}}), color.darker(0.5), 1.5);
    });
  }
}

// The box sets where the stones lie and the outline which of them show. course is the step of both
// loops and must be greater than 0, or they would not end.
void masonry(Canvas& c, const Path& outline, Box box, Color color, double course) {
  c.fill(outline, horizontal(color.lighter(0.18), color.darker(0.25)));
  c.clipped(outline, [&] {
    // Seeding with the width gives a wall the same stones on each drawing without a seed
    // parameter. Walls of equal whole width share their shades.
    Random random(static_cast<std::uint64_t>(box.w));
    for (int row = 0; row * course < box.h; ++row) {
      // Odd rows start one course further left, which is half a block, so the upright joints do
      // not line up.
      for (double x = box.x - row % 2 * course; x < box.right(); x += 2 * course) {
        const Path block = rect({x, box.y + row * course, 2 * course, course});
        c.shape(block, kNight.alpha(random.unit() * 0.1), color.darker(0.6).alpha(0.22), std::max(1.0, course / 18));
      }
    }
  });
  // Stroked outside the clip, which would have cut away the outer half of the line.
  c.stroke(outline, color.darker(0.7), 2);
}

// The half circle has the width of the box, so a box 40 wide and 60 high gets a round top of 20
// and straight sides of 40. The height should be at least half the width.
Path archway(Box box) {
  return Path()
      .move(box.at(0, 1))
      .arc({box.center().x, box.y + box.w / 2}, box.w / 2, 180, 360)
      .line(box.at(1, 1))
      .close();
}

void pillar(Canvas& c, Box box, Color color) {
  const Paint round =
      linear({0, 0}, {1, 0}, {{0, color.darker(0.1)}, {0.3, color.lighter(0.3)}, {1, color.darker(0.45)}});
  c.shape(rect(box.inset(box.w * 0.14, 0)), round, color.darker(0.65), 1.5);
  for (const double across : {0.33, 0.5, 0.67})
    c.line(box.at(across, 0.02), box.at(across, 0.98), kNight.alpha(0.16), 1.5);
  // The two slabs have the full width of the box and cover the ends of the narrower shaft and its
  // grooves.
  for (const double y : {box.y, box.bottom() - box.w * 0.3}) {
    c.shape(roundRect({box.x, y, box.w, box.w * 0.3}, 2), round, color.darker(0.65), 1.5);
  }
}

void tower(Canvas& c, Box box, Color wall, Color roof) {
  // The second limit keeps the roof from swallowing a squat tower. For a box of 100 by 160 the cap
  // is min(115, 72) = 72, and the body starts 64.8 down, so the roof overlaps the wall.
  const double cap = std::min(box.w * 1.15, box.h * 0.45);
  const Box body{box.x + box.w * 0.13, box.y + cap * 0.9, box.w * 0.74, box.h - cap * 0.9};
  masonry(c, rect(body), body, wall, std::max(6.0, box.w / 6));
  c.shape(archway(boxAround(body.at(0.5, 0.3), box.w * 0.22, box.w * 0.38)), vertical(kYellow, kOrange),
          wall.darker(0.7), 1.5);
  const Box cone{box.x, box.y, box.w, cap};
  c.shape(Path()
              .move(cone.at(0.5, 0))
              .quad(cone.at(0.66, 0.6), cone.at(1, 0.95))
              .quad(cone.at(0.5, 1.1), cone.at(0, 0.95))
              .quad(cone.at(0.34, 0.6), cone.at(0.5, 0))
              .close(),
          horizontal(roof.lighter(0.3), roof.darker(0.35)), roof.darker(0.7));
}

// The chimney and walls come before the roof, which hides the chimney's foot and the top edge of
// the walls.
void house(Canvas& c, Box box, Color wall, Color roof) {
  const Box body = box.part(0.1, 0.42, 0.8, 0.58);
  // A house 140 wide gets lines of 2 pixels; the limits keep small houses visible and large ones
  // from looking heavy.
  const double line = std::clamp(box.w / 70, 1.0, 2.5);
  c.shape(rect(box.part(0.68, 0, 0.1, 0.25)), shaded(kStone), kInk, line);
  c.shape(rect(body), vertical(wall.darker(0.25), wall), kInk, line);
  for (const double across : {0.02, 0.35, 0.65, 0.98})
    c.line(body.at(across, 0), body.at(across, 0.98), kWood, line * 1.8);
  c.shape(archway(body.part(0.39, 0.36, 0.22, 0.64)), shaded(kWood), kInk, line);
  for (const double across : {0.1, 0.73})
    c.shape(rect(body.part(across, 0.32, 0.17, 0.3)), vertical(kYellow, kOrange), kWood, line);
  const Path slope = polygon({box.at(0, 0.5), box.at(0.17, 0.1), box.at(0.83, 0.1), box.at(1, 0.5)});
  c.shape(slope, shaded(roof), roof.darker(0.72), line);
  c.clipped(slope, [&] {
    for (const double down : {0.2, 0.3, 0.4})
      c.line(box.at(0, down), box.at(1, down), roof.darker(0.5).alpha(0.4), line);
  });
}

// Goes from the rear towers through the keep and the curtain wall to the corner towers, which hide
// the wall's ends. The rear pair is darker to set it back.
void castle(Canvas& c, Box box, Color wall, Color roof) {
  tower(c, box.part(0.2, 0.16, 0.17, 0.7), wall.darker(0.1), roof);
  tower(c, box.part(0.63, 0.16, 0.17, 0.7), wall.darker(0.1), roof);
  tower(c, box.part(0.36, 0, 0.28, 0.8), wall, roof);
  const Box curtain = box.part(0.12, 0.64, 0.76, 0.36);
  // The battlements reach 0.13 above the wall and 0.07 below its top, where the masonry painted
  // next covers their lower ends.
  for (int i = 0; i < 7; ++i)
    c.shape(rect(curtain.part(0.07 + i * 0.13, -0.13, 0.08, 0.2)), wall, wall.darker(0.7), 1.5);
  masonry(c, rect(curtain), curtain, wall, std::max(6.0, box.w / 28));
  c.shape(archway(box.part(0.41, 0.73, 0.18, 0.27)), vertical(kInk, kWood), wall.darker(0.7));
  tower(c, box.part(0, 0.36, 0.21, 0.64), wall, roof);
  tower(c, box.part(0.79, 0.36, 0.21, 0.64), wall, roof);
}

void hanging(Canvas& c, Box box, Color color) {
  c.shape(polygon({box.at(0, 0), box.at(1, 0), box.at(1, 0.85), box.at(0.5, 1), box.at(0, 0.85)}), shaded(color),
          kGold.darker(0.2), std::max(1.2, box.w / 22));
  c.fill(star(box.at(0.5, 0.45), box.w * 0.32, box.w * 0.12, 4), metal());
  // The rod extends a tenth of the width past the box on both sides and covers the cloth's top
  // edge.
  c.line(box.at(-0.1, 0), box.at(1.1, 0), kWood.darker(0.3), std::max(2.0, box.w / 12));
}

void landscape(Canvas& c, const Landscape& scene) {
  const Tones tones = tonesOf(scene.land);
  // The unit scales ranges, hills and props alike. A horizon at 360 gives 108; the cap of 130
  // stops props from growing on tall canvases.
  const double w = c.width(), horizon = c.height() * scene.horizon, unit = std::min(horizon * 0.3, 130.0);
  Random random(scene.seed);
  if (scene.land == Land::Cave) {
    caveRoof(c, {0, 0, w, horizon}, tones.slope, random);
  } else {
    // A volcano by day gets the dusk sky, but the tint below tests scene.hour itself, so its land
    // stays untinted.
    sky(c, {0, 0, w, horizon}, scene.land == Land::Volcano && scene.hour == Hour::Day ? Hour::Dusk : scene.hour,
        scene.seed);
  }
  // The land has a canvas of its own so that the tint for dusk or night leaves the sky already on
  // c alone.
  Canvas land(c.width(), c.height());
  const double peaks = unit * (scene.land == Land::Coast ? 0.7 : 1.7);
  mountains(land, {0, horizon - unit * 0.3 - peaks, w, peaks}, tones.range, scene.seed,
            scene.land == Land::Snow || scene.land == Land::Meadow);
  const double swell = scene.land == Land::Coast ? 0 : unit * 0.4;
  // The lowest crest is 0.35 units above the horizon and the mountains end at 0.3, so their feet
  // are hidden. The box reaches below the horizon, where the ground covers it.
  hills(land, {0, horizon - unit * 0.35 - swell, w, unit * 1.2}, swell,
        vertical(tones.slope.lighter(0.25), tones.slope), scene.seed);
  const Box ground{0, horizon - 10, w, c.height() - horizon + 10};
  // The next seed gives this edge another phase, so it does not run parallel to the hills behind.
  hills(land, ground, 10, vertical(tones.ground.lighter(0.12), tones.ground.darker(0.22)), scene.seed + 1);
  groundCover(land, ground.inset(0, 10).moved(0, 10), tones.ground, scene.seed);
  // The feet lie 0 to 12 pixels below the horizon, while the ground's crest stays at or above it,
  // so no prop floats.
  for (double x = random.between(0, 40); x < w; x += unit * random.between(0.45, 1.2)) {
    const Point foot{x, horizon + random.between(0, 12)};
    standOnHorizon(land, scene.land, foot, unit * random.between(0.7, 1.1), random);
  }
  // Must come after all painting on land and before it is drawn onto c.
  if (scene.hour != Hour::Day) land.tint(scene.hour == Hour::Dusk ? rgb(0x8a3a50, 0.28) : rgb(0x10164a, 0.55));
  c.draw(land, c.box());
  vignette(c, 0.3);
}

void interior(Canvas& c, const Interior& room) {
  const double w = c.width(), horizon = c.height() * room.horizon;
  // The wall extends 4 pixels past the canvas at the top and sides, which keeps masonry's outline
  // out of view there.
  const Box wall{-4, -4, w + 8, horizon + 4};
  masonry(c, rect(wall), wall, room.wall, 36);
  tiledFloor(c, {0, horizon, w, c.height() - horizon}, room.floor);
  // A width of 1280 gives 6 bays. The minimum of 1 avoids dividing by zero on a narrow canvas.
  const int bays = std::max(1, static_cast<int>(w / 210));
  const double bay = w / bays;
  for (int i = 0; i < bays; ++i) {
    const Box niche = boxAround({bay * (i + 0.5), horizon * 0.45}, bay * 0.38, horizon * 0.52);
    if (i % 2) {
      c.shape(archway(niche), vertical(kBlue, kSky.lighter(0.5)), room.wall.darker(0.6), 7);
      c.stroke(polyline({niche.at(0.5, 0), niche.at(0.5, 1)}).add(polyline({niche.at(0, 0.5), niche.at(1, 0.5)})),
               room.wall.darker(0.6), 4);
    } else {
      hanging(c, niche, room.hangings);
    }
  }
  // There is one more pillar than bays, and the first and last are centred on the canvas's edges.
  // The upper slab, 19.2 high from -20, stays out of sight, while the foot stands 16 pixels into
  // the floor.
  for (int i = 0; i <= bays; ++i) {
    pillar(c, {bay * i - 32, -20, 64, horizon + 36}, room.wall.lighter(0.3));
    const Point torch{bay * i, horizon * 0.55};
    c.glow(torch, 120, kOrange.alpha(0.5));
    // The flame ends 2 pixels below the torch point, so the bracket painted next covers its foot.
    flame(c, {torch.x - 14, torch.y - 44, 28, 46}, i * 0.3);
    c.shape(polygon({torch + Point{-15, 0}, torch + Point{15, 0}, torch + Point{0, 34}}), metal(kBronze));
  }
  vignette(c, 0.6);
}

void backdrop(Canvas& c, Color color) {
  c.fill(vertical(color.lighter(0.06), color.darker(0.4)));
  constexpr int kPitch = 64;
  // Rows are half a pitch apart, 32 pixels, and odd rows start 32 further right, so dots sit
  // midway between the stars. The extra pitch in both limits keeps marks that are cut by the far
  // edges.
  for (int row = 0; row * kPitch / 2 < c.height() + kPitch; ++row) {
    for (int x = row % 2 * kPitch / 2; x < c.width() + kPitch; x += kPitch) {
      const Point at{static_cast<double>(x), row * kPitch / 2.0};
      c.fill(row % 2 ? circle(at, 3) : star(at, 17, 6, 4), color.lighter(0.6).alpha(0.09));
    }
  }
  vignette(c, 0.6);
}

}  // namespace tulvex::art
