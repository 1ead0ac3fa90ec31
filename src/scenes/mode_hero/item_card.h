#pragma once

#include "scenes/mode_hero/hero_scene.h"

namespace tulvex::heroes {

/// Opens the card of the item that the slot, counted from 0, takes.
void itemPopup(HeroScene& scene, const HeroSheet& sheet, size_t slot);

}  // namespace tulvex::heroes
