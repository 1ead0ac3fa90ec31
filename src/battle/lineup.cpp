/*
 * Applies dragon souls to the records of a lineup and converts lineups to and from their replay
 * form. The two jobs meet in soulsApplied: stored records already hold the changed numbers, so
 * reading sets the flag, and writing applies the souls first.
 */
#include "battle/lineup.h"

#include <utility>

namespace tulvex::battle {
namespace {

Json toJson(const std::vector<CharaParams>& records) {
  std::vector<Json> items;
  for (const CharaParams& record : records) items.push_back(battle::toJson(record));
  return Json::array(items);
}

}  // namespace

void Lineup::applySouls() {
  // The exchange sets the flag before the work, so a second call cannot add the bonuses again.
  if (std::exchange(soulsApplied, true)) return;
  soulModFunc(dragonSoul, playerList);
  for (const auto& [wave, souls] : dragonSoulEnemy) {
    // Wave keys count from 1: with three waves, key 3 changes enemyList[2] and key 4 is skipped.
    if (wave >= 1 && wave <= std::ssize(enemyList)) soulModFunc(souls, enemyList[static_cast<size_t>(wave - 1)]);
  }
}

Lineup readReplayUnits(const Json& json) {
  return {.playerList = json["player"].list(readRecord),
          .enemyList = {json["enemy"].list(readRecord)},
          .dragonSoul = readSouls(json["dragonSoul"]),
          .dragonSoulEnemy = readEnemySouls(json["dragonSoulEnemy"]),
          .soulsApplied = true};
}

Json replayUnits(Lineup lineup) {
  lineup.applySouls();
  return Json::object(
      {{"player", toJson(lineup.playerList)},
       {"enemy", toJson(lineup.enemyList.at(0))},
       {"dragonSoul", lineup.dragonSoul.empty() ? Json() : battle::toJson(lineup.dragonSoul)},
       {"dragonSoulEnemy", lineup.dragonSoulEnemy.empty() ? Json() : battle::toJson(lineup.dragonSoulEnemy)}});
}

}  // namespace tulvex::battle
