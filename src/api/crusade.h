#pragma once

#include <map>

#include "api/stage_card.h"
#include "app/posts/party_post.h"

namespace tulvex::api {

/// One step of the crusade: another player's party, or a treasure.
struct CrusadePoint {
  Point pos;
  std::string img;
  bool isEnemy = false;
  std::string state;  ///< "yet" for an enemy that stands, "end" for a treasure that is taken.
  int64_t mid = 0;
  std::string party;
  CrusadeStates hero;  ///< The opponent's.
};

/// The whole journey.
struct CrusadeCheck {
  static constexpr int kFinished = 99;

  std::map<int, CrusadePoint> map;
  int no = 0;      ///< The current step.
  int chance = 0;  ///< Restarts left.
  CrusadeStates hero;
};

/// Who waits at a step.
struct CrusadeEnemy {
  std::string name, guild;
  int avatar = 0, lv = 0, vip = 0;
  std::vector<Fighter> heroes;
};

/// What a chest held.
struct CrusadeTreasure {
  std::vector<ItemRow> item;
  int64_t gold = 0, crusadeCoin = 0;
};

void crusadeCheck(Server& server, Done<CrusadeCheck> done);
void crusadeEnemy(Server& server, const CrusadePoint& point, Done<CrusadeEnemy> done);
void crusadeTreasure(Server& server, Done<CrusadeTreasure> done);
/// Answers whether the server has agreed.
void crusadeRestart(Server& server, Done<bool> done);

}  // namespace tulvex::api
