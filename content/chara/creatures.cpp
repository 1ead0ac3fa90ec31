/*
 * Builds the puppets of the creatures, each a list of pieces with a parent to hang on, a joint, a
 * turn worked out from the pose and a drawing. Pieces are listed from back to front, so far limbs
 * come before the body and near ones after it, even where the body is their parent. Joints are
 * measured from the figure's feet, with negative y upward. The drawings run after their builder
 * has returned, so they hold copies of the look, and those of the face pieces read the picture
 * number as a Mood.
 */
#include <algorithm>
#include <string>

#include "chara/head.h"
#include "chara/puppet.h"

namespace tulvex::figures {
namespace {

using Turn = std::function<double(const Pose&)>;
using Drawing = std::function<void(Pen&, int)>;

// Makes a turn that follows one number of the pose. With a share of -16 and an offset of 48, a
// flap of 1 gives 32 and a flap of -1 gives 64.
Turn times(double Pose::*field, double share, double offset = 0) {
  return [=](const Pose& pose) { return offset + pose.*field * share; };
}

// Follows the upper or the lower half of a limb; a share below 1 makes a heavy limb move less than
// the pose asks.
Turn times(Limb Pose::*limb, double Limb::*half, double share) {
  return [=](const Pose& pose) { return pose.*limb.*half * share; };
}

// Only the pointer to the outline is kept, so it must be a string literal or live as long as the
// drawing.
Drawing shape(const char* outline, Rgb color) {
  return [=](Pen& pen, int) { pen.path(outline).solid(color, 2.4); };
}

// Moves the origin to the spot, so that one drawing can serve on both sides, as the legs and
// wheels do.
Drawing placed(Spot spot, Drawing drawing) {
  return [=](Pen& pen, int picture) { pen.at(spot, [&] { drawing(pen, picture); }); };
}

Drawing faceOf(const Look& look, Spot spot) {
  return placed(spot, [look](Pen& pen, int picture) { drawCreatureFace(pen, look.eyes, static_cast<Mood>(picture)); });
}

// Adds an arm and the hand that hangs on it, 34 units below the shoulder. Both are drawn about
// their joints, so x shifts the whole limb. The pieces go to the end of the list, which means that
// the far arm must be added before the torso and the near one after it.
void addGolemArm(Puppet& puppet, const Look& look, const std::string& side, double x, Limb Pose::*limb) {
  const auto shoulder = [look](Pen& pen, int) {
    // The shaft goes under the shoulder block and reaches down to 38, past the hand's joint at 34,
    // so that no gap opens when the hand turns.
    pen.box(-11, 4, 22, 34, 6).solid(darker(look.skin, 0.2));
    pen.path("M-22 8 L-20 -14 L-2 -24 L19 -15 L23 8 L2 18Z").solid(look.skin, 2.4);
    pen.path("M-20 -14 L-2 -24 L19 -15 L12 -7 L2 -12 L-8 -5Z").solid(look.trim, 1.6);
  };
  const auto fist = [look](Pen& pen, int) {
    pen.path("M-15 -4 L14 -5 L24 24 L18 46 L-16 47 L-24 24Z").solid(look.skin, 2.4);
    pen.path("M-8 34 L-7 46 M6 34 L6 45 M-22 22 L22 22").line(darker(look.skin, 0.55), 1.8);
    pen.gem(0, 10, 4.5, look.eyes);
  };
  puppet.pieces.push_back(
      {side + "arm", "torso", {x, -116}, times(limb, &Limb::upper, 0.85), placed({x, -116}, shoulder)});
  puppet.pieces.push_back(
      {side + "hand", side + "arm", {x, -82}, times(limb, &Limb::lower, 0.7), placed({x, -82}, fist)});
}

// Paints cloth, a border of trim inside the outline, the ink line over the edges of both and the
// eye spot on top. The far wings pass a dim above 0 to stand apart from the near ones.
Drawing mothWing(const Look& look, const char* outline, Point spot, double dim) {
  return [=](Pen& pen, int) {
    pen.path(outline).solid(darker(look.cloth, dim));
    pen.path(outline).within([&] { pen.path(outline).line(look.trim, 9, 0.8); });
    pen.path(outline).line(kInk, 2.2);
    pen.disc(spot.x, spot.y, 10).flat(kIvory);
    pen.gem(spot.x, spot.y, 6, look.eyes);
  };
}

Drawing dragonWing(const char* membrane, const char* bone, const Look& look) {
  return [=](Pen& pen, int) {
    pen.path(membrane).solid(look.cloth, 2.4);
    pen.path(bone).rod(look.skin, 6);
  };
}

void drawDragonFace(Pen& pen, const Look& look, Mood mood) {
  // Only these two moods show an open eye. In the others the brow line alone is left, which reads
  // as a closed one.
  if (mood == Mood::Calm || mood == Mood::Fierce) {
    pen.path("M62 -212 L88 -202 Q72 -190 62 -212Z").solid(look.eyes, 1.8);
    pen.oval(76, -202, 2, 4.5).flat(kInk);
  }
  pen.path(mood == Mood::Fierce ? "M56 -218 L92 -200" : "M57 -213 L91 -202").line(kInk, 3.6);
}

}  // namespace

Puppet golem(const Look& look) {
  Puppet puppet{.face = {10, -140}, .faceRadius = 52, .height = 180};
  // Drawn upward from the sole at y 0 and therefore placed by x alone, although it turns about its
  // joint at y -48.
  const auto leg = shape("M-14 -52 L14 -52 L15 -20 L25 -12 L25 0 L-19 0 L-19 -22Z", darker(look.skin, 0.12));
  const auto torso = [look](Pen& pen, int) {
    pen.path("M-44 -128 L-14 -144 L30 -142 L50 -122 L42 -76 L24 -54 L-24 -54 L-40 -80Z").solid(look.skin, 2.6);
    pen.path("M-20 -72 L-8 -82 L-12 -94 M38 -112 L28 -104 L32 -92").line(darker(look.skin, 0.55), 1.8);
    pen.glow(10, -98, 24, look.eyes);
    pen.gem(10, -98, 10, look.eyes);
  };
  const auto head = [look](Pen& pen, int) {
    pen.path("M-16 -128 L-18 -158 L0 -174 L28 -172 L40 -154 L37 -126 L12 -119Z").solid(lighter(look.skin, 0.15), 2.4);
    pen.path("M-18 -158 L0 -174 L28 -172 L40 -154 L26 -160 L14 -155 L2 -162Z").solid(look.trim, 1.6);
    // This dark slot belongs to the head. The glowing eyes are a piece of their own in front of
    // it, so a change of mood leaves the head's picture as it is.
    pen.box(-6, -150, 41, 15, 5).flat(kInk);
    if (look.headgear != Headgear::NoHat) pen.at({10, -138, 0, 0.75}, [&] { drawHeadgear(pen, look); });
  };
  const auto eyes = [look](Pen& pen, int picture) {
    const auto mood = static_cast<Mood>(picture);
    // Half the height of the eyes: wide when fierce, and narrowed to slits in moods other than
    // calm.
    const double open = mood == Mood::Fierce ? 5.5 : mood == Mood::Calm ? 4 : 1.2;
    pen.oval(5, -142, 4.5, open).oval(26, -142, 4, open).flat(lighter(look.eyes));
  };
  addGolemArm(puppet, look, "L", 44, &Pose::farArm);
  // The far arm is already in the list, and the near one follows after the head and eyes. The hip
  // turns by 0.2 of the lean on top of the 0.8 that the torso carries it through, so it follows
  // the whole lean.
  puppet.pieces.insert(puppet.pieces.end(),
                       {{"Lleg", "torso", {19, -48}, times(&Pose::farLeg, &Limb::upper, 0.6), placed({.x = 19}, leg)},
                        {"Rleg", "torso", {-19, -48}, times(&Pose::leg, &Limb::upper, 0.6), placed({.x = -19}, leg)},
                        {"torso", "", {0, -52}, times(&Pose::lean, 0.8), torso},
                        {"hip",
                         "torso",
                         {0, -52},
                         times(&Pose::lean, 0.2),
                         shape("M-30 -62 L30 -62 L26 -44 L2 -34 L-27 -44Z", look.cloth)},
                        {"head", "torso", {10, -126}, times(&Pose::nod, 0.8), head},
                        {"face", "head", {10, -142}, {}, eyes, true}});
  addGolemArm(puppet, look, "R", -42, &Pose::arm);
  return puppet;
}

// Near and far wings share their outlines, root and eye spots; the shade and the turn alone set
// them apart.
Puppet moth(const Look& look) {
  constexpr auto kUpper = "M-4 -56 C-6 -110 -44 -134 -72 -122 C-84 -88 -56 -58 -4 -56Z";
  constexpr auto kLower = "M-4 -54 C-40 -70 -74 -56 -68 -30 C-50 -14 -20 -26 -4 -54Z";
  constexpr Point kRoot{-4, -56};
  const auto body = [look](Pen& pen, int) {
    pen.path("M8 -40 L16 -26 L24 -28 M18 -44 L28 -34 L35 -37").rod(kLeather, 1.8);
    pen.star(4, -54, 25, 11, 0.8).solid(kIvory);
  };
  const auto abdomen = placed({-14, -26, 32}, [look](Pen& pen, int) {
    pen.oval(0, 0, 14, 22).solid(look.skin);
    pen.path("M-12 -4 Q0 2 12 -4 M-10 7 Q0 13 10 7").line(look.trim, 3.6);
  });
  const auto face = [look](Pen& pen, int picture) {
    // The head is part of the face piece, so each mood's picture paints it anew.
    pen.oval(20, -74, 26, 23).solid(look.skin);
    faceOf(look, {18, -81, 0, 0.68})(pen, picture);
  };
  const auto feeler = shape("M0 0 Q-8 -26 14 -38 Q16 -16 0 0Z", look.trim);
  // The wings turn against each other. At flap 1 the upper pair stands at 22 and 32, almost
  // together; at -1 it stands at -22 and 64, spread wide. The feelers are one shape, turned 20 to
  // either side, and nod with the face that they hang on.
  return {
      .pieces = {{"Lwing", "body", kRoot, times(&Pose::flap, -16, 48), mothWing(look, kUpper, {-48, -98}, 0.25)},
                 {"LBelowwing", "body", kRoot, times(&Pose::flap, -10, 36), mothWing(look, kLower, {-46, -42}, 0.25)},
                 {"wing", "body", kRoot, times(&Pose::flap, 22), mothWing(look, kUpper, {-48, -98}, 0)},
                 {"Belowwing", "body", kRoot, times(&Pose::flap, 14), mothWing(look, kLower, {-46, -42}, 0)},
                 {"body", "", {2, -52}, times(&Pose::lean, 1), body},
                 {"bag", "body", {-4, -42}, times(&Pose::sway, 1), abdomen},
                 {"face", "body", {14, -62}, times(&Pose::nod, 1), face, true},
                 {"Ltouch", "face", {28, -94}, times(&Pose::sway, -1, 20), placed({28, -94}, feeler)},
                 {"Rtouch", "face", {12, -94}, times(&Pose::sway, -1, -20), placed({12, -94}, feeler)}},
      .face = {8, -78},
      .height = 140,
      .hover = 50};
}

// All five pieces hang on the base, so the cannon can tilt without taking the wagon, the flag or
// the wheels along.
Puppet tank(const Look& look) {
  const auto wheel = [look](Pen& pen, int) {
    pen.disc(0, 0, 23).solid(0x4a4a5c);
    pen.disc(0, 0, 16).solid(kWood, 1.6);
    pen.star(0, 0, 16, 6, 0.2).flat(darker(kWood, 0.5));
    pen.gem(0, 0, 5.5, look.trim);
  };
  const auto cannon = placed({0, -76}, [look](Pen& pen, int picture) {
    pen.path("M-34 -8 Q-46 -14 -42 -26").rod(kIvory, 1.6);
    // The picture number chooses the spark on the fuse: small for 0, large for another. The face
    // on the barrel therefore has a fixed mood.
    pen.star(-42, -29, picture == 0 ? 6 : 10, 6).flat(0xffa030);
    pen.path("M58 -15 L-14 -22 C-44 -22 -44 22 -14 22 L58 15Z").solid(look.skin, 2.4);
    pen.box(52, -20, 13, 40, 5).box(22, -20, 7, 40, 3).solid(look.trim);
    pen.at({-12, -10, 0, 0.6}, [&] { drawCreatureFace(pen, look.eyes, Mood::Fierce); });
  });
  const auto wagon = [look](Pen& pen, int) {
    pen.path("M-54 -66 L38 -62 L58 -38 L52 -22 L-54 -22Z").solid(look.cloth, 2.4);
    pen.path("M-52 -58 L40 -55").rod(look.trim, 3);
  };
  const auto flag = [look](Pen& pen, int) {
    pen.path("M-52 -134 Q-68 -138 -88 -124 Q-70 -120 -52 -108Z").solid(look.eyes);
    pen.path("M-50 -62 L-52 -138").rod(kWood, 2.6);
  };
  // A wheel of radius 23 turns by 180 / (pi * 23), about 2.5 degrees, for each unit travelled, so
  // it rolls without slipping. Walking leaves x alone, and there the swing of the leg turns the
  // wheels to and fro.
  const auto rolling = [](const Pose& pose) { return pose.x * 2.5 + pose.leg.upper; };
  // The offset of -14 is the barrel's tilt at rest; a lean of 20 brings it to 2. The wagon is
  // listed after the cannon and the wheels after the wagon, so each covers the lower edge of what
  // it carries.
  return {.pieces = {{"flag", "", {-50, -62}, times(&Pose::sway, -0.5), flag},
                     {"cannon", "", {0, -72}, times(&Pose::lean, 0.8, -14), cannon},
                     {"wagon", "", {0, -30}, {}, wagon},
                     {"Ltyre", "", {32, -23}, rolling, placed({32, -23}, wheel)},
                     {"Rtyre", "", {-30, -23}, rolling, placed({-30, -23}, wheel)}},
          .face = {8, -72},
          .faceRadius = 66,
          .height = 140};
}

Puppet slime(const Look& look) {
  const auto body = [look](Pen& pen, int) {
    // The base is wide and flat on the ground, so the body takes only 0.3 of the lean: 20 becomes
    // 6. A larger share would push a corner visibly below the ground.
    pen.path("M-52 -16 C-58 -66 -26 -88 2 -88 C34 -88 58 -62 54 -16 Q62 0 40 0 L-40 0 Q-62 0 -52 -16Z")
        .solid(look.skin, 2.4);
    pen.at({24, -70, 32}, [&] { pen.oval(0, 0, 13, 6).flat(kWhite, 0.75); });
    pen.disc(-30, -22, 6).disc(-38, -38, 3.5).disc(-18, -12, 3).flat(kWhite, 0.35);
  };
  // The outline starts and ends at the leaf's joint, {0, -86}, so it bends there without coming
  // loose from the body. Moving one means moving the other.
  const auto sprout = shape("M0 -86 Q-4 -112 -28 -108 Q-22 -90 0 -86 Q10 -110 28 -102 Q20 -88 0 -86Z", look.trim);
  return {.pieces = {{"body", "", {0, -6}, times(&Pose::lean, 0.3), body},
                     {"face", "body", {8, -44}, times(&Pose::nod, 0.6), faceOf(look, {2, -54}), true},
                     {"leaf", "body", {0, -86}, times(&Pose::sway, -1.2), sprout}},
          .face = {2, -52},
          .faceRadius = 62,
          .height = 115};
}

Puppet ghost(const Look& look) {
  const auto arm = shape("M-7 0 Q0 -8 7 0 Q10 20 0 28 Q-10 20 -7 0Z", look.skin);
  // The light is centred at 40, just below the hand's end at 28. The arm is painted last, over the
  // glow.
  const auto lantern = [look, arm](Pen& pen, int picture) {
    pen.glow(0, 40, 26, look.magic, 0.9);
    pen.gem(0, 40, 9, look.magic);
    arm(pen, picture);
  };
  const auto body = [look](Pen& pen, int) {
    pen.path("M-40 -80 C-42 -138 46 -138 44 -80 C44 -36 22 -8 -14 -8 Q-44 -6 -62 -28 Q-36 -28 -40 -80Z")
        .solid(look.skin, 2.4);
    // The headgear is part of the body piece, so it follows the lean but not the nod of the face.
    pen.at({0, -88, 0, 0.85}, [&] { drawHeadgear(pen, look); });
  };
  // The arm with the lantern is listed before the body and so shows behind it. Both arms are drawn
  // hanging straight down and painted with a turn of -30, to which the pose's angle is added.
  return {
      .pieces = {{"Larm", "body", {36, -62}, times(&Pose::farArm, &Limb::upper, 1), placed({36, -62, -30}, lantern)},
                 {"body", "", {0, -60}, times(&Pose::lean, 1), body},
                 {"face", "body", {6, -84}, times(&Pose::nod, 0.6), faceOf(look, {0, -96}), true},
                 {"Rarm", "body", {-16, -58}, times(&Pose::arm, &Limb::upper, 1), placed({-16, -58, -30}, arm)}},
      .face = {2, -90},
      .height = 150,
      .hover = 26};
}

// Torso, neck, head and jaw form a chain, so each turn carries everything further along. The neck
// adds 1.1 of the lean to the torso's 0.5, and a lean of 20 turns it by 32 in all.
Puppet dragon(const Look& look) {
  const auto leg = [look](Pen& pen, int) {
    pen.path("M-24 -72 C-6 -96 32 -78 22 -44 L12 -20 L34 -12 L34 -2 L-12 -2 L-12 -30 Q-34 -46 -24 -72Z")
        .solid(look.skin, 2.6);
    pen.path("M28 -13 L46 -1 L28 -1Z M14 -12 L30 0 L13 0Z").solid(kIvory, 1.6);
  };
  const auto tail = [look](Pen& pen, int) {
    pen.path("M-150 -96 L-176 -142 L-132 -122 L-142 -112Z").solid(look.trim);
    pen.path("M-30 -108 Q-100 -30 -140 -116 L-150 -104 C-146 -20 -70 -24 -20 -52Z").solid(look.skin, 2.6);
  };
  const auto torso = [look](Pen& pen, int) {
    // Used twice, to fill the body and to bound the belly, whose oval reaches x 74 and would
    // otherwise stick out in front.
    constexpr auto kBody = "M-52 -84 C-52 -140 0 -164 34 -146 C70 -120 56 -50 8 -42 Q-46 -38 -52 -84Z";
    pen.path(kBody).solid(look.skin, 2.6);
    pen.path(kBody).within([&] {
      pen.oval(44, -90, 30, 58).solid(look.trim, 1.6);
      pen.path("M18 -118 L60 -112 M14 -98 L60 -92 M15 -78 L54 -72 M19 -60 L44 -56").line(darker(look.trim), 1.8);
    });
    pen.path("M16 -120 L40 -100 L62 -108").rod(look.skin, 12);
    pen.path("M62 -116 L80 -108 L66 -106 L76 -96 L60 -101Z").solid(kIvory, 1.5);
  };
  const auto neck = [look](Pen& pen, int) {
    // The spikes go first, so that the neck covers their roots.
    pen.path("M4 -146 L-10 -168 L12 -168 L6 -192 L26 -184 L28 -208 L44 -192Z").solid(look.trim, 1.8);
    // Runs from the neck's own joint to just beside the head's at {52, -190}; if a joint moves,
    // its end must move too.
    pen.limb({22, -138}, 22, {52, -188}, 18).solid(look.skin, 2.6);
  };
  const auto head = [look](Pen& pen, int) {
    pen.path("M62 -222 Q52 -250 26 -262 Q44 -238 44 -218Z M46 -212 Q24 -234 -2 -234 Q20 -220 34 -196Z").solid(kIvory);
    pen.path("M92 -184 L97 -172 L102 -184Z M110 -184 L116 -170 L121 -185Z").solid(kWhite, 1.4);
    pen.path(
           "M32 -196 C34 -236 78 -232 94 -212 L116 -208 L124 -218 L128 -204 Q136 -186 122 -183 L62 -178 Q34 -172 32 "
           "-196Z")
        .solid(look.skin, 2.6);
    pen.oval(120, -198, 3, 2).flat(kInk);
  };
  const auto jaw = shape("M54 -181 L116 -180 Q118 -166 100 -164 Q60 -158 54 -181Z", look.trim);
  // Moods other than calm open the jaw by 24 beyond the nod. In a roar, the wind-up's nod of -22
  // leaves it almost shut at 2, and the strike's 16 throws it open to 40.
  const auto gape = [](const Pose& pose) { return pose.nod + (pose.mood == Mood::Calm ? 0 : 24); };
  const auto face = [look](Pen& pen, int picture) { drawDragonFace(pen, look, static_cast<Mood>(picture)); };
  const auto farWing =
      dragonWing("M10 -140 L-4 -226 L-40 -290 Q-52 -250 -78 -236 Q-52 -210 -58 -180 Q-24 -176 -14 -136Z",
                 "M10 -140 L-4 -226 L-40 -290", look);
  // The near wing is one fan cut in four. RwingA alone flaps; each of the others hangs on the one
  // before and has no turn of its own, so the fan moves as one. Neighbouring membranes share
  // corners, such as {-84, -128} between the first two, and a shared corner must be moved in both.
  // The far wing beats against the near one: 26 and -14 at flap 1, 2 and 14 at -1. The far leg
  // hangs on the base and stays put when the torso leans, while the near leg goes along.
  return {.pieces = {{"Lwing", "", {6, -140}, times(&Pose::flap, 12, 14), farWing},
                     {"Lleg", "", {26, -66}, times(&Pose::farLeg, &Limb::upper, 0.4), placed({.x = 26}, leg)},
                     {"tail", "torso", {-36, -76}, times(&Pose::sway, -0.7), tail},
                     {"torso", "", {0, -76}, times(&Pose::lean, 0.5), torso},
                     {"Rleg", "torso", {-18, -66}, times(&Pose::leg, &Limb::upper, 0.4), placed({.x = -18}, leg)},
                     {"neck", "torso", {22, -138}, times(&Pose::lean, 1.1), neck},
                     {"head", "neck", {52, -190}, times(&Pose::nod, 1), head},
                     {"jaw", "head", {58, -180}, gape, jaw},
                     {"face", "jaw", {58, -180}, times(&Pose::nod, 1), face, true},
                     {"RwingA",
                      "torso",
                      {-16, -130},
                      times(&Pose::flap, -14),
                      dragonWing("M-16 -130 L-52 -206 L-84 -128 Q-52 -138 -34 -112Z", "M-16 -130 L-52 -206", look)},
                     {"RwingB",
                      "RwingA",
                      {-52, -206},
                      {},
                      dragonWing("M-52 -206 L-136 -150 Q-102 -156 -84 -128Z", "M-52 -206 L-84 -128", look)},
                     {"RwingC",
                      "RwingB",
                      {-52, -206},
                      {},
                      dragonWing("M-52 -206 L-166 -200 Q-134 -184 -136 -150Z", "M-52 -206 L-136 -150", look)},
                     {"RwingD",
                      "RwingC",
                      {-52, -206},
                      {},
                      dragonWing("M-52 -206 Q-96 -256 -156 -256 Q-144 -226 -166 -200Z",
                                 "M-166 -200 L-52 -206 Q-96 -256 -156 -256", look)}},
          .face = {76, -204},
          .faceRadius = 66,
          .height = 290};
}

}  // namespace tulvex::figures
