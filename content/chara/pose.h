#pragma once

namespace tulvex::figures {

/// The values are the numbers of a face's pictures.
enum class Mood { Calm, Hurt, Fierce, Asleep, Happy };
constexpr int kMoodCount = 5;

/// How an arm or leg points, in degrees on screen: 0 hangs down, -90 reaches forward, -180 straight up.
struct Limb {
  double upper = 0;
  double lower = 0;
};

/// A whole body at one instant. Every plan reads the fields that it has a use for.
struct Pose {
  double x = 0;
  double y = 0;
  double spin = 0;    ///< of the whole figure about its feet
  double squash = 0;  ///< 0.1 is a tenth wider and a tenth shorter
  double lean = 0;
  double nod = 0;
  Limb arm{};         ///< the near one, which holds the weapon
  double weapon = 0;  ///< 0 points up, 90 forward
  Limb farArm{};
  Limb leg{};
  Limb farLeg{};
  double sway = 0;  ///< of hair and cloth, streaming backward when positive
  double flap = 0;  ///< of wings, -1 to 1
  Mood mood = Mood::Calm;
};

}  // namespace tulvex::figures
