/*
 * Paints the parts of a game interface, such as buttons, frames, ribbons, icons and light effects,
 * onto a Canvas. Each function lays coats from back to front and takes most of its sizes from the
 * box or radius it is given, so a piece keeps its look at other sizes. Highlights, shadows and
 * outlines are mostly derived from one base colour with lighter and darker. Nothing is remembered
 * between calls, and the random effects take their seed from the arguments, so a repeated call
 * does not scatter its marks anew.
 */
#include "kit/look.h"

#include <algorithm>
#include <cmath>

#include "kit/random.h"

namespace tulvex::art {
namespace {

Path lozenge(Point center, double radiusX, double radiusY) {
  const Box box = boxAround(center, 2 * radiusX, 2 * radiusY);
  return polygon({box.at(0.5, 0), box.at(1, 0.5), box.at(0.5, 1), box.at(0, 0.5)});
}

// The colour is solid between the margins: 0.2 fades over the first and last fifth. A margin above
// 0.5 would put the stops out of order.
Paint fadingEnds(Color color, double margin) {
  return linear({0, 0}, {1, 0}, {{0, color.alpha(0)}, {margin, color}, {1 - margin, color}, {1, color.alpha(0)}});
}

// The two middle stops lie only 0.04 apart, which makes a nearly sharp edge like a reflection on
// glass.
Paint glossy(Color color) {
  return vertical({{0, color.lighter(0.38)}, {0.48, color}, {0.52, color.darker(0.16)}, {1, color.darker(0.3)}});
}

void label(Canvas& c, Box box, const std::string& text, Color ground) {
  c.text(text, box, {.size = box.h * 0.72, .outline = ground.darker(0.7)});
}

/// Draws the polygon whose corners are shares of `box`, turned about its centre.
void turnedSign(Canvas& c, Box box, Color color, int degrees, std::vector<Point> corners) {
  // The inset makes room for the outer half of the outline, which is 2 at most.
  box = box.inset(2.5);
  for (Point& corner : corners) {
    // Turns the corners in shares of the box, not the canvas, so the light still comes from above
    // and the sign still fills its box. One step takes the tip (1, 0.5) to (0.5, 1), from right to
    // down. Adding 360 admits negative angles: -90 becomes 270 and takes three steps. Angles
    // between quarter turns go up to the next one.
    for (int turned = 0; turned < (degrees + 360) % 360; turned += 90) corner = {1 - corner.y, corner.x};
    corner = box.at(corner.x, corner.y);
  }
  c.shape(polygon(corners), shaded(color), color.darker(0.75), std::clamp(box.shortSide() / 14, 2.0, 4.0));
}

}  // namespace

// Darkest at 0.62 and lighter again below, as if the lower edge caught light from the ground.
Paint metal(Color color) {
  return vertical(
      {{0, color.lighter(0.7)}, {0.35, color.lighter(0.1)}, {0.62, color.darker(0.28)}, {1, color.lighter(0.2)}});
}

// The highest limit is tested first, so the first match decides: grade 6 misses 12 and 7, passes 4
// and gets rank 3, which is blue.
Color gradeColor(int grade) {
  return rankColor(grade >= 12 ? 5 : grade >= 7 ? 4 : grade >= 4 ? 3 : grade >= 2 ? 2 : 1);
}

// Ranks count from 1, and those out of range take the nearest end: 0 gives silver and 9 gives
// orange. The limit in the clamp must grow with the table.
Color rankColor(int rank) {
  constexpr Color kColors[] = {kSilver, kGreen, kBlue, kPurple, kOrange};
  return kColors[std::clamp(rank, 1, 5) - 1];
}

Color attributeColor(int attribute) {
  constexpr Color kColors[] = {kRed, kBlue, kGreen, kBronze, kGold, kPurple};
  return kColors[std::clamp(attribute, 1, 6) - 1];
}

void button(Canvas& c, Box box, Color color, const std::string& text) {
  // Taking the rim off the corner radius keeps the corners of the face parallel to those of the
  // metal. A box of 200 by 64 gets a radius of 16 and a rim of 4, so the face has corners of 12.
  const double radius = std::min(box.shortSide() * 0.26, 16.0), rim = std::clamp(box.shortSide() / 16, 2.5, 4.5);
  c.shape(roundRect(box.inset(1), radius), metal(), kInk, 1.6);
  const Box face = box.inset(1 + rim);
  c.shape(roundRect(face, radius - rim), glossy(color), color.darker(0.65), 1.2);
  c.stroke(roundRect(face.inset(1.6), radius - rim - 1), vertical(kWhite.alpha(0.5), kWhite.alpha(0.05)), 1.2);
  label(c, face.inset(5, face.h * 0.12), text, color);
}

void roundButton(Canvas& c, Box box, Color color, const std::string& sign) {
  const double radius = box.shortSide() / 2 - 1.5;
  c.shape(circle(box.center(), radius), metal(), kInk, 2);
  c.shape(circle(box.center(), radius * 0.82), shaded(color), color.darker(0.65), 1.4);
  c.fill(ellipse(box.center() - Point{0, radius * 0.4}, radius * 0.55, radius * 0.33),
         vertical(kWhite.alpha(0.45), kWhite.alpha(0)));
  // The size asked for is larger than the box allows for most signs, so Canvas::text shrinks the
  // sign until it fits.
  c.text(sign, boxAround(box.center(), radius * 1.2, radius * 1.2),
         {.size = radius * 2, .outline = color.darker(0.7), .outlineWidth = radius / 12, .weight = 900});
}

void tab(Canvas& c, Box box, Color color, const std::string& text) {
  // The button is made 16 taller than the tab, the largest corner radius it can have, and the clip
  // cuts off its rounded foot. Its own text stays empty because it would be centred in the taller
  // box.
  c.clipped(rect(box), [&] { button(c, {box.x, box.y, box.w, box.h + 16}, color); });
  label(c, box.inset(10, box.h * 0.16).moved(0, 2), text, color);
}

void frame(Canvas& c, Box box, Color color, double thickness, double radius) {
  // The path runs inside the box by half the widest stroke, so nothing spills over. At a thickness
  // of 5 the dark stroke is 7 wide and the metal over it 4.5, which leaves 1.25 of dark on either
  // side.
  const Path rim = roundRect(box.inset(thickness / 2 + 1), radius);
  c.stroke(rim, color.darker(0.82), thickness + 2);
  c.stroke(rim, metal(color), thickness - 0.5);
  c.stroke(rim.moved(0, -thickness * 0.15), kWhite.alpha(0.3), thickness * 0.2);
}

void ornateFrame(Canvas& c, Box box, Color color, double thickness) {
  frame(c, box.inset(thickness * 0.4), color, thickness, thickness);
  // With a thickness of 10 the studs sit 18 inside the box with a radius of 16, so they stay just
  // within it.
  const Box corners = box.inset(thickness * 1.8);
  for (const Point at : {corners.at(0, 0), corners.at(1, 0), corners.at(0, 1), corners.at(1, 1)}) {
    c.shape(circle(at, thickness * 1.6), metal(color), color.darker(0.82), 1.5);
    c.shape(lozenge(at, thickness, thickness), shaded(kRed), color.darker(0.7), 1);
  }
}

void parchment(Canvas& c, Box box, Color paper, double radius) {
  const Path sheet = roundRect(box.inset(1.5), radius);
  c.fill(sheet, vertical(paper.lighter(0.4), paper));
  c.clipped(sheet, [&] {
    const Color stain = paper.mix(kWood, 0.6);
    // The seed is the area, so a sheet of the same size keeps its stains wherever it is placed.
    Random random(static_cast<std::uint64_t>(box.w * box.h));
    for (int i = 0; i < 14; ++i) {
      c.glow(box.at(random.unit(), random.unit()), box.shortSide() * random.between(0.2, 0.5), stain.alpha(0.07));
    }
    // The strokes overlap and the clip removes their outer halves, so they reach 11, 7 and 3.5
    // inwards and the paper darkens in steps towards its edge.
    for (const double width : {22.0, 14.0, 7.0}) c.stroke(sheet, stain.alpha(0.11), width);
  });
  c.stroke(sheet, kWood.darker(0.25), 2.5);
  if (box.shortSide() > 70) c.stroke(roundRect(box.inset(7), radius / 2), kBronze.alpha(0.45), 1.2);
}

void panel(Canvas& c, Box box, Color color, Color rim, double radius) {
  // The fill stops 3 inside the box. The frame covers at least the outer 4.5, so its strokes hide
  // that edge.
  c.fill(roundRect(box.inset(3), radius), vertical(color.lighter(0.14), color.darker(0.25)));
  frame(c, box, rim, std::clamp(box.shortSide() / 16, 2.5, 5.0), radius);
}

// Dark at the top and light at the bottom, the reverse of shaded, which makes the plate look sunk
// in.
void plate(Canvas& c, Box box, Color color, double radius) {
  const Path well = roundRect(box.inset(1.5), radius);
  c.fill(well, vertical({{0, color.darker(0.45)}, {0.25, color.darker(0.2)}, {1, color}}));
  c.stroke(well, vertical(color.darker(0.65), color.lighter(0.35)), 2);
}

void band(Canvas& c, Box box, Color color, Color lines) {
  c.fill(rect(box), fadingEnds(color, 0.2));
  c.fill(rect({box.x, box.y, box.w, 2}), fadingEnds(lines, 0.3));
  c.fill(rect({box.x, box.bottom() - 2, box.w, 2}), fadingEnds(lines, 0.3));
}

void ribbon(Canvas& c, Box box, Color color, const std::string& text) {
  box = box.inset(2);
  // The tails are painted first and run under the face. At a height of 50 a tail is 31, its root
  // lies 46.5 from the end and the face starts at 31, so 15.5 is hidden and no gap can show. The
  // notch in the end is 15.5 deep as well.
  const double tail = box.h * 0.62;
  for (const double side : {-1.0, 1.0}) {
    const double end = box.center().x + side * box.w / 2, root = end - side * tail * 1.5, top = box.y + box.h * 0.24;
    c.shape(polygon({{end, top},
                     {root, top},
                     {root, box.bottom()},
                     {end, box.bottom()},
                     {end - side * tail * 0.5, (top + box.bottom()) / 2}}),
            shaded(color.darker(0.35)));
  }
  const Box face{box.x + tail, box.y + box.h * 0.06, box.w - 2 * tail, box.h * 0.82};
  c.shape(roundRect(face, 4), shaded(color));
  for (const double down : {0.1, 0.9}) c.line(face.at(0.01, down), face.at(0.99, down), kGold.lighter(0.2), 1.8);
  label(c, face.inset(8, face.h * 0.1), text, color);
}

void divider(Canvas& c, Box box, Color color) {
  c.fill(rect(boxAround(box.center(), box.w, std::min(box.h, 2.5))), fadingEnds(color, 0.2));
  const double radius = std::min(box.h / 2, 6.0);
  c.fill(lozenge(box.center(), radius * 1.8, radius), color);
}

void gaugeBar(Canvas& c, Box box, Color color) { c.fill(rect(box), glossy(color.lighter(0.12))); }

void framedIcon(Canvas& c, Box box, const std::string& emoji, Color color, Color rim) {
  const double side = box.shortSide();
  c.fill(roundRect(box.inset(2), side * 0.12), radial({{0, color.lighter(0.45)}, {1, color.darker(0.3)}}));
  c.emoji(emoji, box.center(), side * 0.7);
  frame(c, box, rim, std::max(2.5, side / 20), side * 0.1);
}

void medal(Canvas& c, Box box, const std::string& emoji, Color color, Color rim) {
  const double radius = box.shortSide() / 2 - 1.5;
  c.shape(circle(box.center(), radius), metal(rim), kInk, 2);
  c.shape(circle(box.center(), radius * 0.86), radial(color.lighter(0.4), color.darker(0.35)), rim.darker(0.7), 1.5);
  c.emoji(emoji, box.center(), radius * 1.25);
}

void badge(Canvas& c, Box box, const std::string& text, Color color) {
  const Path pill = roundRect(box.inset(2.5), box.h);
  // The cream line of 2 is drawn over this one of 4.5, which leaves 1.25 of ink on either side of
  // it.
  c.stroke(pill, kInk, 4.5);
  c.shape(pill, shaded(color), kCream, 2);
  c.text(text, box.inset(box.h * 0.22, box.h * 0.16),
         {.size = box.h * 0.7, .outline = color.darker(0.6), .outlineWidth = 1.2});
}

void stamp(Canvas& c, Box box, const std::string& text, Color color) {
  c.shape(roundRect(box.inset(3), 8), kCream.alpha(0.9), color, 4);
  c.stroke(roundRect(box.inset(8), 4), color, 1.3);
  // The size is taller than the inset box, so the text normally shrinks until it touches one pair
  // of sides.
  c.text(text, box.inset(12, 11), {.size = box.h, .fill = color, .outlineWidth = 0, .weight = 900});
}

void coin(Canvas& c, Box box, Color color, const std::string& sign) {
  const double radius = box.shortSide() / 2 - 2;
  c.shape(circle(box.center(), radius), metal(color), color.darker(0.75), radius / 12);
  // The inner disc runs from dark to light, against the light on the rim, so it looks pressed in.
  c.shape(circle(box.center(), radius * 0.74), vertical(color.darker(0.12), color.lighter(0.3)), color.darker(0.4),
          radius / 18);
  c.text(sign, boxAround(box.center(), radius * 1.1, radius * 1.1),
         {.size = radius * 1.5,
          .fill = color.lighter(0.75),
          .outline = color.darker(0.5),
          .outlineWidth = radius / 14,
          .weight = 900});
}

void gem(Canvas& c, Box box, Color color, double turn) {
  const Box stone = box.inset(box.w * 0.04, box.h * 0.1);
  // Gives the place across the stone, as a share of its width, of an edge that is an eighth of a
  // turn further on for each facet. With a reach of 0.5, edges 0, 2 and 4 lie at 0, 0.5 and 1. The
  // clamp folds edges that have gone round the back onto the sides, where their facets have no
  // width.
  const auto across = [&](double facet, double reach) {
    return 0.5 - reach * std::cos(std::clamp((facet + turn) * kPi / 4, 0.0, kPi));
  };
  // Four facets face the viewer, and the fifth, -1, comes in from the left as `turn` grows. At 1
  // the facets stand where they stood at 0, so running `turn` from 0 to 1 makes a loop.
  for (int facet = -1; facet < 4; ++facet) {
    const Point left = stone.at(across(facet, 0.5), 0.34), right = stone.at(across(facet + 1, 0.5), 0.34);
    // Taken from the middle of the facet: 0 at the left side and 1 at the right, so the light
    // comes from the left.
    const double shade = across(facet + 0.5, 0.5);
    c.shape(polygon({left, stone.at(across(facet, 0.29), 0), stone.at(across(facet + 1, 0.29), 0), right}),
            color.lighter(0.8 - 0.7 * shade), kWhite.alpha(0.6), 1);
    c.shape(polygon({left, right, stone.at(0.5, 1)}), color.lighter(0.3).mix(color.mix(kBlue, 0.5).darker(0.2), shade),
            kWhite.alpha(0.6), 1);
  }
  // The corners at 0.21 and 0.79 are 0.5 less and plus the reach of 0.29 used for the upper edge
  // of the facets, so those numbers must change together.
  c.stroke(polygon({stone.at(0, 0.34), stone.at(0.21, 0), stone.at(0.79, 0), stone.at(1, 0.34), stone.at(0.5, 1)}),
           color.darker(0.72), box.w / 26);
}

void starIcon(Canvas& c, Box box, Color color) {
  const double radius = box.shortSide() * 0.48;
  c.shape(star(box.at(0.5, 0.545), radius, radius * 0.52),
          vertical(color.lighter(0.55), color.mix(kOrange, 0.3).darker(0.08)), color.darker(0.8), radius / 8);
}

void arrow(Canvas& c, Box box, Color color, int degrees) {
  // The tip is at the right, so 0 degrees points right and 90 points down.
  turnedSign(c, box, color, degrees, {{0, 0.3}, {0.48, 0.3}, {0.48, 0}, {1, 0.5}, {0.48, 1}, {0.48, 0.7}, {0, 0.7}});
}

void pointer(Canvas& c, Box box, Color color, int degrees) {
  turnedSign(c, box, color, degrees, {{0, 0}, {1, 0.5}, {0, 1}, {0.18, 0.5}});
}

void chest(Canvas& c, Box box, Color color, double open) {
  const double line = std::max(1.5, box.w / 50);
  const auto strapped = [&](Box part, double radius) {
    c.shape(roundRect(part, radius), shaded(color), kInk, line);
    for (const double across : {0.12, 0.76}) c.shape(rect(part.part(across, 0, 0.12, 1)), metal(), kInk, line * 0.7);
  };
  // Opening lifts the lid and flattens it: its lower edge goes from 0.54 to 0.29 of the box.
  // Closed, it overlaps the body, which starts at 0.52, and hides the dark inside painted before
  // it.
  const Box lid = box.part(0.04, 0.2 - 0.17 * open, 0.92, 0.34 - 0.08 * open);
  c.shape(rect(box.part(0.1, 0.25, 0.8, 0.35)), color.darker(0.7), kInk, line);
  strapped(lid, box.w * 0.11);
  // Painted after the lid and before the body, so the light seems to rise from inside.
  if (open > 0) c.glow(box.at(0.5, 0.5), box.shortSide() * 0.5, kYellow.lighter(0.4).alpha(open));
  strapped(box.part(0.07, 0.52, 0.86, 0.44), box.w * 0.03);
  c.shape(roundRect(box.part(0.04, 0.49, 0.92, 0.08), 2), metal(), kInk, line * 0.7);
  c.shape(roundRect(box.part(0.41, 0.45, 0.18, 0.24), box.w * 0.04), metal(), kInk, line * 0.7);
  c.fill(ellipse(box.part(0.475, 0.52, 0.05, 0.1)), kInk);
}

void sparkle(Canvas& c, Point center, double radius, Color color) {
  c.glow(center, radius * 0.8, color.alpha(color.a * 0.7));
  c.fill(star(center, radius, radius * 0.2, 4), color.lighter(0.6));
}

void sparkles(Canvas& c, Box box, int count, Color color, int seed) {
  Random random(seed);
  for (int i = 0; i < count; ++i) {
    // The braces fix the order in which the two numbers are drawn, x before y. As arguments of a
    // function they could be drawn in either order.
    const Point at{box.x + box.w * random.unit(), box.y + box.h * random.unit()};
    // The cube keeps large sparkles rare: radii run from 2 to 10, but a middle draw of 0.5 gives
    // only 3.
    sparkle(c, at, 2 + 8 * std::pow(random.unit(), 3), color);
  }
}

void rays(Canvas& c, Point center, double radius, Color color, int count, double degrees) {
  Path beams;
  for (int i = 0; i < count; ++i) {
    // Wide and narrow beams alternate. Twelve beams stand 30 degrees apart and are 15 or about 9
    // degrees wide. With an odd count the last and the first are both wide.
    const double angle = degrees + 360.0 * i / count, spread = (i % 2 ? 55.0 : 90.0) / count;
    beams.add(polygon({center, polar(center, radius, angle - spread), polar(center, radius, angle + spread)}));
  }
  // Clipping to the beams and filling the circle fits the gradient to the circle. Fitted to the
  // beams themselves, it would shift with their bounds as `degrees` changes.
  c.clipped(beams, [&] { c.fill(circle(center, radius), radial(color, color.alpha(0))); });
  c.glow(center, radius * 0.6, color.lighter(0.5));
}

void magicCircle(Canvas& c, Point center, double radius, Color color, double degrees) {
  Path lines = circle(center, radius * 0.95).add(circle(center, radius * 0.8)).add(circle(center, radius * 0.38));
  // Two triangles half a turn apart make a six-pointed star inside the middle ring.
  for (const double start : {degrees - 90, degrees + 90}) {
    lines.add(polygon({polar(center, radius * 0.8, start), polar(center, radius * 0.8, start + 120),
                       polar(center, radius * 0.8, start + 240)}));
  }
  for (int i = 0; i < 18; ++i) lines.add(circle(polar(center, radius * 0.875, degrees + 20 * i), radius * 0.025));
  // A wide faint stroke under a thin bright one makes the lines seem to shine.
  c.stroke(lines, color.alpha(color.a * 0.35), radius / 14);
  c.stroke(lines, color.lighter(0.5), radius / 45);
}

void flame(Canvas& c, Box box, double phase, Color color) {
  // Both waves return to their start at phase 1, so frames from 0 to 1 loop without a jump. The
  // tip sways once and rises twice in that time: at 0.25 it stands at 0.66 across and touches the
  // top of the box.
  const double sway = 0.16 * std::sin(2 * kPi * phase), dip = 0.07 + 0.07 * std::cos(4 * kPi * phase);
  const auto tongue = [&](Box b) {
    return Path()
        .move(b.at(0.5 + sway, dip))
        .curve(b.at(0.6 - sway, 0.4), b.at(1.35, 0.95), b.at(0.5, 1))
        .curve(b.at(-0.35, 0.95), b.at(0.4 - sway, 0.4), b.at(0.5 + sway, dip))
        .close();
  };
  c.fill(tongue(box), vertical(color.mix(kRed, 0.35), color));
  c.fill(tongue(box.part(0.2, 0.36, 0.6, 0.62)), vertical(color.mix(kYellow, 0.7), kCream));
}

void vignette(Canvas& c, double strength) {
  const Color dark = kNight.darker(0.5);
  // The rectangle is larger than the picture so that the darkness peaks near the corners, which
  // lie about 0.98 along the gradient. The middles of the sides lie at about 0.69 and get less
  // than half of `strength`.
  c.fill(rect(c.box().inset(-c.width() * 0.22, -c.height() * 0.22)),
         radial({{0.45, dark.alpha(0)}, {1, dark.alpha(strength)}}));
}

void wordArt(Canvas& c, Box box, const std::string& text, Color color) {
  // The height is shared among the lines: a box 120 high with one line break gives a size of 60
  // and a rim of 6.
  const double lines = 1 + std::ranges::count(text, '\n'), size = box.h / lines, rim = size / 10;
  const TextStyle style{.size = size, .fill = kInk, .outline = color.darker(0.82), .outlineWidth = rim, .weight = 900};
  box = box.inset(2, size * 0.05);
  TextStyle shadow = style, face = style;
  shadow.outline = kBlack.alpha(0.45);
  // The paint is fitted to the text as a whole, so the bands of metal would be spread over several
  // lines; those get a plain gradient.
  face.fill = lines > 1 ? vertical(color.lighter(0.7), color) : metal(color.lighter(0.15));
  c.text(text, box.moved(0, size * 0.04), shadow);
  c.text(text, box, face);
}

}  // namespace tulvex::art
