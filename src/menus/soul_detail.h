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

/// Shows a soul's level and effects in place of what `dsDetailGroup` holds. `levelText` stands in for "Lv：" and the
/// level.
void makeDragonSoulDetailView(Parent dsDetailGroup, App& app, const DragonSoulEntry& entry,
                              const std::string& levelText = "");

}  // namespace tulvex
