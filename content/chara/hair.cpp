/*
 * Draws the hair in three separate layers, so that the head and face can go between them: the mass
 * behind the head, the crown with its fringe, and the lock at the side. Hairdo shapes the first
 * and bangs the second, and a bald look leaves out the last two. Headgear matters here as well,
 * since it decides on the veil's back and the loose tuft.
 */
#include "chara/head.h"

namespace tulvex::figures {
namespace {

/// The top of the hair from the back of the head to the brow; a fringe closes it.
constexpr auto kCrown = "M-45 10 C-60 -64 58 -68 47 6";

// These strings have no starting move: they continue kCrown from its end at (47, 6), and their Z
// runs back to its start at (-45, 10). Bald would fall to the default, but drawBangs returns
// before asking.
const char* fringeOf(Bangs bangs) {
  switch (bangs) {
    case Bangs::Straight: return "L42 -4 L24 -4 L22 -14 L19 -4 L-2 -4 L-4 -15 L-7 -4 L-27 -3 L-33 8Z";
    case Bangs::Swept: return "Q40 -6 32 -22 Q26 -6 12 1 Q16 -8 14 -15 Q0 -2 -20 -1 Q-14 -6 -13 -11 Q-24 0 -35 12Z";
    case Bangs::Parted: return "Q42 -2 36 -3 Q18 -10 11 -28 Q4 -8 -16 -2 L-15 -9 Q-24 2 -34 12Z";
    default:
      return "Q44 -8 38 -15 Q38 -6 33 0 Q28 -12 20 -21 Q19 -6 10 5 Q4 -8 0 -21 Q-6 -8 -17 -1 Q-17 -10 -20 -18 "
             "Q-28 -2 -33 12 Q-38 4 -45 10Z";
  }
}

void drawTails(Pen& pen, const Look& look, Rgb hair) {
  switch (look.hairdo) {
    case Hairdo::Ponytail:
      pen.path("M-30 -38 C-56 -70 -88 -40 -76 0 Q-70 22 -82 44 Q-64 40 -58 26 Q-56 38 -60 50 C-36 28 -52 -8 -36 -22Z")
          .solid(hair);
      pen.path("M-58 -36 Q-70 -16 -64 12").line(darker(hair), 1.4);
      pen.at({-40, -36, -45}, [&] { pen.box(-9, -4, 18, 8, 3).solid(look.trim, 1.6); });
      break;
    case Hairdo::Twintails:
      pen.bothSides(0, [&] {
        pen.path("M-38 -34 C-70 -50 -80 -8 -72 22 Q-68 44 -76 62 Q-60 58 -56 46 L-52 60 C-38 36 -52 4 -40 -16Z")
            .solid(hair);
        pen.path("M-58 -22 Q-66 4 -60 32").line(darker(hair), 1.4);
        pen.gem(-45, -31, 6.5, look.trim);
      });
      break;
    case Hairdo::Braid:
      pen.path("M-50 62 Q-62 74 -54 86 Q-42 76 -46 62Z").solid(hair);
      // Counts down so that upper knots overlap lower ones. Knot 3 is centred at (-47.6, 57) and 8
      // wide from its centre, knot 0 at (-38, 24) and 11 wide, so the braid tapers as it falls.
      for (int knot = 3; knot >= 0; --knot) pen.oval(-38 - knot * 3.2, 24 + knot * 11, 11 - knot, 9).solid(hair, 1.8);
      pen.gem(-49, 66, 4, look.trim);
      break;
    case Hairdo::Buns:
      pen.bothSides(0, [&] {
        pen.disc(-39, -38, 17).solid(hair);
        pen.path("M-48 -40 Q-42 -50 -32 -45").line(lighter(hair), 2.4);
      });
      break;
    default: break;
  }
}

const char* napeOf(Hairdo hairdo) {
  switch (hairdo) {
    case Hairdo::Wild:
      return "M30 -40 L36 -62 L14 -50 L2 -72 L-12 -52 L-38 -64 L-36 -42 L-62 -38 L-48 -20 L-66 -4 L-48 4 L-58 24 "
             "L-40 22 L-38 36 L0 24 L44 14 L56 -4 L46 -14 L58 -32Z";
    case Hairdo::Bob: return "M-46 -16 C-58 10 -54 34 -36 42 L-32 34 L-24 42 L30 42 C52 36 54 8 46 -16 Q0 -60 -46 -16Z";
    case Hairdo::Long:
      return "M-46 -16 C-56 20 -52 56 -60 84 Q-48 82 -42 72 L-36 88 L-24 76 L-10 84 L26 76 L42 78 C46 50 52 20 46 -16 "
             "Q0 -60 -46 -16Z";
    case Hairdo::Wavy:
      return "M-46 -16 Q-62 6 -53 22 Q-70 40 -57 54 Q-68 76 -44 80 Q-34 90 -20 78 L26 74 Q52 78 47 54 Q60 40 48 22 "
             "Q56 4 46 -16 Q0 -60 -46 -16Z";
    // Ponytail, Twintails, Braid and Buns end up here too, with short hair at the nape under what
    // drawTails adds.
    default: return "M-46 -16 Q-52 8 -50 24 L-42 20 L-38 34 L-28 28 L30 26 L44 22 Q50 4 44 -16 Q0 -60 -46 -16Z";
  }
}

}  // namespace

void drawBackHair(Pen& pen, const Look& look) {
  if (look.hairdo != Hairdo::Shaved) {
    // Tails go first so that the darker nape covers their roots.
    drawTails(pen, look, look.hair);
    pen.path(napeOf(look.hairdo)).solid(darker(look.hair, 0.14));
  }
  // Kept outside the test for shaved heads, which also need the back of the veil; drawCovering
  // paints its front.
  if (look.headgear == Headgear::Veil) {
    pen.path("M-44 -28 Q-62 20 -64 66 Q0 80 54 62 Q56 10 44 -28Z").solid(darker(look.cloth, 0.15));
  }
}

void drawBangs(Pen& pen, const Look& look) {
  if (look.bangs == Bangs::Bald) return;
  // The tuft rises above y = -60, where most headgear would sit. It is painted before the crown,
  // whose top is near y = -47, so that its base at -44 is hidden.
  if (look.headgear == Headgear::NoHat || look.headgear == Headgear::Headband) {
    pen.path("M0 -44 Q2 -66 24 -62 Q10 -58 10 -44Z").solid(look.hair, 1.8);
  }
  pen.path(kCrown).path(fringeOf(look.bangs)).solid(look.hair);
  pen.path(
         "M-30 -26 Q-16 -38 4 -38 Q22 -38 33 -29 L28 -25 L22 -31 L16 -27 L8 -33 L0 -27 L-7 -32 L-14 -25 L-21 -28 "
         "L-26 -21Z")
      .flat(lighter(look.hair, 0.6), 0.75);
}

void drawSideLock(Pen& pen, const Look& look) {
  if (look.bangs == Bangs::Bald) {
    // With no lock to draw, a human shows an earring, placed just below the ear that drawEars puts
    // at (-39, 12). Other species get two short lines in darkened skin colour.
    if (look.species == Species::Human)
      pen.disc(-40, 22, 4).rod(kGold, 1.2);
    else
      pen.path("M-34 -8 L-27 -5 M-35 -1 L-28 1").line(darker(look.skin, 0.45), 1.8);
    return;
  }
  pen.path(look.feminine ? "M-42 -8 Q-44 24 -26 46 Q-30 36 -27 32 Q-32 16 -27 -6"
                         : "M-40 -6 Q-40 14 -30 24 Q-32 10 -28 -4")
      .solid(look.hair, 1.8);
  if (look.feminine) pen.path("M46 -6 Q52 20 38 42 Q44 18 40 -4").solid(look.hair, 1.8);
}

}  // namespace tulvex::figures
