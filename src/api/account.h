#pragma once

#include "app/local_rows.h"
#include "app/server.h"
#include "app/state.h"
#include "core/settings.h"

namespace tulvex::api {

/// The account that the device owns. Refused with "NoData" when it has none.
void findAccount(Server& server, const std::string& deviceId, Done<int64_t> done);
void registerDevice(Server& server, const std::string& deviceId, Done<Accepted> done);
void appRecord(Server& server, DeviceCase store, Done<AppRecord> done);
/// Has the server make a new account's starting data. Whatever it answers, the title goes on.
void initAccount(Server& server, Done<Accepted> done);

/// The account's lasting figures.
struct PlayerData {
  std::string name;  ///< Empty until the player has chosen one.
  int lv = 0;
  int avatar = 0;
  int exp = 0, nextexp = 0;
  int unitlv = 0;
  int64_t guildId = 0;
  std::string guildName;
  int vipLevel = 0;
  int campState = 0;
  std::optional<int64_t> mid;

  void storeIn(Player& player) const;
};

void playerData(Server& server, Then<PlayerData> then);
// For these three, a bare word is an empty list.
void allItems(Server& server, Then<std::vector<ItemRow>> then);
void allHeroes(Server& server, Done<std::vector<HeroRow>> done);
void allSouls(Server& server, Then<std::vector<SoulRow>> then);
// The same, asked once and told of every outcome.
void askPlayerData(Server& server, Done<PlayerData> done);
void askItems(Server& server, Done<std::vector<ItemRow>> done);
void askSouls(Server& server, Done<std::vector<SoulRow>> done);

/// Stores a new player's name and gives it as stored. Refused with "none", "name" or "long".
void chooseName(Server& server, const std::string& name, Done<std::string> done);
void saveFirstParty(Server& server, const std::vector<int>& heroes, Done<Accepted> done);
void finishOpeningStory(Server& server, Done<Accepted> done);

}  // namespace tulvex::api
