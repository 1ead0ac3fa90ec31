/*
 * Paints one numbered picture of an effect sprite about the origin. An emoji is stamped from a
 * sheet of its own; other forms are drawn by a SpritePainter in a square of 100 units that is
 * stretched to the sprite's frame. The painter turns the picture's number into a phase and a
 * swell, and the form methods read these, so that a row of pictures plays as one movement. Random
 * generators get fixed seeds or ones taken from the picture's number, which keeps scattered
 * details in place from one picture to the next.
 */
#include "chara/sprites.h"

#include <algorithm>
#include <cmath>

#include "kit/look.h"
#include "kit/random.h"

namespace tulvex::figures {
namespace {

/// Paints one picture of a sprite within 50 units of the origin.
class SpritePainter {
 public:
  // `pale` and `swell` are computed from `color` and `t`, which must stay declared ahead of them.
  // The half keeps `t` off 0 and 1: with last = 3 it runs 0.125, 0.375, 0.625, 0.875, and a row of
  // one picture gets 0.5 and a full swell.
  SpritePainter(Pen& pen, const Sprite& sprite, int picture)
      : pen(pen),
        color(sprite.color),
        pale(lighter(color, 0.7)),
        picture(picture),
        t((picture + 0.5) / (sprite.last + 1)),
        swell(std::sin(t * art::kPi)) {}

  void paint(Form form) {
    switch (form) {
      case Form::Charge: return charge();
      case Form::Heal: return heal();
      case Form::Shield: return shield();
      case Form::Rise: return chevrons(0);
      case Form::Fall: return chevrons(180);
      case Form::Arc: return arc();
      case Form::Crescent: return crescents();
      case Form::Echo: return pen.at({.stretch = -1}, [&] { crescents(); });
      case Form::Orb: return orb();
      case Form::Light: return light();
      case Form::Burst: return burst();
      case Form::Flames: return pen.canvas().faded(0.8, [&] { flames(); });
      case Form::Bolt: return bolt();
      case Form::Circle: return art::magicCircle(pen.canvas(), {}, 46, art::rgb(lighter(color, 0.2)), t * 60);
      case Form::Tornado: return tornado();
      case Form::Beam: return beam();
      case Form::Column: return column();
      case Form::Cloud: return cloud();
      case Form::Sparkle: return sparkle();
      case Form::Spikes: return spikes();
      case Form::Boulder: return boulder();
      case Form::Surf: return surf();
      case Form::Rain: return rain();
      case Form::Dart: return dart();
      case Form::Arrow: return arrow();
      case Form::Bird: return bird();
      // drawSprite handles emoji before it makes a painter; the case only completes the switch.
      case Form::Emoji: break;
    }
  }

 private:
  /// Calls `mote` for each of `count` particles with its age, which wraps from 1 to 0 once a cycle, and a lot from -1
  /// to 1.
  void motes(int count, const std::function<void(double age, double lot)>& mote) {
    // The seed depends on the count alone, so a mote keeps its lot through the row while its age
    // advances. Each lot stays in its own slice of the range: the third of five motes falls
    // between -0.2 and 0.2. Steps of 0.618 spread the ages, so that the motes do not wrap
    // together.
    art::Random random(static_cast<uint64_t>(count));
    for (int i = 0; i < count; ++i) mote(std::fmod(t + i * 0.618, 1.0), (i + random.unit()) / count * 2 - 1);
  }

  // Zero at both ends of an age, so a mote sized or faded by it vanishes before it jumps back to
  // its start.
  static double bell(double age) { return std::sin(age * art::kPi); }

  void charge() {
    pen.glow(0, 0, 22 + 18 * t, color, 0.6);
    pen.disc(0, 0, 47 - 34 * t).line(color, 4, swell * 0.8);
    // Finishing the coloured ring used up its outline, so the disc is laid again for the narrow
    // white core.
    pen.disc(0, 0, 47 - 34 * t).line(kWhite, 1.4, swell);
    motes(11, [&](double age, double lot) {
      pen.at({.turn = lot * 180}, [&] {
        pen.limb({0, -38 + 28 * age}, 2.4, {0, -49 + 28 * age}, 0.4).flat(pale, bell(age) * 1.4);
      });
    });
  }

