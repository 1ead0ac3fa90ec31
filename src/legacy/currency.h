#pragma once

#include "legacy/model.h"

namespace tulvex::legacy {

/// The largest balance of gold and of diamonds.
constexpr int64_t kBalanceCap = 9'999'999;

/// Reads a column of a row of `players` as the server has it. A failure shows the network-error alert.
void readStored(Game& game, const std::string& column, int64_t rowId, std::function<void(int64_t)> then);

// Each adds to the value that the server has stored, up to its cap, and writes the sum back. A sum below 0 is reported
// as an anomaly.
void addGold(Game& game, int64_t amount, Action onDone = {});
void addPt(Game& game, int64_t amount, Action onDone = {});
void addDiamond(Game& game, int64_t amount, Action onDone = {});

/// Records a change of diamonds that has been saved.
void diamondLog(Game& game, int logCase, int64_t amount);

/// Offers to refill the power for 50 diamonds, or the diamond menu in `popGroup` when there are too few.
void healPowerMenu(Game& game, Parent popGroup, Action onDone);

void drawUnitQty(Game& game);
void drawExpGauge(Game& game);
void drawPowerGauge(Game& game);

}  // namespace tulvex::legacy
