#pragma once

#include <span>

#include "battle/scripts/cast.h"

namespace tulvex::battle::script {

std::span<const Scripts> allScripts();
/// The scripts of a motion id; absent for an unknown character.
const Scripts* findScripts(int motionFile);
/// What a character that the client lacks does: a plain blow on its target when its attack cues.
const Scripts& plainScripts();
/// Runs what the unit's script does on one cue.
void runCue(Battle& battle, Unit& unit, Skill action, int step);

}  // namespace tulvex::battle::script
