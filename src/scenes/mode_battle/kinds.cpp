/*
 * Turns a kind of battle into the rules that the scene and the loader follow. Stages and duels
 * have a builder each, and a flag that is not named keeps its default of false.
 */
#include "scenes/mode_battle/kinds.h"

namespace tulvex::battle_scene {
namespace {

KindRules stage(std::string name, std::string phpFile) {
  return {.name = std::move(name), .phpFile = std::move(phpFile), .tintEnemyHeroes = true};
}

// The endpoint is made from the name, so "arena" asks arena.php; a duel's name cannot change
// without its endpoint.
KindRules duel(const std::string& name, bool recorded) {
  return {.name = name,
          .phpFile = name + ".php",
          .autoFlag = true,
          .autoLock = true,
          .pvpFlag = true,
          .singleWave = true,
          .recorded = recorded};
}

}  // namespace

KindRules rulesOf(BattleKind kind) {
  switch (kind) {
    case BattleKind::campaign: return stage("campaign", "campaign_main.php");
    case BattleKind::crusade: return stage("crusade", "crusade.php");
    case BattleKind::trial: return stage("trial", "trial.php");
    case BattleKind::timeRift: return stage("timeRift", "timeRift.php");
    case BattleKind::arena: return duel("arena", true);
    case BattleKind::grandArena: return duel("grandArena", true);
    case BattleKind::arena_replay: return duel("arena_replay", false);
    case BattleKind::guildDefense:
      return {.name = "guildDefense", .phpFile = "guild_defense.php", .autoFlag = true, .singleWave = true};
    // The demo has no phpFile, since its fighters come from a bundled file. It shares the final
    // return, which also covers a value outside the enum.
    case BattleKind::demo: break;
  }
  return {.name = "demo", .autoLock = true, .singleWave = true};
}

}  // namespace tulvex::battle_scene
