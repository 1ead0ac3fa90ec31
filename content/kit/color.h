/*
 * Holds a colour as four plain numbers, derives new colours from it and names the palette. Each
 * operation returns a new value and leaves the original alone, and since all of it is constexpr,
 * palette entries and tables of them can be compile-time constants.
 */
#pragma once

namespace tulvex::art {

/// A colour with components from 0 to 1, not premultiplied.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
  // A share of 0 gives this colour and 1 gives the other, with opacity blended too. Nothing is
  // clamped, so shares outside that range can leave 0 to 1.
  constexpr Color mix(Color other, double share) const {
    return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a + (other.a - a) * share};
  }
  // The target carries this colour's own alpha, so blending towards it leaves the opacity alone;
  // darker does the same.
  constexpr Color lighter(double share) const { return mix({1, 1, 1, a}, share); }
  /// Shadows lean to violet, which keeps them from looking muddy.
  constexpr Color darker(double share) const { return mix({0.05, 0.02, 0.09, a}, share); }
};

// Reads red, green and blue from the low 24 bits: 0x7c4e2c gives 124, 78 and 44, each divided by
// 255. Higher bits are ignored, so opacity has to come separately.
constexpr Color rgb(unsigned hex, double opacity = 1) {
  return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, opacity};
}

// The game's palette.
inline constexpr Color kClear = rgb(0x000000, 0);
inline constexpr Color kWhite = rgb(0xffffff);
inline constexpr Color kBlack = rgb(0x000000);
inline constexpr Color kInk = rgb(0x2a1a14);  // outlines and dark lettering
inline constexpr Color kNight = rgb(0x1c1f38);
inline constexpr Color kSlate = rgb(0x39415f);
inline constexpr Color kStone = rgb(0x8d8a93);
inline constexpr Color kSilver = rgb(0xc9d1dc);
inline constexpr Color kCream = rgb(0xfff6dc);
inline constexpr Color kParchment = rgb(0xeedcb0);
inline constexpr Color kSand = rgb(0xd8b878);
inline constexpr Color kSkin = rgb(0xf7d2b0);
inline constexpr Color kWood = rgb(0x7c4e2c);
inline constexpr Color kBronze = rgb(0xb4743c);
inline constexpr Color kGold = rgb(0xeebb44);
inline constexpr Color kYellow = rgb(0xffe35c);
inline constexpr Color kOrange = rgb(0xee8a2c);
inline constexpr Color kRed = rgb(0xcc3d38);
inline constexpr Color kPink = rgb(0xee7fa8);
inline constexpr Color kPurple = rgb(0x8a54c8);
inline constexpr Color kBlue = rgb(0x3572cc);
inline constexpr Color kSky = rgb(0x7cc8f0);
inline constexpr Color kTeal = rgb(0x2ba6a0);
inline constexpr Color kGreen = rgb(0x4ba445);
inline constexpr Color kLeaf = rgb(0x8cc653);

}  // namespace tulvex::art
