#pragma once

#include "scenes/mode_hero/hero_scene.h"

namespace tulvex::heroes {

/// The body of the skill tab: the skills with their costs and the buttons that raise them.
void makeSkillView(HeroScene& scene, const HeroSheet& sheet);

}  // namespace tulvex::heroes