  void heal() {
    pen.box(-34, -30, 68, 70).fade(color, 0, color, 0.45);
    pen.oval(0, 40, 34, 7).line(pale, 2.4);
    // The ring climbs from 40 to -30 as it widens, and fades out on the way.
    pen.oval(0, 40 - 70 * t, 36 + 8 * t, 7).line(color, 2.6, 1 - t);
    motes(9, [&](double age, double lot) { pen.twinkle(lot * 36, 36 - 78 * age, 9 * bell(age), pale); });
  }

  void shield() {
    pen.disc(0, 0, 46).flat(color, 0.2);
    pen.disc(0, 0, 46).within([&] {
      // The gleam's sweep begins and ends outside the disc, and the clip hides it there.
      pen.at({-70 + 140 * t, 0, 20}, [&] { pen.box(-9, -60, 18, 120).flat(kWhite, 0.45); });
      pen.star(0, 0, 28, 3, 1).line(pale, 1.4, 0.7);
      pen.star(0, 0, 56, 6, 0.5).line(pale, 1.2, 0.5);
    });
    pen.disc(0, 0, 46).line(color, 5, 0.7);
    pen.disc(0, 0, 46).line(kWhite, 1.6);
  }

  // Turning the whole picture by 180 degrees reverses both the tips and the travel, so falling
  // needs no drawing of its own.
  void chevrons(double turn) {
    pen.at({.turn = turn}, [&] {
      motes(5, [&](double age, double lot) {
        pen.at({lot * 34, 34 - 68 * age, 0, 0.35 + 0.65 * bell(age)},
               [&] { pen.path("M0 -14 L16 0 L7 0 L7 14 L-7 14 L-7 0 L-16 0Z").solid(lighter(color, 0.2), 1.6); });
      });
    });
  }

  void arc() {
    constexpr auto kBlade = "M-22 -42 C48 -56 74 30 -6 47 C44 22 36 -36 -22 -42Z";
    const double alpha = std::min(1.0, 0.3 + swell);
    pen.at({.turn = -50 + 100 * t, .scale = 0.9}, [&] {
      pen.path(kBlade).line(color, 7, alpha * 0.35);
      pen.path(kBlade).fade(color, alpha * 0.4, kWhite, alpha);
      pen.path("M-12 -26 C28 -26 30 16 2 30").line(pale, 1.6, alpha * 0.8);
      pen.twinkle(22, 30, 14 * swell);
    });
  }

  void crescents() {
    // Counts down so that the smallest, faintest crescent is laid first and the full-sized one
    // ends up in front.
    for (int i = 2; i >= 0; --i) {
      pen.at({12.0 - 20 * i - 6 * t, 0, 0, 1 - 0.2 * i}, [&] {
        pen.path("M-10 -46 C50 -30 50 30 -10 46 C24 24 24 -24 -10 -46Z").flat(color, 0.9 - 0.28 * i);
        pen.path("M0 -40 C46 -24 46 24 0 40 C34 20 34 -20 0 -40Z").flat(kWhite, 0.95 - 0.35 * i);
      });
    }
  }

  void orb() {
    motes(7, [&](double age, double lot) {
      pen.oval(14 - 54 * age, lot * 16, 17 * (1 - age) + 2, 26 * (1 - age) + 2).flat(color, 0.85 - 0.5 * age);
    });
    // The core is taller than wide because orb frames are mostly wider than tall: in a frame of 72
    // by 44, radii of 27 and 44 units both come out near 19.4 pixels, a round ball.
    pen.oval(22, 0, 27, 44).flat(color, 0.45);
    pen.oval(24, 0, 21, 34).flat(lighter(color, 0.25));
    pen.oval(27, 0, 14, 23).flat(lighter(color, 0.85));
  }

