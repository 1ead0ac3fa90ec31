#pragma once

#include "scenes/mode_hero/hero_scene.h"

namespace tulvex::heroes {

/// Raises a fully equipped hero's grade: the request, the flight of the slots' thumbnails into the figure, and the
/// result.
void promote(HeroScene& scene, const HeroRow& hero, const std::vector<Ref<Node>>& slots);

}  // namespace tulvex::heroes
