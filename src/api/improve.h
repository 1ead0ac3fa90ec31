#pragma once

#include <map>

#include "app/master_rows.h"
#include "app/server.h"

namespace tulvex::api {

/// An equipped slot, with the rules for its item's colour.
struct ImproveSlot {
  int no = 0, lv = 0, exp = 0, color = 0;
  int gem = 0;             ///< The price of the top level.
  std::vector<int> table;  ///< The experience that each level takes; empty for a colour that cannot be improved.
  double up = 0;           ///< What a level adds to each stat.
  double gold = 0;         ///< A factor of every material's price.
};

/// A hero's slots, and what materials are worth.
struct ImproveHeroReply {
  int no = 0, lv = 0, rank = 0, color = 0;
  std::array<std::optional<ImproveSlot>, kHeroSlots> slot;
  std::map<int, double> plainExp, improvementExp;  ///< By the material's colour.

  double experienceOf(const ItemMaster& material) const;
  double priceOf(const ItemMaster& material, const ImproveSlot& target) const;
};

/// A slot after its improvement.
struct ImproveResult {
  int64_t balance = 0;  ///< What is left of the gold or the diamonds, whichever was paid.
  int alv = 0, aexp = 0, power = 0;
};

/// Item numbers and their counts.
using MaterialPicks = std::map<int, int>;

// Slots count from 1.
void improveChoice(Server& server, int hero, Done<ImproveHeroReply> done);
void improveWithMaterials(Server& server, int hero, int slot, const MaterialPicks& picks, Done<ImproveResult> done);
void improveToTop(Server& server, int hero, int slot, int gem, Done<ImproveResult> done);

}  // namespace tulvex::api