  void light() {
    pen.glow(0, 0, 50, color, 1);
    pen.at({.turn = 90 * t}, [&] { pen.twinkle(0, 0, 48, pale, 0.9); });
    pen.disc(0, 0, 15).flat(kWhite);
  }

  void burst() {
    // The root makes the blast leap out and then slow down: a quarter of the way through, it has
    // half its reach.
    const double reach = std::sqrt(t);
    pen.star(0, 0, 49 * reach, 9, 0.5).flat(pale, 1.5 - 2 * t);
    // Lays eight discs and fills them in one go, so that overlaps do not show as darker patches
    // when the fill is translucent. The fixed seed repeats the same unevenness in both layers and
    // in each picture.
    const auto puffs = [&](double size, Rgb shade) {
      art::Random random(3);
      for (int puff = 0; puff < 8; ++puff) {
        const Point at = art::polar({}, random.between(22, 32) * reach * size, puff * 45.0 + size * 90);
        pen.disc(at.x, at.y, random.between(14, 19) * std::sqrt(swell * size));
      }
      pen.flat(shade, 1.6 - 1.2 * t);
    };
    // The larger, darker smoke goes down first; the hot layer over it shrinks from 0.75 towards
    // 0.45 and lets the smoke show around it.
    puffs(1, darker(color, t * 0.4));
    puffs(0.75 - 0.3 * t, mix(color, 0xfff0a0, 0.6));
    pen.glow(0, 0, 36, kWhite, 1.5 - 2 * t);
  }

  void flames() {
    // The middle flame comes last, to stand in front of the two shorter ones. All three share a
    // base at y = 48.
    for (const double x : {-24.0, 24.0, 0.0}) {
      const double height = x == 0 ? 96 : 66;
      // Adding 1 keeps the phase from going negative, since fmod keeps the sign of its input: at t
      // = 0.05 the left flame would get -0.29 and gets 0.71 instead.
      art::flame(pen.canvas(), {x - 25, 48 - height, 50, height}, std::fmod(t + x / 70 + 1, 1.0), art::rgb(color));
    }
  }

  void bolt() {
    // Pictures 0 and 1 share a seed, as do 2 and 3, so each bolt shows twice, the second time
    // dimmer, before it changes its path.
    art::Random random(static_cast<uint64_t>(picture / 2));
    std::vector<Point> bends;
    for (int i = 0; i < 7; ++i) bends.push_back({random.between(6, 30) * (i % 2 == 0 ? 1 : -1), -50 + i * 13.0});
    bends.push_back({0, 42});
    // Full strength until t is about 0.58, then a fade.
    const double alpha = std::min(1.0, 2.4 * (1 - t)) * (picture % 2 == 0 ? 1 : 0.7);
    pen.oval(0, 42, 22 + 26 * t, 7).flat(color, alpha * 0.7);
    pen.canvas().stroke(art::polyline(bends), art::rgb(color, alpha * 0.7), 9);
    pen.canvas().stroke(art::polyline(bends), art::rgb(kWhite, alpha), 3.5);
  }

  void tornado() {
    for (int ring = 0; ring < 7; ++ring) {
      // Ring 0 is the narrow foot. Each ring runs a fifth of a cycle ahead of the one below, which
      // bends the funnel, and `t` covers one whole sway.
      const double x = 6 * std::sin((t + ring * 0.2) * 2 * art::kPi), y = 41 - ring * 13.0, radius = 9 + ring * 5.2;
      pen.oval(x, y, radius, 8).flat(color, 0.35);
      // The white ring moves down by one with each picture.
      pen.oval(x, y, radius, 8).line((ring + picture) % 3 == 0 ? kWhite : lighter(color, 0.3), 2.8, 0.9);
    }
  }

  void beam() {
    // Swings between 34 and 44 from picture to picture, which makes the beam flicker even in a row
    // of two.
    const double half = 34 + 10 * (picture % 2);
    pen.oval(0, 0, 50, half).flat(color, 0.5);
    pen.oval(0, 0, 49, half * 0.68).flat(lighter(color, 0.3), 0.9);
    pen.oval(0, 0, 47, half * 0.36).flat(kWhite);
    motes(6, [&](double age, double lot) { pen.oval(-40 + 80 * age, lot * 40, 7, 3).flat(pale); });
  }

