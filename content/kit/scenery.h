// Backgrounds, and the things that stand in them.
#pragma once

#include "kit/canvas.h"

namespace tulvex::art {

enum class Land { Meadow, Forest, Desert, Snow, Volcano, Coast, Ruins, Cave };
enum class Hour { Day, Dusk, Night };

/// An outdoor background: sky, far ranges, a line of scenery on the horizon, and open ground below it.
struct Landscape {
  Land land = Land::Meadow;
  Hour hour = Hour::Day;
  /// Where the ground begins, as a share of the height.
  double horizon = 0.5;
  int seed = 1;
};
void landscape(Canvas& c, const Landscape& scene);

/// A stone hall with pillars, torches, hangings and a tiled floor.
struct Interior {
  Color wall = kSlate;
  Color floor = kStone.darker(0.3);
  Color hangings = kRed;
  /// Where the floor begins, as a share of the height.
  double horizon = 0.55;
};
void interior(Canvas& c, const Interior& room);

/// A quiet dark wallpaper to put windows on.
void backdrop(Canvas& c, Color color = kSlate);

// Pieces of a landscape.
void sky(Canvas& c, Box box, Hour hour, int seed = 1);
void cloud(Canvas& c, Box box, Color color = kWhite);
/// A range that fills `box` from its peaks down.
void mountains(Canvas& c, Box box, Color color, int seed, bool snowy = false);
/// Rolling ground whose crests lie within `swell` pixels below the top of `box`.
void hills(Canvas& c, Box box, double swell, const Paint& paint, int seed);
/// Tufts, pebbles and patches strewn over `box`.
void groundCover(Canvas& c, Box box, Color ground, int seed);
// These stand on `foot`.
void tree(Canvas& c, Point foot, double height, Color leaves = kGreen);
void pine(Canvas& c, Point foot, double height, Color needles = kGreen.darker(0.3));
void rock(Canvas& c, Point foot, double height, Color color = kStone);
void crystal(Canvas& c, Point foot, double height, Color color = kSky);

// Pieces of a building; each fills its box.
void masonry(Canvas& c, const Path& outline, Box box, Color color, double course = 16);
/// A doorway or window with a round top.
Path archway(Box box);
void pillar(Canvas& c, Box box, Color color = kSilver);
void tower(Canvas& c, Box box, Color wall = kSilver, Color roof = kBlue);
void house(Canvas& c, Box box, Color wall = kCream, Color roof = kRed);
void castle(Canvas& c, Box box, Color wall = kSilver, Color roof = kBlue);
void hanging(Canvas& c, Box box, Color color);

}  // namespace tulvex::art
