#pragma once

#include <string>

#include "chara/pen.h"

namespace tulvex::figures {

/// The painters of effect sprites. What flies points right, but for Arrow, which points up, and Bird and Echo, left.
enum class Form {
  Charge,
  Heal,
  Shield,
  Rise,
  Fall,
  Arc,
  Crescent,
  Echo,
  Orb,
  Light,
  Burst,
  Flames,
  Bolt,
  Circle,
  Tornado,
  Beam,
  Column,
  Cloud,
  Sparkle,
  Spikes,
  Boulder,
  Surf,
  Rain,
  Dart,
  Arrow,
  Bird,
  Emoji
};

/// A row of numbered pictures that effects and skill scripts show.
struct Sprite {
  Form form;
  int last = 0;  ///< the number of its last picture
  int width = 80;
  int height = 0;  ///< 0 for as high as wide
  Rgb color = 0;   ///< 0 for the character's element
  const char* emoji = "";
  /// Degrees by which the picture is turned from the way its form points; its frame grows to hold it.
  double turn = 0;
};

/// The sprite of that stem, with its height and colour filled in.
Sprite spriteOf(const std::string& stem, Rgb element);
/// Draws the picture about the origin, a unit to the pixel.
void drawSprite(Pen& pen, const Sprite& sprite, int picture);

}  // namespace tulvex::figures
