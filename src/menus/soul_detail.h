#pragma once

#include "app/local_rows.h"
#include "app/master_rows.h"
#include "platform/node.h"

namespace tulvex {

class App;

/// A dragon soul as the player has it, and what it does at that level.
struct DragonSoulEntry {
  SoulRow dragonSouls;
  SoulMaster dragonSoulMasters;
};

/// How many slots for dragon souls the campaign has opened.
int dragonSoulNum(const App& app);

/// Shows a soul's level and effects in place of what `dsDetailGroup` holds. With `tellsIncomplete`, a soul at level 0
/// is called not yet won and its effects have no values.
void makeDragonSoulDetailView(Parent dsDetailGroup, App& app, const DragonSoulEntry& entry,
                              bool tellsIncomplete = false);

}  // namespace tulvex
