// What the fight draws on and around its units: states, hit effects, the face and soul rows, chests.
#include <cmath>

#include "kit/look.h"
#include "recipes/fight/strokes.h"

namespace tulvex::art {
namespace {

const std::string kFolder = "image/document/battle/";

// The name is both the folder and the beginning of the file names, as in effect/stun/stun. last is
// the index of the final frame, so 0 means a single picture.
void stateClip(Studio& studio, const std::string& name, int last, int width, int height, const Stroke& stroke) {
  paintClip(studio, kFolder + "effect/" + name + "/" + name, 0, last, width, height, stroke);
}

/// The stat's sign on a medal, with a pointer that drifts up or down.
Stroke buffIcon(const std::string& sign, bool plus) {
  // Captures by value, because the stroke is called after buffIcon has returned and its arguments
  // are gone.
  return [=](Canvas& c, double t) {
    const Box disc = c.box().part(0.02, 0.08, 0.84, 0.84);
    c.shape(ellipse(disc), plus ? kRed : kBlue, kCream);
    c.text(sign, disc.inset(4), {.size = 26, .outlineWidth = 0, .weight = 600});
    // Over the clip the pointer's top moves from 0.5 to 0.3 of the height for a plus and from 0.34
    // to 0.54 for a minus. It overlaps the right side of the disc and is drawn last to stay in
    // front.
    pointer(c, c.box().part(0.56, plus ? 0.5 - 0.2 * t : 0.34 + 0.2 * t, 0.44, 0.44), plus ? kYellow : kSky,
            plus ? 270 : 90);
  };
}

// A still, so the time is ignored. The slash comes after the sign and is slightly transparent,
// which leaves the sign legible.
Stroke banIcon(const std::string& sign) {
  return [=](Canvas& c, double) {
    c.shape(ellipse(c.box().inset(4)), kNight, kRed, 6);
    c.text(sign, c.box().inset(12), {.size = 34, .outlineWidth = 0, .weight = 600});
    c.line(c.box().at(0.2, 0.2), c.box().at(0.8, 0.8), kRed.alpha(0.8), 5);
  };
}

void circlingStars(Canvas& c, double t) {
  for (int i = 0; i < 3; ++i) {
    // The stars are 120 degrees apart and turn by 120 over the clip, so each ends where the next
    // one began and the loop shows no jump. Scaling x by 38 and y by 10 flattens the circle into a
    // ring seen from the side.
    const Point on = polar({}, 1, 120 * (i + t));
    starIcon(c, boxAround(c.center() + Point{on.x * 38, on.y * 10}, 28, 28));
  }
}

void iceBlock(Canvas& c, double t) {
  const Box b = c.box();
  // The fill is little more than half opaque, so a unit behind the ice still shows through.
  c.shape(polygon({b.at(0.1, 0.97), b.at(0.03, 0.4), b.at(0.25, 0.48), b.at(0.42, 0.03), b.at(0.66, 0.36),
                   b.at(0.86, 0.2), b.at(0.97, 0.6), b.at(0.88, 0.97)}),
          vertical(kWhite.alpha(0.55), kSky.alpha(0.55)), kWhite.alpha(0.9), 4);
  c.line(b.at(0.42, 0.05), b.at(0.36, 0.95), kWhite.alpha(0.5), 3);
  sparkle(c, b.at(0.7 - 0.4 * t, 0.4 + 0.4 * t), 18);
}

void bubble(Canvas& c, double t) {
  // The fill is clear up to 60 percent of the radius and only tints the rim, which keeps the unit
  // inside visible. The sparkles close their loop as the circling stars do.
  c.shape(ellipse(c.box().inset(3)), radial({{0.6, kYellow.alpha(0)}, {1, kYellow.alpha(0.6)}}), kCream, 2);
  for (int i = 0; i < 3; ++i) sparkle(c, polar(c.center(), c.width() * 0.4, 120 * (i + t)), 9);
}

void states(Studio& studio) {
  const std::pair<std::string, const char*> buffs[] = {{"atk", "攻"}, {"matk", "魔"}, {"def", "防"},      {"mr", "抗"},
                                                       {"eva", "避"}, {"hit", "命"},  {"animSpeed", "速"}};
  for (const auto& [stat, sign] : buffs) {
    stateClip(studio, stat + "plus", 9, 50, 50, buffIcon(sign, true));
    // The minus clips of def and mr end at frame 8, all other clips of this loop at 9. Keep the
    // exception when adding a stat.
    stateClip(studio, stat + "minus", stat == "def" || stat == "mr" ? 8 : 9, 50, 50, buffIcon(sign, false));
  }
  stateClip(studio, "atkCriticalplus", 11, 50, 50, buffIcon("会", true));
  stateClip(studio, "skillIntercept", 0, 60, 60, banIcon("技"));
  stateClip(studio, "magicIntercept", 0, 60, 60, banIcon("魔"));
  stateClip(studio, "confusion", 3, 80, 80, [](Canvas& c, double t) {
    // The transform moves the origin to the centre, so the emoji is placed at {} and spins about
    // its own middle. A full turn brings the last frame round to the first.
    c.transformed({.at = c.center(), .degrees = 360 * t}, [&] { c.emoji("🌀", {}, 64); });
  });
  stateClip(studio, "stun", 7, 110, 52, circlingStars);
  stateClip(studio, "freeze", 6, 160, 220, iceBlock);
  stateClip(studio, "fire", 9, 60, 60, flames(kOrange));
  stateClip(studio, "aroundFire", 8, 70, 100, ward(kOrange));
  stateClip(studio, "magicAbsorption", 14, 70, 100, ward(kSky));
  stateClip(studio, "magicDisabled", 14, 70, 100, ward(kPurple));
  stateClip(studio, "shield", 8, 70, 100, ward(kGold));
  stateClip(studio, "invincible", 8, 110, 110, bubble);
}

void hitEffects(Studio& studio) {
  stateClip(studio, "hit", 4, 52, 52, burst(kYellow));
  // These two call paintClip directly, because their folders lie beside effect/ and not in it.
  paintClip(studio, kFolder + "heal/regain", 0, 14, 56, 60, risingSparks(kLeaf));
  paintClip(studio, kFolder + "skill/skill", 0, 14, 90, 120, risingSparks(kSky));
  studio.picture(kFolder + "miss.png", 110, 40, [](Canvas& c) { wordArt(c, c.box(), "MISS", kSilver); });
  studio.picture(kFolder + "dodge.png", 110, 44, [](Canvas& c) { wordArt(c, c.box(), "回避", kSky); });
  studio.picture("data/particle/texture.png", 24, 24, [](Canvas& c) { c.glow(c.center(), 12, kWhite); });
  studio.picture(kFolder + "enemy_mark.png", 110, 110, [](Canvas& c) {
    c.stroke(circle(c.center(), 40), kRed, 5);
    // Four arcs of 55 degrees start every 90, which leaves gaps of 35 between them.
    for (int i = 0; i < 4; ++i) c.stroke(Path().arc(c.center(), 50, 90 * i, 90 * i + 55), kRed.lighter(0.2), 7);
  });
  studio.picture("image/ui/result/TimesUP.png", 480, 110, [](Canvas& c) { wordArt(c, c.box(), "TIME UP", kRed); });
}

void faceRow(Studio& studio) {
  studio.picture(kFolder + "character_frame.png", 120, 120, [](Canvas& c) { panel(c, c.box()); });
  // The two bars below are 112 wide against 120 here, leaving 4 on each side when centred in the
  // frame. Resize the three together.
  studio.picture(kFolder + "gauge_frame.png", 120, 18,
                 [](Canvas& c) { c.shape(roundRect(c.box().inset(1), 7), kNight, kBronze); });
  studio.picture(kFolder + "gauge_hp.png", 112, 11, [](Canvas& c) { gaugeBar(c, c.box(), kLeaf); });
  studio.picture(kFolder + "gauge_skill.png", 112, 11, [](Canvas& c) { gaugeBar(c, c.box(), kYellow); });
  studio.picture(kFolder + "skill_max.png", 128, 128, [](Canvas& c) {
    // The inset of 12 leaves room for the glow and for the sparkles on the corners.
    c.stroke(roundRect(c.box().inset(12), 10), kYellow, 5);
    c.halo(kOrange, 5);
    sparkle(c, c.box().at(0.13, 0.13), 15);
    sparkle(c, c.box().at(0.87, 0.87), 15);
  });
}

/// The pieces of a soul slot lie over each other. The soul sits left of their centre.
void soulRow(Studio& studio) {
  // All pieces have the same canvas, so they can be laid over each other without offsets. That is
  // why even a small gem takes the full 160 by 144.
  const auto piece = [&](const std::string& name, const std::function<void(Canvas&)>& paint) {
    studio.picture(kFolder + "doraso/ui/" + name + ".png", 160, 144, paint);
  };
  // The common centre of the circles and gems; move it and they all move, but the tail has fixed
  // coordinates and would stay behind.
  constexpr Point kSeat{52, 74};
  piece("frame", [&](Canvas& c) { c.shape(circle(kSeat, 68), kSlate, kInk, 3); });
  piece("base", [&](Canvas& c) { c.fill(circle(kSeat, 50), radial(kTeal, kNight)); });
  piece("dorasoframe", [&](Canvas& c) { c.stroke(circle(kSeat, 50), metal(), 5); });
  piece("dorasoframe2", [&](Canvas& c) { c.stroke(circle(kSeat, 67), metal(kBronze), 4); });
  piece("tail", [&](Canvas& c) {
    c.shape(Path().move({104, 122}).quad({140, 126}, {156, 96}).quad({156, 146}, {84, 140}).close(), metal());
  });
  for (int level = 1; level <= 5; ++level) {
    // One picture per level, each with a single gem. The angles are 44, 22, 0, -22 and -44
    // degrees, a fan on the right of the seat, with level 3 at (111, 74). The radius of 59 is
    // midway between the rings at 50 and 68.
    piece("frame" + std::to_string(level),
          [&](Canvas& c) { gem(c, boxAround(polar(kSeat, 59, 66 - 22 * level), 19, 19), kRed); });
  }
  // orb returns a stroke; calling it at time 0 takes its first moment as a still.
  studio.picture(kFolder + "dragonsoul/d_start2.png", 200, 200, [](Canvas& c) { orb(kSky)(c, 0); });
}

const Recipe kField([](Studio& studio) {
  states(studio);
  hitEffects(studio);
  faceRow(studio);
  soulRow(studio);
  studio.picture(kFolder + "chest70.png", 70, 64, [](Canvas& c) { chest(c, c.box()); });
  studio.picture(kFolder + "ring.png", 120, 120, [](Canvas& c) { c.stroke(circle(c.center(), 52), kYellow, 8); });
});

}  // namespace
}  // namespace tulvex::art
