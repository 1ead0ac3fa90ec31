// The game's shared look. Most helpers fill the box that they are given, so that a picture is one line:
//   studio.picture("image/ui/shop/buy.png", 160, 60, [](Canvas& c) { button(c, c.box(), kGreen, "購入"); });
#pragma once

#include <string>

#include "kit/canvas.h"

namespace tulvex::art {

/// Polished metal of the given hue, for rims and lettering.
Paint metal(Color color = kGold);
/// The colour of a hero's grade, from 1: silver, green from 2, blue from 4, purple from 7, orange from 12.
Color gradeColor(int grade);
/// The colour of an item's rank, 1 to 5.
Color rankColor(int rank);
/// The colour of an attribute, 1 to 6: fire, water, wind, earth, light, dark.
Color attributeColor(int attribute);

// Buttons. White text reads well on all of them.
void button(Canvas& c, Box box, Color color = kBlue, const std::string& label = "");
/// `sign` is a plain character such as "×" or "?".
void roundButton(Canvas& c, Box box, Color color, const std::string& sign = "");
/// Rounded at the top only.
void tab(Canvas& c, Box box, Color color, const std::string& label = "");

// Surfaces.
/// A metal rim around `box`, leaving the middle as it is.
void frame(Canvas& c, Box box, Color color = kGold, double thickness = 5, double radius = 10);
/// A rim with a jewelled ornament in each corner.
void ornateFrame(Canvas& c, Box box, Color color = kGold, double thickness = 6);
/// Light paper, for dark text.
void parchment(Canvas& c, Box box, Color paper = kParchment, double radius = 10);
/// A dark panel in a metal rim, for white text.
void panel(Canvas& c, Box box, Color color = kNight, Color rim = kGold, double radius = 10);
/// A sunken well or name plate without a rim.
void plate(Canvas& c, Box box, Color color = kWood, double radius = 10);
/// A strip that fades out at both ends, between two fine lines.
void band(Canvas& c, Box box, Color color = kNight.alpha(0.85), Color lines = kGold);
/// A title ribbon with swallow tails.
void ribbon(Canvas& c, Box box, Color color = kRed, const std::string& label = "");
/// A horizontal rule with a lozenge in the middle.
void divider(Canvas& c, Box box, Color color = kGold);
/// The filling of a gauge.
void gaugeBar(Canvas& c, Box box, Color color);

// Icons.
/// An emoji on a square tile in a rim.
void framedIcon(Canvas& c, Box box, const std::string& emoji, Color color = kBlue, Color rim = kGold);
/// An emoji on a round medal.
void medal(Canvas& c, Box box, const std::string& emoji, Color color = kBlue, Color rim = kGold);
/// A small pill with a word on it.
void badge(Canvas& c, Box box, const std::string& label, Color color = kRed);
/// A rubber stamp's mark.
void stamp(Canvas& c, Box box, const std::string& label, Color color = kRed);
void coin(Canvas& c, Box box, Color color = kGold, const std::string& sign = "G");
/// A cut stone; `turn` from 0 to 1 moves its facets on by one.
void gem(Canvas& c, Box box, Color color = kSky, double turn = 0);
void starIcon(Canvas& c, Box box, Color color = kYellow);
/// Points right, or as far clockwise as `degrees` (a multiple of 90) says.
void arrow(Canvas& c, Box box, Color color = kGold, int degrees = 0);
/// A triangle, turned like `arrow`.
void pointer(Canvas& c, Box box, Color color = kGold, int degrees = 0);
/// A treasure chest whose lid is `open` from 0 to 1.
void chest(Canvas& c, Box box, Color color = kWood, double open = 0);

// Light.
void sparkle(Canvas& c, Point center, double radius, Color color = kWhite);
/// `count` sparkles strewn over `box`.
void sparkles(Canvas& c, Box box, int count, Color color = kCream, int seed = 1);
void rays(Canvas& c, Point center, double radius, Color color = kYellow, int count = 12, double degrees = 0);
void magicCircle(Canvas& c, Point center, double radius, Color color = kSky, double degrees = 0);
/// A flame standing on the bottom of `box`; `phase` from 0 to 1 is one flicker.
void flame(Canvas& c, Box box, double phase = 0, Color color = kOrange);
/// Darkens the picture towards its corners.
void vignette(Canvas& c, double strength = 0.5);

// Lettering.
/// Large display lettering that fills `box`.
void wordArt(Canvas& c, Box box, const std::string& text, Color color = kGold);

}  // namespace tulvex::art
