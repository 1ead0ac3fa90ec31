#pragma once

#include "api/status.h"
#include "app/rewards.h"

namespace tulvex::api {

enum class MissionKind { Quest, Daily };

struct MissionReward {
  std::string t;  ///< "exp", "stamina", "gem", "money", "item" or "info".
  int no = 0, qty = 0;

  bool isItem() const { return t == "item" || t == "info"; }
};

struct MissionEntry {
  std::string key;  ///< What claims it: a mission's number, or a daily mission's key.
  std::string name, info, type;
  int target = 0, campno = 0;
  int flag = 0;  ///< 1 can be claimed; -1 is a ticket that has not been bought.
  std::optional<int> now, max, lastday;
  std::vector<MissionReward> reward;
};

struct MissionClaim {
  std::string name;
  std::vector<MissionReward> reward;
  std::vector<int> heroQuest;
  std::optional<LevelUp> levelup;
  std::vector<HeroRow> newHeroes;
  std::vector<HeroPrize> knownHeroes;
};

void missions(Server& server, MissionKind kind, Then<std::vector<MissionEntry>> then);
/// The same without the overlay or a notice, as a view that draws itself again reads it.
void missionsQuietly(Server& server, MissionKind kind, Done<std::vector<MissionEntry>> done);
void claimMission(Server& server, MissionKind kind, const std::string& key, Then<MissionClaim> then,
                  std::function<void()> onFailure = {});

}  // namespace tulvex::api
