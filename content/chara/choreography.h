#pragma once

#include <map>

#include "chara/character.h"

namespace tulvex::figures {

/// A motion as whole poses by key frame.
using Poses = std::map<int, Pose>;

/// How the figure stands at rest; its part pictures are painted in this pose.
Pose stanceOf(const Look& look);
/// The pose in which it is portrayed.
Pose portraitPose(const Look& look);

Poses idling(const Character& character, double hover);
Poses walking(const Look& look, double hover);
Poses acting(const Look& look, const Action& action, double hover);
Poses flinching(const Look& look, double hover);
Poses falling(const Look& look, double hover);
Poses cheering(const Character& character, double hover);

}  // namespace tulvex::figures
