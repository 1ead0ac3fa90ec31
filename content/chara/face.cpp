/*
 * Draws the bare head with its ears and nose, and separately the face that goes on it, so that one
 * head can carry several moods. Species picks the shapes, mood picks the eyes, brows and mouth,
 * and look supplies the colours. Shapes are painted in the order of the calls, later ones over
 * earlier ones, so the order of the calls is part of the picture. The features sit right of x = 0
 * because the head is turned that way.
 */
#include "chara/head.h"

namespace tulvex::figures {
namespace {

constexpr auto kRoundHead = "M-40 -8 C-40 -52 42 -52 42 -8 C45 14 35 36 8 37 C-18 38 -40 24 -40 -8Z";
constexpr Rgb kMouth = 0xb8404e;
constexpr Rgb kBlush = 0xff7f8a;

// Relies on the order of Species: whatever is declared after Vampire counts as a monster, so a new
// species must be put on the right side of it.
bool isMonster(const Look& look) { return look.species > Species::Vampire; }
bool hasMuzzle(const Look& look) { return look.species == Species::Wolf || look.species == Species::Lizard; }

/// Calls `eye` for the near and the far eye, with the outer corner of each to the left.
void forEachEye(Pen& pen, const std::function<void()>& eye) {
  // The callback gets no pen, so it has to draw on this same one. The negative stretch mirrors the
  // far eye and narrows it: a corner at x = -11 lands at -19 for the near eye and at about 35 for
  // the far one.
  pen.at({-8, 10}, eye);
  pen.at({.x = 26, .y = 10, .stretch = -0.82}, eye);
}

void drawShutEye(Pen& pen, Mood mood, Rgb color) {
  // Any mood but Hurt and Happy gets the sleeping lid. Both callers keep Calm and Fierce away from
  // here.
  const char* lid = mood == Mood::Hurt    ? "M-8 -6 L7 1 L-8 7"
                    : mood == Mood::Happy ? "M-9 4 Q0 -9 9 4"
                                          : "M-9 1 Q0 9 9 1";
  pen.path(lid).line(color, 3);
}

void drawOpenEye(Pen& pen, const Look& look, bool fierce) {
  const char* lid = fierce ? "M-11 -8 Q0 -9 9 -2" : look.feminine ? "M-11 -3 Q-3 -15 9 -7" : "M-11 -6 Q0 -11 9 -5";
  // The second string has no starting move: it carries on from the end of the lid and closes the
  // eye. All three lids therefore run from x = -11 to x = 9, and a new one should too. The clip
  // trims the white disc, which is larger than the eye.
  pen.path(lid).path("Q11 10 1 11 Q-10 12 -11 -3Z").within([&] {
    pen.disc(0, 0, 16).flat(kWhite);
    pen.oval(0.5, 1, 7.4, 11).fade(darker(look.eyes, 0.7), 1, lighter(look.eyes, 0.25), 1);
    pen.oval(0.5, 0, 3.3, 5.4).flat(kInk, 0.85);
    pen.oval(0.5, 8, 4.4, 2.4).flat(lighter(look.eyes, 0.65), 0.8);
  });
  // The lid is stroked after the clipped part, so its line keeps its full width over the white.
  pen.path(lid).line(kInk, 3.4);
  if (look.feminine) pen.path("M-9 -6 L-14 -7").line(kInk, 2.4);
  // The glint moves down when fierce, because that lid hangs lower over the middle of the eye.
  pen.disc(-2.4, fierce ? -1.5 : -3, 2.7).flat(kWhite);
}

void drawMonsterEye(Pen& pen, const Look& look, bool fierce) {
  pen.path(fierce ? "M-11 -8 L9 2 Q5 10 -3 8 Q-11 5 -11 -8Z" : "M-10 -8 L9 -2 Q8 9 -1 9 Q-11 7 -10 -8Z")
      .solid(look.eyes, 2);
  pen.oval(0, 2, 2.2, 4.5).flat(kInk);
  pen.path(fierce ? "M-13 -10 L10 1" : "M-12 -10 L10 -3").line(kInk, 3.4);
}

void drawEye(Pen& pen, const Look& look, Mood mood) {
  const bool open = mood == Mood::Calm || mood == Mood::Fierce;
  // Skeletons come before the general shut case because their socket is filled with ink: an ink
  // lid would vanish in it, so theirs takes the eye colour and is drawn at 0.6 of the size.
  if (look.species == Species::Skeleton) {
    pen.path("M-11 -9 Q2 -12 10 -3 Q11 10 -1 10 Q-13 8 -11 -9Z").flat(kInk);
    if (!open) return pen.at({.scale = 0.6}, [&] { drawShutEye(pen, mood, look.eyes); });
    pen.glow(0, 1, mood == Mood::Fierce ? 13 : 9, look.eyes, 1);
    pen.disc(0, 1, 2.6).flat(lighter(look.eyes, 0.7));
  } else if (!open) {
    drawShutEye(pen, mood, kInk);
  } else if (isMonster(look)) {
    drawMonsterEye(pen, look, mood == Mood::Fierce);
  } else {
    drawOpenEye(pen, look, mood == Mood::Fierce);
  }
}

void drawMouth(Pen& pen, Mood mood) {
  switch (mood) {
    case Mood::Calm:
    case Mood::Asleep: pen.path("M7 26 Q11.5 30 16 26").line(darker(kMouth, 0.4), 1.8); break;
    case Mood::Hurt: pen.path("M6 31 Q11 20 17 31Z").solid(kMouth, 1.5); break;
    case Mood::Fierce: pen.path("M6 25 L17 24 Q17 33 11 33 Q7 32 6 25Z").solid(kMouth, 1.5); break;
    case Mood::Happy: pen.path("M4 23 L19 23 Q18 33 11 33 Q5 32 4 23Z").solid(0xe8626e, 1.5); break;
  }
}

void drawMonsterMouth(Pen& pen, const Look& look, Mood mood) {
  if (look.species == Species::Skeleton) {
    pen.path("M11 17 L15 24 L7 24Z").flat(kInk);
    pen.path("M-6 31 L28 31 M2 27 L2 37 M11 27 L11 38 M20 27 L20 37").line(kInk, 1.7);
  } else if (hasMuzzle(look)) {
    pen.path("M14 28 Q34 34 54 26").line(kInk, 2);
    pen.path("M24 30 L28 38 L32 31Z M40 30 L44 37 L47 29Z").solid(kWhite, 1.2);
  } else {
    // Any mood but Calm opens this mouth, Asleep included. The skeleton and muzzle branches above
    // ignore the mood.
    pen.path(mood == Mood::Calm ? "M-6 25 Q12 32 28 24 Q14 37 -6 25Z" : "M-6 24 Q12 28 28 23 Q16 44 -6 24Z")
        .solid(0x7a2436, 1.6);
    // Y grows downward, so the orc's teeth, with tips at y = 16, point up as tusks, while the
    // others, with tips at 32 and 33, hang down as fangs.
    pen.path(look.species == Species::Orc ? "M-6 30 L-7 16 L1 30Z M23 30 L30 16 L29 28Z"
                                          : "M0 27 L3 33 L6 28Z M18 27 L21 32 L23 26Z")
        .solid(kWhite, 1.2);
  }
}

void drawMark(Pen& pen, const Look& look) {
  switch (look.mark) {
    case Mark::Plain: break;
    case Mark::Beard:
      pen.path("M-30 16 Q-16 28 10 22 Q30 26 41 14 Q44 44 24 54 Q20 64 10 68 Q6 58 -6 54 Q-30 44 -30 16Z")
          .solid(look.hair);
      // A beard takes the moustache as well, painted over its upper edge.
      [[fallthrough]];
    case Mark::Moustache:
      // The path starts and ends at x = 11, the axis given to bothSides, so the two halves meet
      // without a gap.
      pen.bothSides(11, [&] { pen.path("M11 21 Q2 17 -3 25 Q-6 27 -10 25 Q0 35 11 25Z").solid(look.hair, 1.5); });
      break;
    case Mark::Mask:
      pen.path("M-36 16 Q-10 25 11 19 Q28 24 42 17 Q36 39 8 40 Q-24 40 -36 16Z").solid(look.cloth);
      break;
    case Mark::Eyepatch:
      pen.path("M-38 -12 L42 14").line(kInk, 2.4);
      pen.oval(26, 10, 10, 11).solid(0x3a3248, 1.6);
      break;
    case Mark::Glasses:
      // The lenses are tinted first and outlined in a second pass, which also adds the bridge; the
      // tint is faint enough to leave the eyes visible.
      pen.disc(-8, 11, 13.5).oval(26, 11, 11.5, 13.5).flat(kWhite, 0.16);
      pen.disc(-8, 11, 13.5).oval(26, 11, 11.5, 13.5).path("M5.5 10 L14.5 10").line(0x8a4a3a, 1.9);
      break;
    case Mark::Scar: pen.path("M-25 20 L-14 29 M-15 21 L-24 29").line(0xb0504a, 1.8); break;
    case Mark::Freckles: pen.disc(-19, 25, 1).disc(-14, 27, 1).disc(-10, 25, 1).disc(30, 25, 1).flat(0xb06a44); break;
  }
}

// Has to run before the head is filled: most of these outlines are left open at the base, where
// the head covers them.
void drawEars(Pen& pen, const Look& look) {
  switch (look.species) {
    case Species::Human: pen.oval(-39, 12, 6, 8).solid(look.skin, 1.8); break;
    case Species::Elf:
    case Species::Vampire:
    case Species::Orc: pen.path("M-34 4 Q-46 2 -58 -6 Q-54 18 -34 20").solid(look.skin, 1.8); break;
    case Species::Goblin:
      pen.bothSides(3, [&] {
        pen.path("M-32 -6 Q-52 -8 -72 -20 Q-66 16 -32 18").solid(look.skin);
        pen.path("M-42 2 Q-52 0 -62 -8 Q-58 8 -42 10Z").flat(kBlush, 0.5);
      });
      break;
    case Species::Wolf:
      pen.bothSides(0, [&] {
        pen.path("M-38 -16 Q-46 -44 -38 -64 Q-18 -54 -8 -34").solid(look.skin);
        pen.path("M-34 -28 L-35 -52 L-18 -36Z").flat(kBlush, 0.6);
      });
      pen.path("M-34 -6 L-54 10 L-42 13 L-52 28 L-36 26 L-38 40 L-10 30").solid(look.skin);
      break;
    case Species::Lizard:
      pen.path("M20 -36 L8 -62 L-2 -44 L-22 -62 L-24 -38 L-50 -44 L-38 -20 L-60 -12 L-36 6Z").solid(look.trim);
      break;
    case Species::Skeleton: break;
  }
}

void drawNose(Pen& pen, const Look& look) {
  if (hasMuzzle(look)) {
    pen.path("M12 20 Q30 16 42 14 Q60 10 59 22 Q56 38 30 39 Q12 39 8 30").solid(lighter(look.skin, 0.35));
    const double nose = look.species == Species::Wolf ? 5.5 : 1.8;
    pen.oval(54, 17, nose, nose * 0.75).flat(kInk);
  } else if (look.species == Species::Orc) {
    pen.oval(12, 20, 9, 6).solid(mix(look.skin, kBlush, 0.4), 1.6);
    pen.disc(9, 20, 1.5).disc(16, 20, 1.5).flat(kInk);
  } else if (look.species == Species::Goblin) {
    pen.path("M9 14 Q20 16 24 23 Q16 25 9 22").solid(look.skin, 1.6);
  }
}

}  // namespace

void drawHead(Pen& pen, const Look& look) {
  drawEars(pen, look);
  const bool skull = look.species == Species::Skeleton;
  pen.path(skull ? "M-38 -6 C-40 -52 44 -52 42 -6 Q44 18 31 24 L29 38 Q10 43 -8 38 L-11 26 Q-38 22 -38 -6Z"
                 : kRoundHead)
      .solid(look.skin);
  if (skull) pen.path("M-14 -38 L-9 -28 L-15 -22 L-10 -14").line(kInk, 1.4, 0.7);
  if (look.bangs == Bangs::Bald) {
    pen.at({16, -27, 18}, [&] { pen.oval(0, 0, 10, 4).flat(kWhite, 0.45); });
  } else {
    // The shadow under the fringe reaches x = -56 and 56, wider than the head, so it is clipped to
    // the round outline. A bald head has no fringe and gets a shine instead.
    pen.path(kRoundHead).within([&] { pen.oval(0, -26, 56, 26).flat(0xc05a50, 0.2); });
  }
  if (!isMonster(look)) pen.oval(-18, 24, 7, 4).oval(32, 24, 4.5, 3.5).flat(kBlush, look.feminine ? 0.5 : 0.25);
  drawNose(pen, look);
}

void drawFace(Pen& pen, const Look& look, Mood mood) {
  pen.at({.y = hasMuzzle(look) ? -7.0 : 0.0}, [&] { forEachEye(pen, [&] { drawEye(pen, look, mood); }); });
  // Monsters stop here, so they get no brows, and a mark set in their look is not drawn.
  if (isMonster(look)) return drawMonsterMouth(pen, look, mood);
  // Hurt decides first, then Fierce, which overrides the soft brow of a feminine look.
  const char* brow = mood == Mood::Hurt                       ? "M-10 -12 L7 -17"
                     : mood == Mood::Fierce || !look.feminine ? "M-10 -17 L8 -11"
                                                              : "M-9 -16 Q0 -20 7 -17";
  forEachEye(pen, [&] { pen.path(brow).line(darker(look.hair, 0.5), look.bangs == Bangs::Bald ? 4.5 : 2.2); });
  drawMouth(pen, mood);
  if (look.species == Species::Vampire) pen.path("M5 26 L7 32 L9 27Z M14 27 L16 32 L18 26Z").solid(kWhite, 0.9);
  // Comes last so that a mask covers the mouth and the fangs.
  drawMark(pen, look);
}

void drawCreatureFace(Pen& pen, Rgb eyes, Mood mood) {
  forEachEye(pen, [&] {
    // This return leaves the callback for one eye and not the whole function, so the other eye and
    // the mouth are still drawn.
    if (mood != Mood::Calm && mood != Mood::Fierce) return drawShutEye(pen, mood, kInk);
    pen.oval(0, 0, 7.5, 10).fade(kInk, 1, eyes, 1);
    pen.oval(0, 0, 7.5, 10).line(kInk, 1.6);
    pen.disc(-2, -4, 2.8).flat(kWhite);
    if (mood == Mood::Fierce) pen.path("M-10 -15 L9 -7").line(kInk, 3.4);
  });
  pen.at({-1, -3}, [&] { drawMouth(pen, mood); });
}

}  // namespace tulvex::figures
