/*
 * Turns a look, an action or a character into motions, each a map from key frame to whole pose.
 * The motions start from stanceOf and change what moves; an action first picks a swing by its
 * style and then lays wind-ups, strikes and held poses around the cues that strike. Negative y is
 * up, so lifted raises poses by taking the hover height away. Keys laid by emplace leave a pose
 * that is already there alone, while those set by index replace it.
 */
#include "chara/choreography.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "chara/weapons.h"

namespace tulvex::figures {
namespace {

constexpr double kCycle = 2 * art::kPi;
/// In frames.
constexpr int kSwing = 3, kLeap = 8, kRecovery = 8;

// Upper and lower leg angles of a stride. The braced pair below stands in where a swing sets no
// legs.
constexpr Limb kBackLeg{32, 46}, kFrontLeg{-40, -8};
constexpr Limb kBracedLeg{20, 16}, kBracedFarLeg{-22, -10};

/// The poses of a style. Strikes in quick succession alternate with `again`.
struct Swing {
  Pose windUp, strike;
  std::optional<Pose> again;
  /// Where the wind-up is a leap, the pose in which the figure waits for it.
  std::optional<Pose> crouch;
};

Swing weaponSwing(Style style) {
  const Pose overhead{
      .x = -8, .lean = -12, .nod = -6, .arm = {-225, -240}, .weapon = -62, .farArm = {-60, -80}, .sway = -6};
  const Pose low{.x = -10, .squash = 0.04, .lean = 10, .arm = {62, 40}, .weapon = 150, .farArm = {-60, -70}};
  const Pose cut{.x = 24,
                 .y = 3,
                 .lean = 20,
                 .nod = 6,
                 .arm = {-68, -52},
                 .weapon = 118,
                 .farArm = {30, -10},
                 .leg = kBackLeg,
                 .farLeg = kFrontLeg,
                 .sway = 22};
  const Pose rising{.x = 18,
                    .y = -5,
                    .lean = -4,
                    .nod = -6,
                    .arm = {-95, -110},
                    .weapon = 48,
                    .farArm = {25, -20},
                    .leg = kBackLeg,
                    .farLeg = kFrontLeg,
                    .sway = 14};
  const Pose lunge{.x = 34,
                   .y = 4,
                   .lean = 16,
                   .nod = 2,
                   .arm = {-78, -86},
                   .weapon = 88,
                   .farArm = {40, 60},
                   .leg = {48, 62},
                   .farLeg = {-52, -10},
                   .sway = 26};
  const Pose drawn{.x = -12, .lean = -8, .arm = {65, -40}, .weapon = 86, .farArm = {-60, -90}, .sway = -5};
  // Only Smash leaps: its wind-up is the overhead pose raised by 46, and it waits for the jump in
  // the low pose.
  Pose leap = overhead;
  leap.y = -46;
  leap.leg = {-10, 55};
  leap.farLeg = {-55, 10};
  Pose slam = cut;
  slam.squash = 0.09;
  slam.lean = 28;
  // Slash takes the default case.
  switch (style) {
    case Style::Thrust: return {drawn, lunge, cut};
    case Style::Smash: return {leap, slam, rising, low};
    case Style::Sweep: return {low, rising, cut};
    case Style::Throw: return {overhead, lunge, rising};
    default: return {overhead, cut, rising};
  }
}

Swing bodySwing(Style style) {
  const Pose coiled{.x = -10, .squash = 0.06, .lean = -8, .arm = {60, -70}, .weapon = 40, .farArm = {-60, -120}};
  const Pose straight{.x = 36,
                      .y = 3,
                      .lean = 22,
                      .nod = 4,
                      .arm = {-88, -90},
                      .weapon = 90,
                      .farArm = {10, -100},
                      .leg = kBackLeg,
                      .farLeg = kFrontLeg,
                      .sway = 24};
  Pose cross = straight;
  // The second punch is the first with the arms' angles exchanged, so that the other fist goes
  // out.
  std::swap(cross.arm, cross.farArm);
  const Pose kick{.x = 30,
                  .y = -18,
                  .lean = -26,
                  .nod = -8,
                  .arm = {70, 50},
                  .weapon = -40,
                  .farArm = {-80, -120},
                  .leg = {14, 30},
                  .farLeg = {-104, -100},
                  .sway = 24};
  const Pose rush{.x = 44,
                  .y = -4,
                  .lean = 36,
                  .nod = 10,
                  .arm = {80, 95},
                  .weapon = -70,
                  .farArm = {-70, -100},
                  .leg = {62, 105},
                  .farLeg = {-60, 0},
                  .sway = 38};
  const Pose bowed{.squash = 0.09, .lean = 14, .nod = 12, .arm = {-15, -95}, .weapon = 60, .farArm = {-20, -110}};
  const Pose flexed{
      .squash = -0.05, .lean = -6, .nod = -6, .arm = {75, 150}, .weapon = -28, .farArm = {-85, -150}, .sway = 26};
  const Pose reared{
      .x = -8, .squash = -0.05, .lean = -22, .nod = -22, .arm = {80, 120}, .weapon = -35, .farArm = {-100, -130}};
  const Pose bellow{.x = 10, .lean = 22, .nod = 16, .arm = {65, 40}, .weapon = -45, .farArm = {20, -20}, .sway = 28};
  // Brace and Roar give no second strike; swingOf fills the gap with their wind-up.
  switch (style) {
    case Style::Punch: return {coiled, straight, cross};
    case Style::Kick: return {coiled, kick, straight};
    case Style::Dash: return {bowed, rush, kick};
    case Style::Brace: return {bowed, flexed};
    default: return {reared, bellow};
  }
}

Swing aimingSwing(Style style) {
  if (style == Style::Shoot) {
    return {{.x = 6, .lean = 5, .arm = {-78, -88}, .weapon = 90, .farArm = {-50, -80}},
            {.x = -14, .lean = -12, .nod = -5, .arm = {-90, -110}, .weapon = 66, .farArm = {-30, -60}, .sway = -12}};
  }
  // Loose and Lob share their poses, and rise tilts them upward for a lob: with -42 the drawn far
  // arm goes from -84 to -126 and the lean from -7 to -15.4.
  const double rise = style == Style::Lob ? -42 : 0;
  return {{.x = -5, .lean = -7 + rise / 5, .nod = rise / 4, .arm = {70, -85}, .farArm = {-84 + rise, -80 + rise}},
          {.x = 7,
           .lean = 4 + rise / 5,
           .nod = rise / 4,
           .arm = {85, 115},
           .farArm = {-90 + rise, -84 + rise},
           .sway = 18}};
}

Swing spellSwing(Style style) {
  const Pose gathered{.squash = 0.05,
                      .lean = 6,
                      .nod = 10,
                      .arm = {25, -20},
                      .weapon = -24,
                      .farArm = {-10, -115},
                      .mood = Mood::Asleep};
  const Pose pointed{.x = 14,
                     .lean = 12,
                     .nod = 2,
                     .arm = {-62, -78},
                     .weapon = 66,
                     .farArm = {-85, -100},
                     .leg = kBackLeg,
                     .farLeg = kFrontLeg,
                     .sway = 20};
  const Pose aloft{.y = -14,
                   .squash = -0.03,
                   .lean = -6,
                   .nod = -10,
                   .arm = {108, 135},
                   .weapon = -14,
                   .farArm = {-105, -125},
                   .leg = {10, 34},
                   .farLeg = {-8, 14},
                   .sway = 24};
  const Pose drawnBack{
      .x = -8, .lean = -10, .arm = {85, 110}, .weapon = -36, .farArm = {-50, -110}, .mood = Mood::Asleep};
  const Pose twirl{.x = -10,
                   .y = -12,
                   .spin = -9,
                   .nod = -10,
                   .arm = {105, 150},
                   .weapon = -40,
                   .farArm = {-20, -70},
                   .farLeg = {-60, 20},
                   .sway = -14,
                   .mood = Mood::Happy};
  const Pose flourish{.x = 14,
                      .y = -6,
                      .spin = 9,
                      .nod = 8,
                      .arm = {50, 80},
                      .weapon = -70,
                      .farArm = {-105, -135},
                      .leg = {50, 105},
                      .sway = 26,
                      .mood = Mood::Happy};
  Pose blessing = aloft;
  blessing.arm = {70, 80};
  blessing.mood = Mood::Happy;
  // Dance takes the default case. Its twirl is both wind-up and second strike, so quick strikes
  // spin the figure by 9 one way and then the other.
  switch (style) {
    case Style::Cast: return {drawnBack, pointed, aloft};
    case Style::Raise: return {gathered, aloft, pointed};
    case Style::Pray: return {gathered, blessing};
    default: return {twirl, flourish, twirl};
  }
}

/// Fills in what a style leaves unsaid.
Pose finished(Pose pose, double flap) {
  // A leg with both angles at 0 counts as not set, so a style that wants straight legs must give
  // at least one small angle.
  if (pose.leg.upper == 0 && pose.leg.lower == 0) pose.leg = kBracedLeg;
  if (pose.farLeg.upper == 0 && pose.farLeg.lower == 0) pose.farLeg = kBracedFarLeg;
  // Calm counts as not set too, so a swing comes out fierce unless it names another mood.
  if (pose.mood == Mood::Calm) pose.mood = Mood::Fierce;
  pose.flap = flap;
  return pose;
}

// Picks the family by the order of the enumerators in Style, so inserting or moving one can send
// it to the wrong function. Throw stands between Dash and Shoot but is a weapon swing, so it is
// tested for first.
Swing swingOf(Style style) {
  const Swing swing = style <= Style::Sweep || style == Style::Throw  ? weaponSwing(style)
                      : style <= Style::Dash || style >= Style::Brace ? bodySwing(style)
                      : style <= Style::Lob                           ? aimingSwing(style)
                                                                      : spellSwing(style);
  // A missing second strike becomes the wind-up, so that acting can read it without a check. The
  // flap goes from 1 in the wind-up to -1 in the strike, one wing beat to a blow.
  return {finished(swing.windUp, 1), finished(swing.strike, -1), finished(swing.again.value_or(swing.windUp), 1),
          swing.crouch ? std::optional(finished(*swing.crouch, -1)) : std::nullopt};
}

/// A held pose is never quite still.
Pose settled(Pose pose) {
  pose.sway *= 0.35;
  pose.lean *= 0.85;
  pose.squash *= 0.4;
  // The sign changes, so wings held at 1 go to -0.6 and keep beating through a hold.
  pose.flap *= -0.6;
  return pose;
}

// Lays keys every 8 frames after `from`, settled and full in turn, and a settled one at `to`. From
// 10 to 30 these are settled at 18, full at 26 and settled at 30. The key at `from` is left to the
// caller, and nothing is added unless `to` lies after it.
void hold(Poses& poses, const Pose& pose, int from, int to) {
  constexpr int kBreath = 8;
  bool settling = true;
  for (int frame = from + kBreath; frame < to - 2; frame += kBreath, settling = !settling) {
    poses.emplace(frame, settling ? settled(pose) : pose);
  }
  if (to > from) poses.emplace(to, settled(pose));
}

// Reaches the wind-up 8 frames after `from`, or 3 before the strike if that is sooner, and holds
// it until 3 before the strike. From 1 to a strike at 30, it is reached at 9 and held to 27.
void windUp(Poses& poses, const Swing& swing, int from, int strike) {
  int ready = std::min(from + kRecovery, strike - kSwing);
  // A crouch comes first only if there is room for it. With the strike at 30 the take-off is at
  // 19: the crouch is held from 9 to 19, and the leap is reached at 23 and held to 27. Otherwise
  // the figure goes straight into the leap.
  if (const int takeOff = strike - kSwing - kLeap; swing.crouch && takeOff >= ready) {
    poses.emplace(ready, *swing.crouch);
    hold(poses, *swing.crouch, ready, takeOff);
    ready = takeOff + kLeap / 2;
  }
  poses.emplace(ready, swing.windUp);
  hold(poses, swing.windUp, ready, strike - kSwing);
}

Poses lifted(Poses poses, double hover) {
  for (auto& [frame, pose] : poses) pose.y -= hover;
  return poses;
}

Pose recoiling(const Look& look) {
  // The weapon and the near leg keep their angles from the stance.
  Pose pose = stanceOf(look);
  pose.x = -16;
  pose.squash = 0.06;
  pose.lean = -20;
  pose.nod = -24;
  pose.arm = {-30, -70};
  pose.farArm = {-70, -100};
  pose.farLeg = {-34, -14};
  pose.sway = -18;
  pose.flap = 1;
  pose.mood = Mood::Hurt;
  return pose;
}

}  // namespace

Pose stanceOf(const Look& look) {
  // Figures that are not humanoid get arm angles only; the rest stays at the defaults of Pose.
  if (look.plan != Plan::Humanoid) return {.arm = {look.plan == Plan::Floater ? 22.0 : 6.0, -10}, .farArm = {-10, -25}};
  Pose pose{.arm = {20, -35}, .weapon = 64, .farArm = {-28, -50}, .leg = {8, 4}, .farLeg = {-9, -2}};
  switch (gripOf(look.weapon)) {
    case Grip::Blade: break;
    case Grip::Fist: pose.arm = {22, -85}, pose.farArm = {-50, -110}; break;
    case Grip::Pole: pose.arm = {46, 34}, pose.weapon = -13; break;
    case Grip::Palm: pose.arm = {45, 75}, pose.weapon = -24; break;
    case Grip::Bow: pose.arm = {24, -50}, pose.farArm = {-50, -66}; break;
  }
  // These come after the grip because they override it: a shield sets the far arm and a guard the
  // near one, while the weapon keeps the angle that the grip gave it.
  if (look.shield) pose.farArm = {-40, -70};
  if (look.guard) pose.arm = *look.guard;
  return pose;
}

Pose portraitPose(const Look& look) {
  Pose pose = stanceOf(look);
  if (look.plan != Plan::Humanoid) return pose;
  pose.nod = -4;
  pose.sway = 16;
  pose.leg = {16, look.feminine ? 50.0 : 12.0};
  pose.farLeg = {-14, -5};
  const Grip grip = gripOf(look.weapon);
  if (grip == Grip::Blade && !look.guard) pose.arm = {55, 85}, pose.weapon = -16;
  if (grip != Grip::Fist && !look.shield) pose.farArm = {-70, -92};
  return pose;
}

/// A settling in place of a breath: the body upright and lowered, the limbs, hair and cloth turning with the depth.
Pose settled(const Pose& stance, const std::map<int, double>& sink, int frame, double sway) {
  constexpr double kArmTurn = 14.4, kFootTurn = 6, kHairTurn = 1.2;
  // The depths are scaled by the deepest, so sink must not be empty and must hold a depth above 0.
  // idling calls this only when it has entries.
  const double deepest = std::ranges::max(sink | std::views::values);
  // A frame that sink leaves out has depth 0 and shows the stance but for its sway. With depths of
  // 4 and 8, the key at 4 has a share of 0.5 and turns the near upper arm by 7.2.
  const double depth = sink.contains(frame) ? sink.at(frame) : 0, share = depth / deepest;
  Pose pose = stance;
  pose.y = depth;
  pose.nod = kHairTurn * share;
  pose.arm.upper += kArmTurn * share;
  pose.farArm.upper -= kArmTurn * share;
  pose.farLeg.lower -= kFootTurn * share;
  pose.leg.lower += kFootTurn * share / 2;
  pose.sway = sway;
  return pose;
}

Poses idling(const Character& character, double hover) {
  Poses poses;
  for (const int frame : character.idleKeys) {
    // The first and the last key lie one whole cycle apart, so the loop closes whatever the
    // starting phase. The last key must come after frame 1, or the divisor is 0.
    const double phase = kCycle * ((frame - 1.0) / (character.idleKeys.back() - 1) + character.idle.phase);
    // Breath rises from 0 to 1 and falls back once a cycle. Wave runs a quarter cycle ahead, so
    // hair and cloth do not move in step with the chest.
    const double breath = (1 - std::cos(phase)) / 2, wave = std::sin(phase);
    Pose& pose = poses[frame] = stanceOf(character.look);
    // Only a hovering figure bobs; one that stands would lose the ground.
    pose.y = hover > 0 ? -7 * breath : 0;
    pose.squash = (character.look.plan == Plan::Slime ? 0.1 : 0.025) * breath;
    pose.lean = 2 * breath;
    pose.nod = 2.5 * breath - wave;
    pose.arm.upper += 6 * breath;
    pose.farArm.upper -= 6 * breath;
    pose.weapon -= 4 * breath;
    pose.sway = 4 * wave + 4 * breath;
    pose.flap = wave;
    // Starts again from the stance and keeps only the sway, which drops the lean, squash and flap
    // of the breath.
    if (!character.idle.sink.empty()) pose = settled(stanceOf(character.look), character.idle.sink, frame, pose.sway);
  }
  return lifted(poses, hover);
}

Poses walking(const Look& look, double hover) {
  constexpr int kStride = 24;
  Poses poses;
  for (int frame = 1; frame <= kStride + 1; frame += 3) {
    const double phase = kCycle * (frame - 1) / kStride, swing = std::sin(phase), lift = std::cos(phase);
    // The pose worked out for frame 25 equals that of frame 1 and is stored at 24, so the last key
    // leads back into the first.
    Pose& pose = poses[std::min(frame, kStride)] = stanceOf(look);
    // The square gives two rises a stride, one for each step: the body is highest at frame 1,
    // where the legs pass, and lowest at frame 7, where they are furthest apart.
    pose.y = -5 * lift * lift;
    pose.squash = look.plan == Plan::Slime ? 0.14 * (swing * swing - 0.5) : 0;
    pose.lean = 7;
    pose.nod = 2 + 2 * swing * swing;
    pose.arm.upper += 14 * swing;
    pose.weapon += 5 * swing;
    pose.farArm.upper -= 20 * swing;
    // Only the leg that is coming forward bends, by up to 46; the max keeps the bend from the
    // other.
    pose.leg = {-34 * swing, -28 * swing + 46 * std::max(0.0, lift)};
    pose.farLeg = {34 * swing, 28 * swing + 46 * std::max(0.0, -lift)};
    pose.sway = 10 + 6 * lift * lift;
    // Four beats a stride put the moth's wings at 1 and -1 on alternate keys.
    pose.flap = look.plan == Plan::Moth ? std::cos(4 * phase) : swing;
  }
  return lifted(poses, hover);
}

Poses acting(const Look& look, const Action& action, double hover) {
  constexpr int kRoomToWindUp = 10;
  // With one frame, the first and last keys below would fall together.
  if (action.length == 1) return lifted({{1, stanceOf(look)}}, hover);
  const Swing swing = swingOf(action.style);
  Poses poses{{1, stanceOf(look)}, {action.length, stanceOf(look)}};
  int previous = 1;
  bool alternate = false;
  for (const Cue& cue : action.cues) {
    if (!cue.strike) continue;
    // The first strike winds up, as does one that comes 10 or more frames after the last; closer
    // ones alternate. Hits at 20, 26, 32 and 50 give strike, again, strike and, after a new
    // wind-up, strike. The gaps hold only for cues in ascending order.
    const bool windsUp = previous == 1 || cue.frame - previous >= kRoomToWindUp;
    alternate = !windsUp && !alternate;
    if (windsUp) windUp(poses, swing, previous, cue.frame);
    poses[previous = cue.frame] = alternate ? *swing.again : swing.strike;
  }
  // The last strike is held until 8 frames before the end, which leaves those for the way back to
  // the stance. Without a strike, the stance itself is held.
  hold(poses, Pose(poses[previous]), previous, action.length - kRecovery);
  return lifted(poses, hover);
}

Poses flinching(const Look& look, double hover) {
  return lifted({{1, stanceOf(look)}, {3, recoiling(look)}, {8, settled(recoiling(look))}, {14, stanceOf(look)}},
                hover);
}

Poses falling(const Look& look, double hover) {
  // Only these two keys are raised by the hover. The later ones are measured from the ground, so
  // that a hovering figure drops to it.
  Poses poses = lifted({{1, stanceOf(look)}, {4, recoiling(look)}}, hover);
  const bool topples = look.plan == Plan::Humanoid || hover > 0;
  Pose down = recoiling(look);
  if (topples) {
    down = {.x = 30,
            .y = -24,
            .spin = -86,
            .nod = 8,
            .arm = {20, 40},
            .weapon = 170,
            .farArm = {-20, -10},
            .leg = {14, 20},
            .farLeg = {-12, 18},
            .sway = -14,
            .mood = Mood::Hurt};
  } else {
    down.squash = look.plan == Plan::Slime ? 0.6 : 0.22;
    down.lean = down.nod = 30;
  }
  Pose airborne = recoiling(look), bounce = down;
  // Half the hover and half the spin put the figure midway in its fall: from a hover of 50, a
  // toppling one is at -61 and turned by -43.
  airborne.y = -36 - hover / 2;
  airborne.spin = down.spin / 2;
  bounce.y -= 9;
  poses.insert({{11, airborne}, {17, down}, {20, bounce}, {23, down}, {30, down}});
  return poses;
}

Poses cheering(const Character& character, double hover) {
  constexpr double kHopFrames = 14;
  Poses poses;
  for (const int frame : character.victory.keys) {
    const bool ends = frame == 1 || frame == character.victory.keys.back();
    // A hop takes 14 frames, so the figure is highest at 8 and 22 and lands at 15 and 29. The end
    // keys stay on the ground wherever the curve stands there.
    const double hop = ends ? 0 : std::abs(std::sin(art::kPi * (frame - 1) / kHopFrames));
    Pose& pose = poses[frame] = stanceOf(character.look);
    // Played once, the motion starts from the stance. A loop starts in the cheer instead, which
    // matches its last key.
    if (frame == 1 && !character.victory.loop) continue;
    pose.y = -24 * hop;
    pose.squash = 0.03 - 0.07 * hop;
    pose.lean = -5;
    pose.nod = -8;
    pose.arm = {95 + 15 * hop, 135};
    pose.weapon = -18;
    pose.farArm = {-85 - 20 * hop, -125};
    pose.leg.lower += 50 * hop;
    pose.sway = 18 * hop;
    pose.flap = 2 * hop - 1;
    pose.mood = character.look.plan == Plan::Dragon ? Mood::Fierce : Mood::Happy;
  }
  return lifted(poses, hover);
}

}  // namespace tulvex::figures
