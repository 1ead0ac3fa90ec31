#pragma once

#include "legacy/model.h"

namespace tulvex::legacy {

struct OtherPlayer {
  int64_t id = 0;
  std::string name;
  int leaderno = 0, leaderlv = 0;
  std::optional<int> lv, playerClass;
};

using OnPlayer = std::function<void(const OtherPlayer&)>;

/// Counts the requests that others have sent, once a run.
void friendAppCount(Game& game, Action onDone);
void getFriend(Game& game, Action onDone = {});
/// Whether the player has not been told about some friend.
bool checkNewFriendAll(const Game& game);

/// Draws one row of a list of players around the group's origin, and gives the row's picture.
Ref<Image> setOtherPlayerList(Game& game, Parent group, const OtherPlayer& player, OnPlayer onRow = {},
                              OnPlayer onLeader = {});

/// Opens the dialog that writes into another player's mail. Sending or closing empties both groups.
void messageSendFunc(Game& game, Parent textGroup, Parent statusGroup, const OtherPlayer& receiver);

/// Grants the gifts of a JSON list one after another, and then tells what they were, a line each.
void addGiftFunc(Game& game, const std::string& giftList, int logCase,
                 std::function<void(const std::string&)> onDone = {});

/// Tells whether the server's time lies between the two, both included.
void checkRaidTime(Game& game, int64_t start, int64_t end, std::function<void(bool)> result);

}  // namespace tulvex::legacy