  void column() {
    const double width = 0.45 + 0.55 * swell;
    pen.oval(0, 44, 49, 5.5).flat(color, 0.7);
    pen.box(-42 * width, -50, 84 * width, 96, 4).fade(color, 0, color, 0.9);
    pen.box(-20 * width, -50, 40 * width, 96, 4).fade(pale, 0.1, kWhite, 0.95);
    motes(10, [&](double age, double lot) { pen.oval(lot * 42, 42 - 86 * age, 6 * bell(age), 4).flat(pale); });
  }

  void cloud() {
    motes(9, [&](double age, double lot) {
      const Point at = art::polar({}, 10 + 16 * age, lot * 180);
      pen.disc(at.x, at.y, 11 + 12 * bell(age)).flat(lighter(color, age * 0.5), 0.6 * bell(age));
      // Swapping x and y scatters the twinkles without drawing more random numbers: a puff at (20,
      // 5) puts its twinkle at (7.5, 30).
      pen.twinkle(at.y * 1.5, at.x * 1.5, 7 * bell(age), pale);
    });
  }

  void sparkle() {
    motes(7, [&](double age, double lot) {
      // The distance depends on the lot alone, so a sparkle stays where it is and only grows and
      // shrinks.
      const Point at = art::polar({}, 14 + 20 * std::abs(std::sin(lot * 9)), lot * 180);
      pen.twinkle(at.x, at.y, 16 * bell(age), color, 0.9);
      pen.twinkle(at.x, at.y, 9 * bell(age));
    });
  }

  void spikes() {
    // Listed from the outside in, so that the tall middle spike covers its neighbours.
    for (const double x : {-32.0, 33.0, -15.0, 18.0, 0.0}) {
      // Outer spikes start later and stay shorter. At a swell of 0.5 the middle one has 0.85 of
      // its size, and the one at -32 has (0.85 - 0.36) * 0.57, about 0.28.
      const double grown = std::clamp(swell * 1.7 - std::abs(x) / 90, 0.1, 1.0) * (1 - std::abs(x) / 75);
      pen.at({x * 0.85, 46, x * 0.45, grown}, [&] {
        pen.path("M-15 0 L-13 -52 L0 -92 L14 -48 L15 0Z").solid(color, 2);
        pen.path("M0 -88 L12 -48 L12 -2 L3 -2Z").flat(kWhite, 0.35);
      });
    }
  }

  // Reads neither `t` nor `picture`, so all pictures of a row look alike.
  void boulder() {
    pen.path("M-45 46 L-40 -4 L-18 -30 L2 -47 L30 -20 L45 14 L42 46Z").solid(color, 4);
    pen.path("M2 -42 L27 -18 L40 14 L14 4Z").flat(kWhite, 0.3);
    pen.path("M-18 -26 L-10 8 L-22 26 M-10 8 L14 4 L20 40").line(darker(color, 0.5), 2.6);
  }

  void surf() {
    pen.path("M-49 48 C-34 10 -26 -44 14 -42 C40 -40 48 -18 38 -6 C26 -22 6 -10 12 14 Q18 40 48 48Z")
        .fade(lighter(color, 0.3), 0.95, darker(color, 0.25), 0.8);
    pen.path("M-30 38 Q-20 -20 8 -26 M-14 42 Q-12 4 2 -10").line(pale, 1.6, 0.8);
    for (int foam = 0; foam < 9; ++foam) {
      const Point at = art::polar({14, -14}, 27, -150 + foam * 21.0);
      pen.disc(at.x, at.y, 5.5 + foam % 2 * 2).flat(kWhite);
    }
  }

