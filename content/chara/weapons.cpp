/*
 * Draws the weapon or shield of a figure as a stack of vector shapes and picks the grip that suits
 * each weapon. drawWeapon finds the family of the weapon by its place in the Weapon enum and
 * passes it to one helper per family, which picks the shapes. gripOf cuts the same enum at the
 * same marks, so the order of the enumerators is part of the logic and the two functions must
 * change together. Shapes are painted from back to front, so swapping two calls changes what
 * covers what.
 */
#include "chara/weapons.h"

namespace tulvex::figures {
namespace {

// Negative y points up, away from the hand. The handle ends at -10 and each blade path starts at
// -11, and the guard and gem come last so that they cover that joint.
void drawBlade(Pen& pen, const Look& look, const char* blade, const char* guard) {
  pen.path("M0 11 L0 -10").rod(kLeather, 4);
  pen.path(blade).solid(mix(kSteel, look.magic, 0.2), 2);
  // Brightens the half of the blade to the right of x = 0. The box must reach past the largest
  // blade, and the greatsword takes up 96 of its 110 units of height and 12 of its 14 units of
  // width.
  pen.path(blade).within([&] { pen.box(0, -110, 14, 110).flat(kWhite, 0.55); });
  pen.path(guard).rod(look.trim, 4);
  pen.gem(0, -11, 3.6, look.magic);
}

// Each case returns the void result of its last call in place of a break. Without the return, the
// next weapon would be drawn on top.
void drawStriker(Pen& pen, const Look& look) {
  switch (look.weapon) {
    case Weapon::Sword: return drawBlade(pen, look, "M-6 -11 L-7 -66 L0 -80 L7 -66 L6 -11Z", "M-13 -13 Q0 -8 13 -13");
    case Weapon::Greatsword:
      return drawBlade(pen, look, "M-9 -11 L-7 -24 L-12 -30 L-11 -78 L0 -96 L11 -78 L12 -30 L7 -24 L9 -11Z",
                       "M-18 -18 Q0 -4 18 -18");
    case Weapon::Katana: return drawBlade(pen, look, "M-3 -11 Q-2 -56 -12 -92 Q8 -70 5 -11Z", "M-7 -11 L8 -11");
    case Weapon::Rapier: return drawBlade(pen, look, "M-3 -11 L0 -90 L3 -11Z", "M-10 -12 L8 -12 Q16 2 2 11");
    case Weapon::Dagger: return drawBlade(pen, look, "M-4 -11 Q-3 -32 -7 -52 Q12 -36 6 -11Z", "M-8 -11 L9 -11");
    case Weapon::Axe:
      pen.path("M0 16 L0 -72").rod(kWood, 5);
      pen.path("M-10 -66 L8 -66 Q18 -70 24 -82 Q42 -56 24 -32 Q18 -46 8 -50 L-10 -50Z").solid(kSteel);
      return pen.path("M25 -73 Q35 -56 25 -41").line(kWhite, 2.4);
    case Weapon::Club:
      pen.path("M-9 -42 L-20 -48 L-10 -52Z M9 -36 L19 -42 L10 -47Z M9 -56 L20 -63 L7 -66Z").solid(kSteel, 1.5);
      return pen.limb({0, 9}, 3.5, {0, -58}, 11.5).solid(kWood);
    case Weapon::Pan:
      pen.path("M0 10 L0 -30").rod(kWood, 5);
      pen.disc(0, -50, 23).solid(0x4a4a5c);
      pen.path("M-12 -54 Q-8 -68 6 -63 Q18 -56 11 -42 Q0 -34 -11 -42Z").flat(kWhite);
      return pen.gem(0, -51, 6, 0xffb52e);
    case Weapon::Whip:
      pen.path("M0 -18 C-6 -56 30 -76 34 -48 C36 -28 12 -36 22 -62 Q28 -78 44 -80").rod(look.trim, 2.4);
      return pen.path("M0 10 L0 -18").rod(kLeather, 5);
    case Weapon::Shovel:
      pen.path("M0 18 L0 -46 M-7 19 L7 19").rod(kWood, 4);
      return pen.path("M-14 -44 L14 -44 Q17 -70 0 -82 Q-17 -70 -14 -44Z").solid(kSteel);
    // Spear has no case of its own and lands here, as would a new enumerator placed between Claws
    // and Spear.
    default:
      pen.path("M0 36 L0 -70").rod(kWood, 3.6);
      pen.path("M0 -62 Q-14 -72 0 -100 Q14 -72 0 -62Z").solid(kSteel, 1.8);
      return pen.gem(0, -62, 4, look.trim);
  }
}

// Runs with the origin already moved to the tip of the pole, so these coordinates count from there
// and not from the hand.
void drawPoleHead(Pen& pen, const Look& look) {
  switch (look.weapon) {
    case Weapon::OrbStaff:
      pen.glow(0, -16, 25, look.magic, 0.7);
      pen.path("M0 0 C-22 -4 -18 -30 -4 -33 M0 0 Q14 -2 15 -14").rod(look.trim, 3.4);
      return pen.gem(0, -16, 9.5, look.magic);
    case Weapon::StarStaff:
      pen.glow(0, -14, 27, look.magic, 0.7);
      pen.star(0, -14, 19).solid(kGold);
      return pen.gem(0, -14, 4.5, look.cloth);
    case Weapon::RingStaff:
      pen.oval(0, -15, 13, 15).path("M0 0 L0 -36").rod(kGold, 2.8);
      return pen.bothSides(0, [&] { pen.disc(-13, -2, 5.5).rod(kGold, 1.4); });
    case Weapon::CrossStaff:
      pen.bothSides(0, [&] { pen.path("M-4 -8 Q-20 -6 -25 -26 Q-12 -24 -4 -16Z").solid(kWhite, 1.7); });
      pen.path("M0 0 L0 -34 M-9 -24 L9 -24").rod(kGold, 4);
      return pen.gem(0, -11, 6, look.trim);
    case Weapon::Scythe:
      pen.path("M6 -12 C-20 -34 -48 -14 -54 18 C-36 -4 -18 -6 4 2Z").solid(mix(kSteel, look.magic, 0.3));
      return pen.gem(0, -6, 6, look.magic);
    case Weapon::Net:
      pen.path("M0 -34 C-42 -34 -42 4 0 0Z").flat(kWhite, 0.65);
      // The same curve as the fill above but without the closing Z, so no thin line is drawn along
      // the mouth, where the ring goes.
      pen.path("M0 -34 C-42 -34 -42 4 0 0 M-12 -32 L-12 -1 M-22 -28 L-22 -4 M-30 -17 L0 -17").line(kIron, 1.1);
      return pen.oval(0, -17, 10, 17).rod(look.trim, 2.2);
    case Weapon::Broom:
      pen.path("M-6 6 Q-20 -14 -16 -36 L-8 -30 L-4 -39 L2 -31 L8 -38 L11 -30 L17 -35 Q20 -14 6 6Z").solid(0xf2d27c);
      return pen.path("M-7 2 L7 2").rod(look.trim, 4);
    // Umbrella lands here. The canopy spans -50 to 50, and its lower edge is cut into four
    // scallops of 25 units each.
    default:
      pen.path("M-50 4 C-46 -44 46 -44 50 4 Q38 -6 25 4 Q12 -6 0 4 Q-12 -6 -25 4 Q-38 -6 -50 4Z").solid(look.trim);
      pen.path("M-25 3 Q-20 -22 0 -32 Q20 -22 25 3 M0 -32 L0 3").line(lighter(look.trim, 0.7), 2);
      return pen.path("M0 -33 L0 -40").rod(kWood, 2.4);
  }
}

// Spreads the leaves evenly around the hand, 24 degrees apart: five leaves turn by -48, -24, 0, 24
// and 48. Dividing by 2.0 keeps the half steps, so an even number stays centred too: four would
// give -36, -12, 12 and 36. Later leaves overlap earlier ones. The callback gets alternating
// colours and may ignore them, as the cards do.
void drawFan(Pen& pen, const Look& look, int leaves, const std::function<void(Rgb)>& leaf) {
  for (int i = 0; i < leaves; ++i) {
    pen.at({.turn = (i - (leaves - 1) / 2.0) * 24}, [&] { leaf(i % 2 == 0 ? look.cloth : look.trim); });
  }
}

void drawHandheld(Pen& pen, const Look& look) {
  switch (look.weapon) {
    case Weapon::PaperWand:
      pen.path("M0 12 L0 -50").rod(kIvory, 2.6);
      return pen.bothSides(0, [&] {
        pen.path("M0 -50 L-13 -48 L-10 -38 L-20 -35 L-16 -25 L-24 -20 L-12 -15 L-7 -28 L-11 -30 L-3 -38Z")
            .solid(kWhite, 1.4);
      });
    case Weapon::Microphone:
      pen.limb({0, 11}, 2.6, {0, -18}, 4.4).solid(look.trim, 1.8);
      return pen.gem(0, -24, 9.5, kSteel);
    case Weapon::Fan:
      return drawFan(pen, look, 5, [&](Rgb color) { pen.path("M0 4 L-9 -38 Q0 -46 9 -38Z").solid(color, 1.5); });
    case Weapon::Cards:
      return drawFan(pen, look, 3, [&](Rgb) {
        pen.box(-8, -34, 16, 28).solid(kWhite, 1.5);
        pen.star(0, -23, 6, 2, 0.7).flat(0xe0384a);
      });
    case Weapon::Pistol:
      pen.path("M-8 6 L8 8").rod(kWood, 7);
      pen.path("M-14 6 L-13 -28 L-19 -42 L1 -42 L-4 -28 L-2 6Z").solid(kGold);
      return pen.gem(-8, -8, 4, look.magic);
    case Weapon::WateringCan:
      pen.path("M14 -14 L0 -40").rod(look.trim, 4);
      pen.oval(-1, -42, 8, 4).solid(kSteel, 1.6);
      pen.disc(2, 0, 9).rod(look.trim, 2.2);
      return pen.box(4, -18, 24, 30, 6).solid(look.trim);
    case Weapon::Book:
      pen.glow(0, -22, 26, look.magic, 0.7);
      pen.path("M0 -3 L-23 -10 L-23 -32 L0 -25 L23 -32 L23 -10Z").solid(look.lower);
      return pen.bothSides(0, [&] { pen.path("M0 -7 Q-8 -14 -20 -14 L-20 -35 Q-8 -35 0 -28Z").solid(kIvory, 1.4); });
    case Weapon::Crystal:
      pen.glow(0, -21, 28, look.magic, 0.8);
      pen.gem(0, -21, 15, lighter(look.magic));
      return pen.twinkle(-4, -18, 7);
    default: return pen.path("M0 8 L0 -34 M-15 -20 L15 -20").rod(kWood, 4);
  }
}

// The bow lies across the hand, with its string level at y 15. The string goes first so that the
// limbs cover its ends.
void drawBow(Pen& pen, const Look& look) {
  pen.path("M-44 15 L44 15").line(kIvory, 1.4);
  pen.bothSides(0, [&] {
    pen.path("M0 -5 Q-26 -12 -40 10 L-51 10 Q-46 18 -38 15 Q-24 -2 0 3").solid(mix(kWood, look.cloth, 0.5), 1.9);
    pen.gem(-22, -3, 3, look.trim);
  });
}

}  // namespace

// Each test relies on the ones before it having returned, so their order matters: Spear passes the
// second test only because it lies beyond Claws. Pistol and WateringCan come after Umbrella in the
// enum but are held like a blade, so they are picked out by name before the rest fall to Bow or
// Palm.
Grip gripOf(Weapon weapon) {
  if (weapon <= Weapon::Claws) return Grip::Fist;
  if (weapon <= Weapon::Spear) return Grip::Blade;
  if (weapon <= Weapon::Umbrella) return Grip::Pole;
  if (weapon == Weapon::Pistol || weapon == Weapon::WateringCan) return Grip::Blade;
  return weapon == Weapon::Bow ? Grip::Bow : Grip::Palm;
}

// Fists and Claws are matched by name and the later families by range. An enumerator added before
// Claws would therefore get the fist grip from gripOf but be drawn by drawStriker.
void drawWeapon(Pen& pen, const Look& look) {
  if (look.weapon == Weapon::Fists) {
    pen.box(-12, -13, 24, 23, 8).solid(look.trim);
    pen.path("M-5 -12 L-5 -5 M3 -12 L3 -5").line(kInk, 1.4, 0.6);
  } else if (look.weapon == Weapon::Claws) {
    for (const double turn : {-24.0, 0.0, 24.0}) {
      pen.at({.turn = turn}, [&] { pen.path("M-3 -4 Q-4 -20 5 -29 Q2 -16 4 -4Z").solid(kIvory, 1.4); });
    }
  } else if (look.weapon <= Weapon::Spear) {
    drawStriker(pen, look);
  } else if (look.weapon <= Weapon::Umbrella) {
    const bool umbrella = look.weapon == Weapon::Umbrella;
    pen.path(umbrella ? "M8 12 Q2 22 0 10 L0 -104" : "M0 46 L0 -68").rod(kWood, 3.6);
    // These heights repeat the upper ends of the two pole paths above. If a path changes length,
    // its number must follow or the head comes off the pole.
    pen.at({.y = umbrella ? -104.0 : -68.0}, [&] { drawPoleHead(pen, look); });
  } else if (look.weapon == Weapon::Bow) {
    drawBow(pen, look);
  } else {
    drawHandheld(pen, look);
  }
}

// Draws one outline twice, the second time at 0.74 of its size, which leaves the first showing as
// a border. At the top point, y goes from -26 to about -19.2, so nearly 7 units of trim remain.
void drawShield(Pen& pen, const Look& look) {
  constexpr auto kShape = "M0 -26 Q10 -19 19 -20 Q21 12 0 27 Q-21 12 -19 -20 Q-10 -19 0 -26Z";
  pen.path(kShape).solid(look.trim);
  pen.at({.scale = 0.74}, [&] { pen.path(kShape).solid(look.cloth, 1.6); });
  pen.twinkle(0, -1, 12, look.trim);
  pen.gem(0, -1, 3.6, look.magic);
}

}  // namespace tulvex::figures
