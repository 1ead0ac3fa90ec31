#pragma once

#include "legacy/model.h"

namespace tulvex::legacy {

/// Gives each unit with a number its index and stores it on the server. `onRefused` runs when the device check fails.
void addUnit(Game& game, std::vector<Unit> units, Action onDone, Action onRefused = {});
void removeUnit(Game& game, std::vector<int> indexes, Action onDone);
/// Enters characters in the collection book on the server.
void addBooks(Game& game, const std::vector<int>& numbers);

int getUnitCount(const Game& game);
bool partyThisSetCheck(int index, const Party& party);
bool partySetCheck(const Game& game, int index);
int getPartyCount(const Game& game);
int getPartyCost(const Game& game);
/// Calls `onOk` when the party may set out; otherwise a dialog leads to the scene that can mend it.
void partyCheckFunc(Game& game, const Action& onOk);

}  // namespace tulvex::legacy