  void rain() {
    motes(18, [&](double age, double lot) {
      const Point drop{lot * 38 - 8 + 16 * age, -36 + 82 * age};
      // The tail trails up and to the left at nearly the slope of the fall, 2.5 to 13 against 16
      // to 82, so the streak lies along its path.
      pen.limb(drop, 2, drop - Point{2.5, 13}, 0.3).flat(lighter(color, 0.45), 0.4 + bell(age));
    });
  }

  void dart() {
    motes(5, [&](double age, double lot) { pen.oval(20 - 58 * age, lot * 20, 11, 24 * (1 - age)).flat(color, 0.7); });
    pen.path("M-46 -7 L20 -7 L14 -42 L49 0 L14 42 L20 7 L-46 7Z").flat(lighter(color, 0.2));
    pen.path("M-40 0 L24 -4 L23 -18 L43 0 L23 18 L24 4Z").flat(kWhite);
  }

  void arrow() {
    // Picture 0 is the plain arrow; later ones have a halo behind it. The sprite's colour reaches
    // only the halo and the feathers.
    if (picture > 0) pen.oval(0, -8, 48, 42).flat(color, 0.6);
    pen.box(-7, -30, 14, 76).solid(kWood, 2);
    pen.path("M0 -48 L32 -26 L-32 -26Z").solid(kSteel, 3);
    pen.path("M0 24 L32 36 L32 48 L0 40 L-32 48 L-32 36Z").solid(color, 2.4);
  }

  void bird() {
    pen.at({.stretch = -1}, [&] {
      for (const double side : {1.0, -1.0}) {
        // The absolute cosine gives two wing beats to a row. The sign flips the one wing shape to
        // the other side, and the spread never drops below 0.55, so a wing does not fold to
        // nothing.
        const double spread = side * (0.55 + 0.45 * std::abs(std::cos(t * 2 * art::kPi)));
        pen.canvas().transformed({.scaleY = spread}, [&] {
          pen.path("M24 0 Q14 -40 -30 -48 L-14 -32 L-32 -30 L-12 -18 L-24 -12 L-8 -4 L-49 -12 L-30 0Z").flat(color);
          pen.path("M20 0 Q10 -26 -12 -34 Q2 -14 -20 0Z").flat(pale);
        });
      }
      pen.path("M49 0 Q26 -16 -10 0 Q26 16 49 0Z").flat(lighter(color, 0.5));
    });
  }

  Pen& pen;
  Rgb color, pale;
  int picture;
  double t;      ///< how far through the row the picture is
  double swell;  ///< rises from 0 to 1 in the middle of the row and falls again
};

/// Outlined like the figures, and dyed where the sprite has a colour of its own.
void drawEmoji(Pen& pen, const Sprite& sprite, int picture) {
  // Works at twice the final size and is scaled down when drawn. Only the width counts: an emoji's
  // frame is square.
  art::Canvas sheet(2 * sprite.width, 2 * sprite.width);
  sheet.emoji(sprite.emoji, sheet.center(), sheet.width() * 0.8);
  // White means no dye. This comes before the outline so that the ink keeps its own colour.
  if (sprite.color != kWhite) sheet.atop([&] { sheet.fill(art::rgb(sprite.color, 0.78)); });
  sheet.outline(art::rgb(kInk), 2.5);
  const double wobble = picture == 0 ? 0 : picture % 2 == 0 ? -9 : 9;
  pen.at({.turn = wobble}, [&] { pen.canvas().draw(sheet, art::boxAround({}, sprite.width, sprite.width)); });
}

}  // namespace

void drawSprite(Pen& pen, const Sprite& sprite, int picture) {
  if (sprite.form == Form::Emoji) return drawEmoji(pen, sprite, picture);
  // Needs a sprite whose height is filled in, as spriteOf returns it; a height of 0 would squash
  // the picture flat. The sprite's `turn` is not applied here.
  pen.canvas().transformed({.scaleX = sprite.width / 100.0, .scaleY = sprite.height / 100.0},
                           [&] { SpritePainter(pen, sprite, picture).paint(sprite.form); });
}

}  // namespace tulvex::figures
