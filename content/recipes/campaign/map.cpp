// The chapters' maps and what stands on them.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "cast/cast.h"
#include "chara/portrait.h"
#include "kit/look.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "masters/table.h"

namespace tulvex::art {
namespace {

// Indexed by chapter number minus one, so a new chapter needs its ground added here.
constexpr std::array kGrounds{kLeaf, kSand, kSilver.lighter(0.5)};

// Table coordinates are doubled to the scale of the 1280 by 960 map and set 40 lower: a row with x
// 100 and y 150 stands at (200, 340).
Point footOf(const Line& point) { return {point.number("x") * 2.0, point.number("y") * 2.0 + 40}; }

/// The first four points of a chapter lie on its road.
void paintRoad(Canvas& c, const std::vector<Point>& points, Color ground) {
  // The road enters from beyond the left edge, at x -20, so its start isn't seen. The code reads
  // points[0] to points[3] without a check, so a chapter must have at least four points.
  Path road;
  road.move({-20, points[0].y + 60}).line(points[0]);
  // The control points lie level with the points they belong to, so the road leaves and enters
  // each one horizontally and the curves join without a kink. From (200, 340) to (600, 500) they
  // are (360, 340) and (440, 500).
  for (size_t i = 1; i < 4; ++i) road.curve(points[i - 1] + Point{160, 0}, points[i] - Point{160, 0}, points[i]);
  // The wide dark stroke goes first. The narrower one over it leaves a border of (36 - 26) / 2 = 5
  // units on both sides.
  c.stroke(road, ground.darker(0.25), 36);
  c.stroke(road, kParchment, 26);
  for (const Point point : points) c.shape(ellipse(point, 76, 30), kParchment, ground.darker(0.25), 4);
}

void paintChapter(Canvas& c, int chapter, const std::vector<Point>& points) {
  // at() throws for a chapter outside 1 to 3, so a wrong number in the table stops the recipe
  // instead of reading past the array.
  const Color ground = kGrounds.at(chapter - 1);
  c.fill(vertical(ground.darker(0.15), ground));
  groundCover(c, c.box(), ground, chapter);
  mountains(c, {0, 60, 1280, 130}, ground.mix(kSlate, 0.6), chapter, chapter == 3);
  hills(c, {0, 800, 1280, 160}, 40, vertical(kSky, kBlue), chapter);
  paintRoad(c, points, ground);
  Random random(chapter);
  // Rows run from the top down, 240 to 798, so that scenery standing lower on the map overlaps
  // what is behind it. Each row offers one candidate, 63 in all before the test below.
  for (double y = 240; y < 800; y += 9) {
    const Point foot{random.between(20, 1260), y};
    const auto near = [&](Point point) {
      // Keeps the points visible. The 20 shifts the zone down: feet are refused from 110 above a
      // point to 150 below it, because a tree rises from its foot and would hide a point above.
      return std::abs(point.x - foot.x) < 170 && std::abs(point.y - foot.y + 20) < 130;
    };
    // The row's random number is already drawn here, so moving a point in the table changes only
    // the scenery near it; the other rows keep their places.
    if (std::ranges::any_of(points, near)) continue;
    chapter == 1 ? tree(c, foot, 70) : chapter == 2 ? rock(c, foot, 34, kBronze) : pine(c, foot, 80);
  }
}

const Recipe kChapters(
    [](Studio& studio) {
      // Rows are grouped by chapter but keep their table order, on which paintRoad relies: the
      // first four rows of a chapter become its road.
      std::map<int, std::vector<Point>> chapters;
      for (const Line& point : readTable(studio, "map_points"))
        chapters[point.number("chapter")].push_back(footOf(point));
      for (const auto& [chapter, points] : chapters) {
        // The map is painted once in full and then cut in two, so that road, hills and trees run
        // on across the seam.
        Canvas whole(1280, 960);
        paintChapter(whole, chapter, points);
        for (const int half : {1, 2}) {
          // The shift is 0 for half 1 and -640 for half 2, which brings the right side into view.
          // The lambda holds whole by reference, so it must run before this pass of the loop ends.
          studio.picture(fmt::format("image/document/map/chapter{}_{}.png", chapter, half), 640, 960,
                         [&](Canvas& c) { c.draw(whole, whole.box().moved(640.0 - 640 * half, 0)); });
        }
      }
    },
    {"content/tables/map_points"});

const Recipe kPoints([](Studio& studio) {
  const auto point = [&](const std::string& name, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/document/map/" + name + ".png", 120, 110, paint);
  };
  point("village", [](Canvas& c) {
    house(c, {4, 20, 60, 66}, kCream, kBlue);
    house(c, {46, 30, 70, 74});
  });
  point("forest", [](Canvas& c) {
    // The middle tree stands lowest and comes last, in front of the other two.
    for (const Point foot : {Point{34, 88}, Point{86, 88}, Point{60, 106}}) tree(c, foot, 76, kGreen.darker(0.2));
  });
  point("castle", [](Canvas& c) { castle(c, c.box().inset(4), kStone, kRed); });
  for (const auto& [name, emoji] : {std::pair{"ruins", "🏛️"},
                                    {"desert", "🐫"},
                                    {"cave", "⛰️"},
                                    {"volcano", "🌋"},
                                    {"camp", "🏕️"},
                                    {"camp_p", "⛺"}}) {
    // The init-capture gives the lambda its own copy of the pointer.
    point(name, [emoji = emoji](Canvas& c) { c.emoji(emoji, c.center(), 100); });
  }
  point("hard", [](Canvas& c) { medal(c, {16, 14, 88, 88}, "👹", kPurple); });
});

const Recipe kMarks(
    [](Studio& studio) {
      const auto picture = [&](const std::string& name, int width, int height,
                               const std::function<void(Canvas&)>& paint) {
        studio.picture("image/ui/map/" + name + ".png", width, height, paint);
      };
      // The feet stand at y 124, 121, 118 and 121. Frame 3 repeats the height of frame 1, so the
      // figure bobs up and down and the loop closes without a jump.
      for (int frame = 0; frame < 4; ++frame) {
        picture(fmt::format("me{}", frame), 120, 130, [&](Canvas& c) {
          figures::paintFigure(c, cast::kPlayerHero, {60, 124.0 - 3 * (frame == 3 ? 1 : frame)}, 96);
        });
      }
      picture("arrow", 60, 60, [](Canvas& c) { arrow(c, c.box(), kYellow, 90); });
      picture("ring", 100, 100, [](Canvas& c) { c.stroke(circle(c.center(), 44), kRed, 9); });
      picture("finger", 80, 80, [](Canvas& c) { c.emoji("👆", c.center(), 74); });
      picture("bar", 544, 124, [](Canvas& c) { parchment(c, c.box()); });
      picture("hardbar", 544, 124, [](Canvas& c) { panel(c, c.box(), kPurple.darker(0.4)); });
      picture("wantedbar", 544, 124, [](Canvas& c) { parchment(c, c.box(), kSand); });
      picture("namebar", 360, 46, [](Canvas& c) { plate(c, c.box()); });
      picture("frame_normal", 120, 36, [](Canvas& c) { plate(c, c.box(), kBlue); });
      picture("frame_hard", 120, 36, [](Canvas& c) { plate(c, c.box(), kRed); });
      picture("diff", 36, 36, [](Canvas& c) { c.emoji("💀", c.center(), 34); });
      picture("wanted", 120, 64, [](Canvas& c) { stamp(c, c.box(), "WANTED"); });
    },
    {"content/chara"});

}  // namespace
}  // namespace tulvex::art
