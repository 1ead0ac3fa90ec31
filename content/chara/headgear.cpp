/*
 * Draws whatever is worn on the head. drawHeadgear sorts the kinds into four groups by their place
 * in the Headgear enumeration, and one function per group picks the shape. In each group the
 * default branch draws a real kind and is not an error case, so a value sent to the wrong group
 * still draws something. Within a kind, parts that should look tucked behind are painted first.
 */
#include "chara/head.h"

namespace tulvex::figures {
namespace {

constexpr auto kBrowBand = "M-46 -14 Q0 -34 46 -18";
// A closed outline whose lower edge arches up to about y = -18 in the middle, which leaves the
// brow free.
constexpr auto kDome = "M-48 -4 C-58 -70 58 -72 48 -10 Q4 -30 -48 -4Z";

// The crown is given relative to the middle of the brim, and both tilt together. It must be a
// closed outline, because it also serves as the clip for the band: that runs from x = -50 to 50,
// wider than the crowns, and is cut off at their sides. A brim of 66 makes an oval 13.2 high from
// its centre.
void brimmedHat(Pen& pen, const char* crown, double brim, Rgb color, Rgb band) {
  pen.at({-2, -30, -7}, [&] {
    pen.oval(0, 0, brim, brim * 0.2).solid(darker(color, 0.12));
    pen.path(crown).solid(color);
    pen.path(crown).within([&] { pen.path("M-50 -12 Q0 0 50 -12").rod(band, 7); });
  });
}

void drawHat(Pen& pen, const Look& look) {
  switch (look.headgear) {
    case Headgear::WizardHat:
      brimmedHat(pen, "M-36 -2 Q-28 -30 -22 -44 Q-36 -44 -52 -34 Q-36 -74 -2 -66 Q20 -46 36 -2 Q0 10 -36 -2Z", 66,
                 look.cloth, look.trim);
      // Placed in the head's coordinates, outside the tilt that brimmedHat applies, so moving the
      // hat there does not move the star.
      pen.star(10, -62, 9).solid(kGold, 1.5);
      break;
    case Headgear::BrimHat:
      brimmedHat(pen, "M-36 -2 Q-36 -38 -18 -38 Q0 -30 18 -38 Q36 -38 36 -2 Q0 10 -36 -2Z", 68, kWood, look.trim);
      break;
    case Headgear::StrawHat:
      brimmedHat(pen, "M-37 -2 C-40 -44 40 -44 37 -2 Q0 10 -37 -2Z", 66, 0xf2d27c, look.trim);
      break;
    case Headgear::TopHat:
      brimmedHat(pen, "M-28 -2 L-33 -46 Q0 -56 33 -46 L28 -2 Q0 8 -28 -2Z", 50, look.cloth, look.trim);
      break;
    case Headgear::ChefHat:
      // The puffed top comes first, and the band then covers its open lower edge.
      pen.path("M-32 -40 C-62 -56 -44 -86 -22 -76 C-14 -96 16 -96 22 -78 C46 -86 58 -56 30 -42Z").solid(kWhite);
      pen.path("M-37 -24 L-35 -46 Q0 -56 33 -48 L37 -28 Q0 -36 -37 -24Z").solid(kWhite);
      break;
    case Headgear::FeatherCap:
      // The feather is painted before the cap so that its quill disappears behind it.
      pen.path("M-14 -38 Q-30 -84 -72 -74 Q-60 -70 -56 -62 L-64 -58 Q-44 -40 -14 -38Z").solid(look.trim);
      pen.path("M-52 -12 Q-46 -58 0 -58 Q30 -56 58 -24 Q10 -34 -52 -12Z").solid(look.cloth);
      pen.path("M-52 -12 L-44 -32 Q10 -40 58 -24 Q4 -24 -52 -12Z").solid(lighter(look.cloth, 0.25));
      break;
    case Headgear::PointedCap:
      pen.path("M42 -18 Q30 -66 -14 -66 Q-56 -64 -70 -26 Q-54 -38 -42 -34 L-42 -14Z").solid(look.cloth);
      pen.path("M-42 -14 Q0 -30 42 -18").rod(look.trim, 7);
      pen.disc(-70, -23, 6).solid(look.trim);
      break;
    default:
      // Mitre has no case of its own and is drawn here.
      pen.path("M-38 -22 Q-46 -62 0 -88 Q44 -64 38 -26 Q0 -36 -38 -22Z").solid(look.cloth);
      pen.path("M-37 -24 Q0 -38 37 -28 M3 -72 L3 -42 M-9 -59 L15 -60").rod(look.trim, 4.5);
      break;
  }
}

void drawCovering(Pen& pen, const Look& look) {
  switch (look.headgear) {
    case Headgear::Hood:
      pen.path(
             "M-14 42 C-62 38 -58 -6 -54 -24 L-68 -48 Q-46 -48 -34 -52 C20 -76 68 -36 46 28 C52 -10 36 -26 8 -26 "
             "C-34 -26 -44 18 -14 42Z")
          .solid(look.cloth);
      // Repeats the inner edge of the hood's outline, so the trim follows the opening for the
      // face. The two strings have to be changed together.
      pen.path("M46 28 C52 -10 36 -26 8 -26 C-34 -26 -44 18 -14 42").rod(look.trim, 2.6);
      break;
    case Headgear::Veil:
      pen.path("M-54 30 C-72 -74 66 -80 51 10 Q46 -24 6 -26 Q-40 -22 -42 34Z").solid(look.cloth);
      // Follows the veil's inner edge in the same way, stopping a little short of its lower
      // corners.
      pen.path("M50 6 Q46 -24 6 -26 Q-40 -22 -42 32").rod(look.trim, 3);
      pen.gem(9, -23, 5.5, look.magic);
      break;
    case Headgear::WingedHelm:
      pen.path(kDome).solid(kSteel);
      pen.path("M-47 -6 Q4 -32 47 -12").rod(look.trim, 4);
      pen.bothSides(3, [&] {
        pen.path("M-36 -10 Q-66 -16 -68 -34 L-58 -33 Q-70 -44 -68 -56 L-57 -50 Q-60 -60 -54 -70 Q-34 -48 -36 -10Z")
            .solid(kWhite, 1.8);
      });
      pen.gem(10, -26, 6.5, look.magic);
      break;
    case Headgear::HornedHelm:
      // Horns first, so that the helm hides their roots.
      pen.bothSides(1, [&] { pen.path("M-40 -20 Q-76 -30 -62 -74 Q-56 -46 -30 -42Z").solid(look.trim); });
      pen.path("M-36 30 L-49 16 C-60 -72 60 -74 48 12 L42 22 L40 -8 L15 -8 L10 8 L4 -8 L-26 -6Z").solid(look.cloth);
      pen.path("M10 -8 Q10 -34 2 -50").rod(look.trim, 4);
      break;
    default:
      // Bandana is drawn here: the knot behind the head, then the cloth over it, then the dots.
      pen.path("M-42 -10 Q-62 -22 -72 -8 Q-60 -2 -50 -6 Q-66 4 -62 18 Q-48 10 -42 -4Z").solid(look.trim);
      pen.path("M-46 -2 C-54 -64 52 -66 45 -10 Q4 -26 -46 -2Z").solid(look.trim);
      pen.disc(-20, -30, 3.4).disc(2, -38, 3.4).disc(22, -28, 3.4).flat(kWhite, 0.8);
      break;
  }
}

void drawBand(Pen& pen, const Look& look) {
  switch (look.headgear) {
    case Headgear::Headband:
      pen.path("M-44 -14 Q-62 -28 -80 -16 Q-64 -8 -52 -11 Q-68 -2 -72 14 Q-52 6 -44 -10Z").solid(look.trim, 1.8);
      pen.path("M-43 -13 Q0 -28 42 -16").rod(look.trim, 7);
      break;
    case Headgear::Goggles:
      pen.path("M-45 -18 Q0 -40 42 -26").rod(kLeather, 6);
      for (const double x : {-4.0, 24.0}) {
        pen.disc(x, -32, 13).solid(kGold);
        pen.gem(x, -32, 8.5, 0x8fe0f4);
      }
      break;
    case Headgear::Tiara:
      pen.path("M-12 -28 L-10 -44 L0 -36 L9 -56 L18 -37 L28 -45 L28 -28Z").solid(kGold, 1.8);
      pen.path("M-44 -16 Q0 -38 44 -22").rod(kGold, 3);
      pen.gem(9, -34, 5, look.magic);
      break;
    case Headgear::Crown:
      pen.path("M-26 -34 L-34 -66 L-14 -54 L0 -76 L14 -55 L32 -68 L27 -36 Q0 -42 -26 -34Z").solid(kGold);
      pen.gem(0, -50, 5.5, 0xe0384a);
      break;
    case Headgear::Frill:
      // Seven ruffles fan out from -42 to 42 degrees in steps of 14 about a pivot at (0, 6). The
      // middle one is centred at y = 6 - 55 = -49, and the band painted afterwards covers the
      // lower ends.
      for (int ruffle = -3; ruffle <= 3; ++ruffle) {
        pen.at({.y = 6, .turn = ruffle * 14.0}, [&] { pen.oval(0, -55, 8.5, 9).solid(kWhite, 1.7); });
      }
      pen.path("M-37 -28 Q0 -56 37 -28").rod(look.cloth, 4);
      break;
    default:
      // NurseCap is drawn here.
      pen.path("M-26 -34 L-32 -60 Q0 -74 34 -62 L28 -36 Q0 -44 -26 -34Z").solid(kWhite);
      pen.path("M2 -46 C-16 -56 -6 -67 2 -58 C10 -67 20 -56 2 -46Z").flat(look.trim);
      break;
  }
}

void drawOrnament(Pen& pen, const Look& look) {
  switch (look.headgear) {
    case Headgear::Ribbon:
      pen.at({-20, -44, -22}, [&] {
        // Mirrored inside the placed and tilted frame, so both loops meet at the knot and not at
        // the middle of the head. The disc then hides the join.
        pen.bothSides(0, [&] { pen.path("M0 0 Q-14 -24 -30 -18 Q-34 0 -26 12 Q-10 10 0 0Z").solid(look.trim); });
        pen.disc(0, 0, 6).solid(look.trim);
      });
      break;
    case Headgear::Flower:
      // Five petals at steps of 72 degrees make a full circle. They share the pivot (-30, -30),
      // each centred 10 units out from it, and the gem covers the middle where they overlap.
      for (int petal = 0; petal < 5; ++petal) {
        pen.at({-30, -30, petal * 72.0}, [&] { pen.oval(0, -10, 8, 10).solid(look.cloth, 1.7); });
      }
      pen.gem(-30, -30, 5, kGold);
      break;
    case Headgear::Halo:
      // A wide, faint stroke makes the glow, and the narrow bright ring goes on top of it.
      pen.oval(0, -62, 27, 7).line(kGold, 10, 0.3);
      pen.oval(0, -62, 27, 7).line(0xffe98a, 4.5);
      pen.path(kBrowBand).line(look.trim, 2.2);
      break;
    case Headgear::CatEars:
      pen.bothSides(0, [&] {
        pen.path("M-42 -24 Q-50 -48 -42 -68 Q-22 -60 -12 -42").solid(look.hair);
        pen.path("M-37 -34 L-38 -57 L-21 -43Z").flat(0xffc4cc);
      });
      break;
    case Headgear::Antennae:
      pen.bothSides(2, [&] {
        pen.path("M-10 -42 Q-12 -62 -26 -68").rod(kLeather, 1.6);
        pen.gem(-28, -69, 6.5, look.trim);
      });
      break;
    default: pen.bothSides(2, [&] { pen.path("M-32 -28 Q-50 -44 -38 -70 Q-32 -48 -16 -40Z").solid(look.trim); }); break;
  }
}

}  // namespace

void drawHeadgear(Pen& pen, const Look& look) {
  if (look.headgear == Headgear::NoHat) return;
  // These comparisons rely on the order of Headgear: Mitre, Bandana and NurseCap must stay the
  // last of their groups. A new kind has to be declared inside the range of the function that has
  // its case, or it is drawn as another group's default. NoHat is ruled out beforehand, so it
  // cannot fall into a range.
  if (look.headgear <= Headgear::Mitre) return drawHat(pen, look);
  if (look.headgear <= Headgear::Bandana) return drawCovering(pen, look);
  if (look.headgear <= Headgear::NurseCap) return drawBand(pen, look);
  drawOrnament(pen, look);
}

}  // namespace tulvex::figures
