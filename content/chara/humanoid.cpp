/*
 * Turns a Look into a Puppet: a list of jointed pieces, each with a label, its parent's label, a
 * joint, a turn worked out from the Pose and a closure that paints it. humanoid() has a Builder
 * append the pieces from back to front, so the order of the add calls is the paint order, then
 * puts a companion's pieces at the front of the list, behind the figure. The drawings read the
 * Look, the turns read the Pose. floater() lists its own pieces and shares just the head and
 * weapon drawings. Coordinates are those of the whole figure, y growing downwards and the soles at
 * 0.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "chara/head.h"
#include "chara/puppet.h"
#include "chara/weapons.h"

namespace tulvex::figures {
namespace {

// Joints and paths share these whole-figure coordinates, so a joint is not relative to its parent.
// The paths hold literal numbers drawn to fit, and moving a point here does not move them.
constexpr Point kHip{0, -50};
constexpr Point kNeck{1, -98};
constexpr Point kHeadCentre{2, -134};
constexpr double kShoulderY = -88;
constexpr double kElbowY = -71;
constexpr double kHandY = -53;
/// From the elbow to the wrist.
constexpr double kForearm = 12;
constexpr double kKneeY = -28;
constexpr auto kTrunk = "M-14 -98 Q0 -102 15 -98 Q22 -86 18 -70 L19 -47 Q0 -41 -19 -47 L-17 -70 Q-21 -86 -14 -98Z";

/// The order in which pieces give up their own joints.
enum Fold { Belt = 1, Collar, SideLock, Fringe, Hat, Shield, Face, FarForearm, Feet, Skirt, Cape, BackHair };

/// Turned clockwise on screen by the degrees.
Point turned(Point point, double degrees) {
  // As y grows downwards, the usual rotation formula turns clockwise. A forearm hanging at {0, 12}
  // and turned by 90 ends at {-12, 0}, pointing left.
  const double angle = degrees * kDegree;
  return {point.x * std::cos(angle) - point.y * std::sin(angle), point.x * std::sin(angle) + point.y * std::cos(angle)};
}

// Relies on the order of Outfit: Tunic up to Armour count as sleeved, while Bare, Dancer and Bones
// do not. A new outfit has to be placed in the enum with this in mind.
bool wearsSleeves(const Look& look) { return look.outfit < Outfit::Bare; }
bool isBony(const Look& look) { return look.outfit == Outfit::Bones; }
// Also a range in the order of Outfit, here Robe, Dress and Apron.
bool wearsSkirt(const Look& look) { return look.outfit >= Outfit::Robe && look.outfit <= Outfit::Apron; }
Rgb plateOf(const Look& look) { return mix(look.cloth, kSteel, 0.25); }

void drawTorso(Pen& pen, const Look& look, int picture) {
  // Bones get a spine and ribs in place of the trunk and return early, so their further pictures
  // show no twinkle.
  if (isBony(look)) {
    pen.path("M0 -100 L0 -50").rod(look.skin, 5);
    return pen.path("M-14 -90 Q0 -84 15 -90 M-14 -80 Q0 -73 15 -80 M-11 -69 Q0 -63 12 -69").rod(look.skin, 4);
  }
  pen.path(kTrunk).solid(wearsSleeves(look) ? look.cloth : look.skin);
  switch (look.outfit) {
    case Outfit::Tunic: pen.path("M-12 -94 L16 -62").rod(kLeather, 4); break;
    case Outfit::Coat:
      pen.path("M-3 -98 L13 -98 L11 -48 L0 -47Z").solid(kIvory, 1.4);
      pen.path("M-4 -97 L-1 -48 M14 -97 L12 -48").line(look.trim, 2.6);
      break;
    case Outfit::Robe: pen.path("M-9 -97 L6 -76 L15 -96 M6 -76 L6 -50").rod(look.trim, 3); break;
    case Outfit::Dress: pen.path("M0 -76 L10 -72 L0 -68 L10 -64").line(look.trim, 1.8); break;
    case Outfit::Apron: pen.path("M-6 -86 L15 -86 L17 -50 L-9 -50Z").solid(kWhite, 1.5); break;
    case Outfit::Armour:
      pen.path("M-15 -94 L17 -94 Q26 -78 16 -67 L4 -63 L-14 -67 Q-21 -80 -15 -94Z").solid(plateOf(look));
      pen.path("M-12 -71 L4 -67 L15 -71").line(look.trim, 2.2);
      pen.gem(5, -80, 4.5, look.magic);
      break;
    case Outfit::Bare:
      pen.path("M-8 -78 Q0 -73 5 -79 Q10 -73 16 -78 M5 -72 L5 -62").line(darker(look.skin, 0.4), 1.5);
      break;
    // Dancer is the one outfit that gets here, since Bones has already returned.
    default:
      pen.path("M-18 -88 Q4 -92 20 -88 L19 -73 Q4 -70 -17 -73Z").solid(look.cloth, 1.8);
      pen.path("M-16 -73 Q4 -70 18 -73").line(look.trim, 2.2);
      break;
  }
  if (picture > 0) pen.twinkle(8, -78, 11);
}

/// Its further pictures flutter the hem.
void drawSkirt(Pen& pen, const Look& look, int picture) {
  // Fills the shape, then strokes the hem clipped to that same shape. The hem paths run past the
  // sides on purpose, and the clip cuts their round ends off at the edge.
  const auto hemmed = [&](const char* shape, const char* hem, Rgb color) {
    pen.path(shape).solid(color);
    pen.path(shape).within([&] { pen.path(hem).rod(look.trim, 4); });
  };
  // Widens the cloth sideways about x = 0 and leaves its height alone: picture 2 is drawn at 1.10
  // times the width.
  pen.at({.stretch = 1 + 0.05 * picture}, [&] {
    // The robe has to be tested before wearsSkirt(), which is true for it as well and would give
    // it the short frilled skirt.
    if (look.outfit == Outfit::Robe) {
      hemmed("M-18 -58 L18 -58 Q27 -36 31 -14 Q0 -4 -32 -14 Q-27 -36 -18 -58Z", "M-34 -20 Q0 -9 34 -20 M7 -58 L9 -16",
             look.cloth);
    } else if (wearsSkirt(look)) {
      // The frills go first so that the skirt covers their upper parts. They rise towards the
      // sides along with the hem: frill 0 sits at y -24, frill 3 at x 28.2 and y -29.4.
      for (int frill = -3; frill <= 3; ++frill) pen.disc(frill * 9.4, -24 - frill * frill * 0.6, 6).solid(kWhite, 1.4);
      hemmed("M-17 -59 L18 -59 Q32 -48 35 -31 Q0 -19 -35 -31 Q-31 -48 -17 -59Z", "M-36 -35 Q0 -23 36 -35", look.cloth);
      if (look.outfit == Outfit::Apron) pen.path("M-8 -58 L16 -58 Q28 -32 8 -30 Q-16 -30 -8 -58Z").solid(kWhite, 1.5);
    } else if (look.outfit == Outfit::Coat) {
      hemmed("M-18 -58 L0 -58 L-5 -24 L-33 -20 Q-26 -40 -18 -58Z M12 -58 L18 -58 L27 -25 L16 -26Z",
             "M-34 -24 L-4 -28 L30 -29", look.cloth);
    } else if (look.outfit == Outfit::Armour) {
      // The cloth hanging in front takes the cape's colour if there is one, because a cape of 0
      // means none and not black.
      hemmed("M-5 -56 L13 -56 L13 -30 L4 -24 L-5 -30Z", "M-6 -33 L4 -27 L14 -33",
             look.cape != 0 ? look.cape : look.lower);
      pen.path("M-18 -58 L-3 -56 L-7 -37 L-26 -41Z M12 -56 L18 -58 L26 -42 L15 -38Z").solid(plateOf(look));
    } else if (look.outfit == Outfit::Dancer) {
      hemmed("M-18 -56 L18 -56 L24 -40 Q0 -44 -10 -16 L-34 -14 Q-28 -38 -18 -56Z", "M26 -42 Q0 -46 -11 -18 L-36 -16",
             look.cloth);
    } else if (look.outfit == Outfit::Tunic) {
      hemmed("M-18 -58 L18 -58 L24 -38 Q0 -31 -25 -38Z", "M-26 -40 Q0 -33 26 -40", look.cloth);
    } else {
      // Bare and Bones end up here, with a ragged cloth that has no hem.
      pen.path("M-18 -56 L18 -56 L23 -36 L13 -40 L6 -30 L-3 -39 L-12 -32 L-16 -40 L-24 -36Z").solid(look.cloth);
    }
  });
}

void drawBelt(Pen& pen, const Look& look) {
  pen.path("M-17 -58 Q0 -54 17 -58").rod(wearsSkirt(look) ? look.trim : kLeather, 4.5);
  pen.box(1, -61, 9, 9).solid(kGold, 1.4);
}

void drawCollar(Pen& pen, const Look& look) {
  if (!wearsSleeves(look)) {
    // The string of beads sags in the middle: bead 0 lies at y -89, beads -2 and 2 at y -94.6.
    for (int bead = -2; bead <= 2; ++bead) pen.disc(3 + bead * 6, -89 - bead * bead * 1.4, 3.2).solid(look.trim, 1.2);
  } else if (look.outfit == Outfit::Dress || look.outfit == Outfit::Apron) {
    // Only the left half of the bow is written out. Mirroring about x = 5 takes its outer edge
    // from -6 to 16, and the gem then hides the knot.
    pen.bothSides(5, [&] { pen.path("M5 -90 L-6 -96 L-6 -82Z").solid(look.trim, 1.4); });
    pen.gem(5, -90, 3, look.magic);
  } else {
    pen.path("M-18 -101 L19 -101 Q22 -90 5 -87 Q-20 -88 -18 -101Z").solid(look.cape != 0 ? look.cape : look.trim, 1.8);
  }
}

// Draws in whole-figure coordinates at the given x, unlike drawSleeve(), which starts from the
// origin so that its caller can turn it about the elbow.
void drawUpperArm(Pen& pen, const Look& look, double x) {
  const double radius = isBony(look) ? 3.4 : 6.6;
  pen.limb({x, kShoulderY}, radius, {x, kElbowY}, radius - 0.6).solid(wearsSleeves(look) ? look.cloth : look.skin, 2);
  if (look.outfit == Outfit::Armour) {
    pen.at({x, kShoulderY}, [&] {
      pen.path("M-12 6 C-14 -15 14 -15 12 6 Q0 2 -12 6Z").solid(plateOf(look));
      pen.path("M-10 3 Q0 0 10 3").line(look.trim, 2.2);
    });
  } else if (look.outfit == Outfit::Dress || look.outfit == Outfit::Apron) {
    pen.disc(x, kShoulderY + 1, 8.6).solid(lighter(look.cloth, 0.2), 1.8);
  }
}

/// From the elbow at the origin down to the wrist.
void drawSleeve(Pen& pen, const Look& look) {
  // The wide robe sleeve hides the forearm, so no limb is drawn below it.
  if (look.outfit == Outfit::Robe) {
    pen.path("M-6 0 Q0 -8 6 0 L11 13 Q0 16 -11 13Z").solid(look.cloth, 2);
    pen.path("M-9 12 Q0 15 9 12").line(look.trim, 2.8);
    return;
  }
  const bool armoured = look.outfit == Outfit::Armour;
  const bool sleeved = look.outfit == Outfit::Coat || look.outfit == Outfit::Tunic;
  const double radius = isBony(look) ? 3.2 : 5.8;
  pen.limb({0, 0}, radius, {0, kForearm}, radius).solid(armoured ? plateOf(look) : sleeved ? look.cloth : look.skin, 2);
  if (!isBony(look)) pen.path("M-5 10 L5 10").rod(look.trim, 2.8);
}

// The point is the centre of the hand, not the wrist. A straight arm has its wrist 12 below the
// elbow and its hand centre 18 below.
void drawHand(Pen& pen, const Look& look, Point at) {
  pen.disc(at.x, at.y, 6.8).solid(look.outfit == Outfit::Armour ? look.lower : look.skin, 2);
}

void drawForearm(Pen& pen, const Look& look, double x) {
  pen.at({x, kElbowY}, [&] { drawSleeve(pen, look); });
  drawHand(pen, look, {x, kHandY});
}

// Gives the skin colour for bare legs. drawFoot() compares the result with the skin to choose
// between foot and boot, so a look whose lower colour equals its skin also goes barefoot.
Rgb legwearOf(const Look& look) {
  const bool bare = isBony(look) || look.outfit == Outfit::Dancer || look.species == Species::Goblin ||
                    look.species == Species::Wolf || look.species == Species::Lizard;
  return bare ? look.skin : look.lower;
}

void drawFoot(Pen& pen, const Look& look, double x) {
  const bool barefoot = legwearOf(look) == look.skin;
  const Rgb boot = look.outfit == Outfit::Armour ? plateOf(look) : look.feminine ? darker(look.cloth) : kLeather;
  const double radius = isBony(look) ? 3.6 : 6.8;
  // The shin ends at y -12 and the foot, painted afterwards, covers that end and reaches down to
  // the ground at 0.
  pen.limb({x, kKneeY}, radius, {x, -12}, radius - 0.6).solid(legwearOf(look), 2);
  pen.at({.x = x}, [&] {
    pen.path(barefoot ? "M-6 -11 L5 -11 Q16 -8 14 0 L-7 0Z" : "M-8 -20 L8 -20 L7 -11 Q18 -8 15 0 L-8 0Z")
        .solid(barefoot ? look.skin : boot, 2);
    if (!isBony(look)) pen.path(barefoot ? "M-5 -13 L5 -13" : "M-7 -20 L7 -20").rod(look.trim, 2.6);
  });
}

/// Adds the pieces of a person from back to front.
class Builder {
 public:
  explicit Builder(const Look& look) : look_(look) {}

  // Call it once for each Builder, since the finished puppet is moved out at the end. Far limbs
  // come before the torso and the near arm after it, which is what makes them look far and near.
  Puppet build() {
    addBehind();
    // farGrip swaps which part of the pose drives which arm: the far arm then follows Pose::arm
    // and the near one Pose::farArm. The labels stay with the side.
    addArm("L", 14, look_.farGrip ? &Pose::arm : &Pose::farArm);
    addLeg("L", 9, &Pose::farLeg);
    addLeg("R", -9, &Pose::leg);
    add(
        "torso", "", kHip, [](const Pose& pose) { return pose.lean; }, drawTorso);
    // The skirt follows the torso only in part: a lean of 10 with a sway of 10 turns it by 7.
    add(
        "cloth", "torso", {0, -58}, [](const Pose& pose) { return (pose.lean + pose.sway) * 0.35; }, drawSkirt, Skirt);
    addPlain("belt", "torso", {0, -57}, drawBelt, Belt);
    addPlain("scarf", "torso", kNeck, drawCollar, Collar);
    addHead();
    addArm("R", -15, look_.farGrip ? &Pose::farArm : &Pose::arm);
    return std::move(puppet_);
  }

 private:
  using Turn = std::function<double(const Pose&)>;
  using Drawing = std::function<void(Pen&, const Look&, int picture)>;
  using PlainDrawing = std::function<void(Pen&, const Look&)>;

  // Cloth and tail trail the body by half its lean, and the share sets how strongly sway moves
  // them. With lean 10 and sway 5, a share of 1 gives 10 and a share of -1.2 gives -1, so the tail
  // swings against the cape.
  static Turn swaying(double share) {
    return [share](const Pose& pose) { return pose.lean * 0.5 + pose.sway * share; };
  }

  // Head drawings are made around their own origin. This moves that origin to the head's centre
  // and drops the picture number, which they do not use.
  static Drawing onHead(PlainDrawing drawing) {
    return [drawing = std::move(drawing)](Pen& pen, const Look& look, int) {
      pen.at({kHeadCentre.x, kHeadCentre.y}, [&] { drawing(pen, look); });
    };
  }

  void add(std::string label, std::string parent, Point joint, Turn turn, Drawing drawing, int foldRank = 0) {
    // The closure takes its own copy of the look, because the pieces outlive the Builder and the
    // Look it was given.
    auto draw = [look = look_, drawing = std::move(drawing)](Pen& pen, int picture) { drawing(pen, look, picture); };
    puppet_.pieces.push_back({std::move(label), std::move(parent), joint, std::move(turn), draw, false, foldRank});
  }

  // Without a turn the piece gets an empty function, as the belt and collar do. Calling an empty
  // std::function throws, so it has to be tested before use.
  void addPlain(std::string label, std::string parent, Point joint, PlainDrawing drawing, int foldRank,
                Turn turn = {}) {
    add(
        std::move(label), std::move(parent), joint, std::move(turn),
        [drawing = std::move(drawing)](Pen& pen, const Look& look, int) { drawing(pen, look); }, foldRank);
  }

  void addBehind() {
    if (look_.species == Species::Wolf || look_.species == Species::Lizard || look_.headgear == Headgear::CatEars) {
      addPlain(
          "tail", "torso", {-12, -50},
          [](Pen& pen, const Look& look) {
            // A bald figure, such as a lizard without hair, has a tail in its skin colour;
            // otherwise the tail matches the hair.
            pen.path("M-10 -58 Q-40 -46 -66 -78 Q-72 -30 -10 -42Z")
                .solid(look.bangs == Bangs::Bald ? look.skin : look.hair);
          },
          0, swaying(-1.2));
    }
    if (look_.cape != 0) {
      addPlain(
          "cape", "torso", kNeck,
          [](Pen& pen, const Look& look) {
            pen.path("M-16 -100 Q-42 -72 -54 -22 Q-42 -24 -34 -14 Q-20 -22 -8 -14 Q8 -22 24 -20 L16 -100Z")
                .solid(look.cape);
            pen.path("M-22 -80 Q-32 -52 -34 -20").line(darker(look.cape, 0.4), 1.5);
          },
          Cape, swaying(1));
    }
    if (look_.hairdo != Hairdo::Shaved) {
      // Hangs on the torso and not on the head, but shares the neck joint and the nod, so it stays
      // with the skull while a little sway is added: nod 4 and sway 10 give 4.8.
      add(
          "backhair", "torso", kNeck, [](const Pose& pose) { return pose.nod + pose.sway * 0.08; },
          onHead(drawBackHair), BackHair);
    }
  }

  // Splits an arm into an upper piece and a hand piece. Normally the hand piece holds the forearm
  // too and turns at the elbow. On a stiff arm the forearm is painted into the upper piece, and
  // the hand alone turns at the wrist.
  void addArm(const std::string& side, double x, Limb Pose::*limb) {
    const bool far = side == "L";
    const Turn lower = [limb](const Pose& pose) { return (pose.*limb).lower; };
    // A stiff arm is painted bent as it is held at rest, and its hand hangs on it at the wrist.
    const std::optional<Limb> stiff = limb == &Pose::arm ? look_.guard : std::nullopt;
    // Limb angles are not relative to each other, so the painted bend is their difference. A guard
    // with upper 20 and lower 70 is drawn bent by 50, and turning the upper arm by 20 brings the
    // forearm to 70.
    const double bend = stiff ? stiff->lower - stiff->upper : 0;
    const Point elbow{x, kElbowY};
    // The wrist moves with the bend. For the far arm with a bend of 90, the elbow {14, -71} gives
    // a wrist at {2, -71}.
    const Point handJoint = stiff ? elbow + turned({0, kForearm}, bend) : elbow;
    // The grip lies straight below the hand's joint, as the hand is drawn before it is turned: 18
    // below the elbow, or 6 below the wrist of a stiff arm.
    const Point grip = handJoint + Point{0, kHandY - kElbowY - (stiff ? kForearm : 0)};
    addPlain(
        side + "arm", "torso", {x, kShoulderY},
        [x, stiff, elbow, bend](Pen& pen, const Look& look) {
          drawUpperArm(pen, look, x);
          if (stiff) pen.at({elbow.x, elbow.y, bend}, [&] { drawSleeve(pen, look); });
        },
        0, [limb](const Pose& pose) { return (pose.*limb).upper; });
    // The weapon goes with the arm that follows Pose::arm, but a bow goes with the other one. With
    // farGrip set, a bow therefore ends up in the near hand.
    const bool armed = (limb == &Pose::arm) != (look_.weapon == Weapon::Bow);
    const bool worn = look_.weapon == Weapon::Fists;
    // A held weapon is added before its hand, so the fingers close over the handle. Its parent is
    // named by a label that is not in the list yet, so parents cannot be looked up by position
    // alone.
    if (armed && !worn) addWeapon(side + "hand", grip);
    addPlain(
        side + "hand", side + "arm", handJoint,
        [x, far, stiff, grip](Pen& pen, const Look& look) {
          if (stiff) {
            drawHand(pen, look, grip);
          } else {
            drawForearm(pen, look, x);
          }
          // The far fist is painted as part of the hand piece and needs no turn of its own. The
          // half turn matches the 180 that addWeapon() adds for a fist grip.
          if (far && look.weapon == Weapon::Fists) pen.at({grip.x, grip.y, 180}, [&] { drawWeapon(pen, look); });
        },
        far ? FarForearm : 0, lower);
    // What is worn on the fist has to cover the hand, so here the weapon comes after it.
    if (armed && worn) addWeapon(side + "hand", grip);
    // The shield hangs on the far hand but turns with the torso's lean, so it stays upright
    // whatever the forearm does.
    if (far && look_.shield) {
      addPlain(
          "shield", "Lhand", grip,
          [grip](Pen& pen, const Look& look) {
            pen.at({grip.x + 2, grip.y}, [&] { drawShield(pen, look); });
          },
          Shield, [](const Pose& pose) { return pose.lean; });
    }
  }

  void addWeapon(const std::string& hand, Point grip) {
    // The later assignments win. A swung weapon has its own angle in the pose, while a fist grip
    // follows the forearm: arm.lower 30 gives 210. A bow is tested last and follows the other arm,
    // farArm.lower -80 giving 90.
    Turn turn = [](const Pose& pose) { return pose.weapon; };
    if (gripOf(look_.weapon) == Grip::Fist) turn = [](const Pose& pose) { return pose.arm.lower + 180; };
    if (look_.weapon == Weapon::Bow) turn = [](const Pose& pose) { return pose.farArm.lower + 170; };
    add("weapon", hand, grip, turn, [grip](Pen& pen, const Look& look, int picture) {
      pen.at({grip.x, grip.y}, [&] {
        drawWeapon(pen, look);
        // The spark climbs along the weapon with the picture number, to y -10 in picture 1 and -20
        // in picture 2.
        if (picture > 0) pen.twinkle(-8, -10.0 * picture, 10);
      });
    });
  }

  void addLeg(const std::string& side, double x, Limb Pose::*limb) {
    addPlain(
        side + "thigh", "torso", {x, -47},
        [x](Pen& pen, const Look& look) {
          // The thigh narrows to 7.14 at the knee, a little wider than the shin's 6.8, and the
          // shin is painted over it.
          const double radius = isBony(look) ? 3.8 : 8.4;
          pen.limb({x, -47}, radius, {x, kKneeY}, radius * 0.85).solid(legwearOf(look), 2);
        },
        0, [limb](const Pose& pose) { return (pose.*limb).upper; });
    addPlain(
        side + "foot", side + "thigh", {x, kKneeY}, [x](Pen& pen, const Look& look) { drawFoot(pen, look, x); }, Feet,
        [limb](const Pose& pose) { return (pose.*limb).lower; });
  }

  void addHead() {
    add(
        "head", "torso", kNeck, [](const Pose& pose) { return pose.nod; }, onHead(drawHead));
    add(
        "face", "head", kNeck, {},
        [](Pen& pen, const Look& look, int picture) {
          // The picture number is taken as a Mood directly, so the pictures of the face follow the
          // order of that enum.
          pen.at({kHeadCentre.x, kHeadCentre.y}, [&] { drawFace(pen, look, static_cast<Mood>(picture)); });
        },
        Face);
    // Marks the piece added last, so it must come straight after the face and before the side
    // lock.
    puppet_.pieces.back().expressive = true;
    // Added whatever the hairdo, even a shaved one, unlike the back hair, bangs and hat.
    add("sidehair", "head", {-32, -140}, {}, onHead(drawSideLock), SideLock);
    if (look_.bangs != Bangs::Bald) add("hair", "head", kHeadCentre, {}, onHead(drawBangs), Fringe);
    if (look_.headgear != Headgear::NoHat) add("hat", "head", kHeadCentre, {}, onHead(drawHeadgear), Hat);
  }

  Look look_;
  Puppet puppet_{.face = {4, -134}};
};

// The body is one stiff piece of six rings that curl upwards, each turned 15 degrees more than the
// one before. Ring 0 sits at {-30, -12} and ring 5 at {-62.5, -69.5}, just below the head's joint.
void addCentipede(Puppet& puppet, const Look& look) {
  const auto body = [look](Pen& pen, int) {
    for (int ring = 0; ring < 6; ++ring) {
      pen.at({-30 - ring * (13 - ring * 1.3), -12.0 - ring * ring * 1.7 - ring * 3, ring * 15.0}, [&] {
        pen.path("M0 -16 L0 16").rod(kGold, 2);
        pen.disc(0, 0, 11).solid(look.trim);
      });
    }
  };
  const auto head = [look](Pen& pen, int) {
    pen.path("M-66 -98 Q-72 -114 -82 -114 M-58 -98 Q-56 -112 -48 -116").rod(kGold, 1.2);
    pen.oval(-62, -87, 16, 14).solid(look.trim);
    pen.at({-62, -93, 0, 0.42}, [&] { drawCreatureFace(pen, kInk, Mood::Calm); });
  };
  // Inserting at the front puts both pieces behind the figure. They have no link to its torso and
  // sway slightly against it.
  puppet.pieces.insert(
      puppet.pieces.begin(),
      {{"centipedeBody", "", {-30, -10}, [](const Pose& pose) { return pose.sway * -0.4; }, body},
       {"centipedeHead", "centipedeBody", {-62, -76}, [](const Pose& pose) { return pose.nod * 2; }, head}});
}

// A dark shape behind the figure that copies its movement in a weaker form: the body takes 0.8 of
// the lean, the claw 0.7 of the upper arm's angle.
void addShadow(Puppet& puppet, const Look& look) {
  constexpr Rgb kShade = 0x43306a;
  const auto body = [look](Pen& pen, int) {
    pen.path(
           "M-14 -4 C-70 -20 -58 -80 -80 -120 Q-92 -150 -82 -172 L-90 -202 L-64 -186 Q-50 -192 -36 -186 L-16 -204 "
           "L-18 -168 Q-2 -110 -14 -4Z")
        .solid(kShade);
    // One eye is written out and mirrored about x = -54, so the edges at -76 and -59 give a second
    // eye from -32 to -49.
    pen.bothSides(-54, [&] { pen.path("M-76 -170 L-59 -160 Q-72 -152 -76 -170Z").flat(lighter(look.magic, 0.6)); });
  };
  const auto claw = [](Pen& pen, int) {
    pen.path("M-62 -124 Q-96 -112 -98 -80 L-96 -58 L-89 -74 L-82 -56 L-79 -75 L-68 -64 Q-80 -96 -58 -104")
        .solid(kShade);
  };
  puppet.pieces.insert(
      puppet.pieces.begin(),
      {{"MonsterBody", "", {-14, -6}, [](const Pose& pose) { return pose.lean * 0.8; }, body},
       {"MonsterArm", "MonsterBody", {-62, -114}, [](const Pose& pose) { return pose.arm.upper * 0.7; }, claw}});
}

void addMarionette(Puppet& puppet, const Look& look) {
  constexpr Point kHook{72, -128};
  // Used for the small head and face alone. Hair, hat and mark keep the defaults of Look, so the
  // skull stays bare.
  const Look bones{.species = Species::Skeleton, .skin = kIvory, .eyes = look.magic};
  // The pull comes from the figure's weapon arm together with its sway. With upper 40 and sway 10
  // the body swings by 6 and the bony arm by 35.
  const auto jerk = [](double share) {
    return [share](const Pose& pose) { return (pose.arm.upper + pose.sway) * share; };
  };
  std::vector<Piece> added;
  for (int thread = 1; thread <= 6; ++thread) {
    // The threads spread from the hook downwards: thread 1 runs from x 67 to 57, thread 6 from 77
    // to 87. They are added before the body and so lie behind the bones, and [=] gives each
    // closure its own copy of the look.
    added.push_back({"thread_" + std::to_string(thread), "SkeletonBody", kHook, {}, [=](Pen& pen, int) {
                       pen.limb({kHook.x - 7 + thread * 2, kHook.y}, 0.5, {51.0 + thread * 6, -48}, 0.5)
                           .flat(lighter(look.magic, 0.6), 0.85);
                     }});
  }
  added.push_back({"SkeletonBody", "", kHook, jerk(0.12), [=](Pen& pen, int) {
                     pen.twinkle(kHook.x, kHook.y, 10, lighter(look.magic, 0.5));
                     pen.path("M72 -54 L72 -28 L63 -9 M72 -28 L81 -9 M64 -45 L80 -45 M65 -37 L79 -37").rod(kIvory, 3);
                     pen.at({71, -68, 0, 0.45}, [&] {
                       drawHead(pen, bones);
                       drawFace(pen, bones, Mood::Calm);
                     });
                   }});
  added.push_back({"SkeletonArm", "SkeletonBody", {78, -47}, jerk(0.7), [](Pen& pen, int) {
                     pen.path("M90 -34 Q104 -44 110 -64 Q94 -54 86 -38Z").solid(kSteel, 1.5);
                     pen.path("M78 -47 L88 -34").rod(kIvory, 3);
                   }});
  puppet.pieces.insert(puppet.pieces.begin(), added.begin(), added.end());
}

}  // namespace

// Companions come after build() because they are inserted in front of the finished list.
Puppet humanoid(const Look& look) {
  Puppet puppet = Builder(look).build();
  if (look.companion == Companion::Centipede) addCentipede(puppet, look);
  if (look.companion == Companion::Shadow) addShadow(puppet, look);
  if (look.companion == Companion::Marionette) addMarionette(puppet, look);
  return puppet;
}

/// A child in a rain cape who drifts above the ground, the umbrella in the far hand.
Puppet floater(const Look& look) {
  // Returns a drawing with the two points and a copy of the look inside it, so it remains valid
  // after floater() has returned.
  const auto sleeve = [look](Point from, Point to) {
    return [=](Pen& pen, int) { pen.limb(from, 6.5, to, 7.5).solid(look.cloth, 2); };
  };
  const auto hand = [look](Point at) { return [=](Pen& pen, int) { pen.disc(at.x, at.y, 7).solid(look.skin, 2); }; };
  // The whole head is one piece here, painted from back hair to hat. Its picture number reaches
  // only the face, and the piece is flagged as expressive in the list below.
  const auto head = [look](Pen& pen, int picture) {
    pen.at({0, -136}, [&] {
      drawBackHair(pen, look);
      drawHead(pen, look);
      drawFace(pen, look, static_cast<Mood>(picture));
      drawBangs(pen, look);
      drawHeadgear(pen, look);
    });
  };
  const auto skirt = [look](Pen& pen, int) {
    // Both legs go into a single path, so one call fills and outlines them before the cape covers
    // their tops.
    pen.limb({-10, -34}, 7, {-11, -16}, 8).limb({10, -34}, 7, {12, -18}, 8).solid(look.trim);
    pen.path("M-20 -68 L16 -68 Q30 -50 34 -30 Q22 -22 12 -29 Q0 -20 -12 -29 Q-24 -21 -38 -30 Q-32 -50 -20 -68Z")
        .solid(look.cloth);
  };
  const auto belt = [look](Pen& pen, int) {
    pen.path("M-19 -66 Q-2 -62 15 -66").rod(look.trim, 4);
    pen.gem(3, -63, 4.5, look.magic);
  };
  // The umbrella arm takes just part of the far arm's swing: 60 becomes 18.
  const auto raised = [](const Pose& pose) { return pose.farArm.upper * 0.3; };
  // The list is in paint order, so the far arm and the weapon lie behind the torso. The torso, hip
  // and near arm have no parent, which means the lean of the torso does not carry the other two
  // along.
  return {
      .pieces =
          {{"Larm", "torso", {10, -93}, raised, sleeve({10, -91}, {26, -77})},
           {"Lhand",
            "Larm",
            {26, -77},
            {},
            [=](Pen& pen, int n) {
              sleeve({26, -77}, {34, -74})(pen, n);
              hand({42, -74})(pen, n);
            }},
           {"weapon",
            "Lhand",
            {42, -74},
            [](const Pose& pose) { return 20 + pose.weapon * 0.4; },
            [look](Pen& pen, int) {
              pen.at({42, -74}, [&] { drawWeapon(pen, look); });
            }},
           {"torso",
            "",
            {-2, -63},
            [](const Pose& pose) { return pose.lean * 0.3; },
            [look](Pen& pen, int) {
              pen.path("M-15 -102 L13 -102 Q20 -80 17 -60 L-21 -60 Q-23 -80 -15 -102Z").solid(look.cloth);
            }},
           {"face", "torso", {0, -100}, [](const Pose& pose) { return pose.nod; }, head, true},
           {"hip", "", {-2, -64}, [](const Pose& pose) { return pose.sway * 0.4; }, skirt},
           {"Belt", "hip", {-2, -64}, {}, belt},
           {"Rarm", "", {-16, -89}, [](const Pose& pose) { return pose.arm.upper; }, sleeve({-16, -89}, {-16, -68})},
           {"hand", "Rarm", {-16, -68}, {}, hand({-16, -58})}},
      .face = {2, -136},
      .hover = 22};
}

}  // namespace tulvex::figures
