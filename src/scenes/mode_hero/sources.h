#pragma once

// The ways from a hero or an item to a stage.

#include "scenes/mode_hero/hero_scene.h"

namespace tulvex::heroes {

/// Lists the stages that drop the item, in the panel under the item card.
void drawDropStages(Parent panel, App& app, const ItemMaster& item);
/// The popup with the stages that drop the hero's information.
void showInfoSources(HeroScene& scene, int heroNo);
/// Opens the card of the stage that raises the hero's rank, or tells why it cannot be tried.
void startEvolutionQuest(HeroScene& scene, int heroNo);

}  // namespace tulvex::heroes
