#pragma once

#include "app/rewards.h"
#include "app/server.h"

namespace tulvex::api {

/// The server's words: `bronze` is paid in gold, and `gold` in diamonds.
enum class GachaKind { bronze, gold };
inline const char* nameOf(GachaKind kind) { return kind == GachaKind::bronze ? "bronze" : "gold"; }

struct GachaPanel {
  std::string front_info, more_info, more_info10;
  bool isFree = false;
  bool usedUp = false;  ///< No more free rolls today.
  int waittime = 0, freeMax = 0, freeCnt = 0;
  int64_t priceOne = 0, priceTen = 0;
};

struct GachaState {
  GachaPanel bronze, gold;
  int64_t playerGold = 0;
  int goldchance = 0;  ///< Gold exchanges still open to the player.

  const GachaPanel& of(GachaKind kind) const { return kind == GachaKind::bronze ? bronze : gold; }
};

struct Prize {
  ItemRow item;  ///< For a hero, its information.
  std::optional<HeroPrize> hero;
};

struct Roll {
  GachaKind type = GachaKind::bronze;
  int64_t price = 0;
  int goldchance = 0;
  std::vector<Prize> list;  ///< Never empty.
};

void gachaCheck(Server& server, Then<GachaState> then);
/// Refused with "moneycharge", "money" or "gem".
void gachaRoll(Server& server, GachaKind kind, int count, Done<Roll> done);

}  // namespace tulvex::api
