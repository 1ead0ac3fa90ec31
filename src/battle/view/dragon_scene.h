#pragma once

// The end of a battle under kRulesDragon.
namespace tulvex::battle {

struct Battle;

/// Two seconds into the wave the heroes give up, which loses the battle.
void stopHeroesSoon(Battle& battle);
/// The dragon descends and burns the enemies; onDragonEnd follows.
void playDragonScene(Battle& battle);

}  // namespace tulvex::battle
