#pragma once

#include "api/currency.h"
#include "app/local_rows.h"
#include "app/server.h"

namespace tulvex::api {

/// The arena of one team a side, or the grand arena of three.
enum class League { Arena, Grand };

/// How a player appears in lists.
struct Face {
  std::string name;
  int avatar = 0, lv = 0;
  bool vip = false;
};

/// A player's standing in a league. Which parts are known depends on the command.
struct Contender {
  int64_t mid = 0;
  Face face;
  int rank = 0;
  std::optional<int> wins, power;
  std::vector<std::vector<HeroRow>> teams;  ///< The defenders: none, or as many teams as the league has.
};

/// Today's battles, the wait before the next, and what diamonds can do about either.
struct Allowance {
  int btCnt = 0, btCntMax = 0;
  bool canRefill = false;
  std::optional<VipOffer> refillOffer;
  bool refillOfferGreyed = false;
  std::optional<int> cool;  ///< Seconds.
  bool canShorten = false;
  std::optional<VipOffer> shortenOffer;

  int64_t left() const { return int64_t{btCntMax} - btCnt; }
};

/// All that the arena's screen shows.
struct ArenaStatus {
  std::vector<int> party;
  int myrank = 0;
  bool replayLog = false;
  Allowance allowance;
  std::vector<Contender> list;
};

/// All that the grand arena's screen shows.
struct GrandArenaStatus {
  int gmyrank = 0;
  std::string garenaParty, garenaPartyDS;  ///< Such as "1,2/3/4".
  Allowance allowance;
  int64_t fee = 0, coin = 0;  ///< Earned in an hour, and waiting.
};

void arenaStatus(Server& server, Done<ArenaStatus> done);
void arenaRefresh(Server& server, Done<std::vector<Contender>> done);
void grandArenaStatus(Server& server, Done<GrandArenaStatus> done);
/// Nothing when the reply has no list.
using GrandOpponents = std::optional<std::vector<Contender>>;
void grandOpponents(Server& server, bool others, Done<GrandOpponents> done);
/// Refused with "error" when there are none.
void collectGrandCoins(Server& server, Done<int64_t> done);

/// What diamonds buy in a league.
enum class ArenaGoods { Battles, Shortening };

/// The price, and how many more refills can be had.
struct PurchaseOffer {
  int useGem = 0, maxCnt = 0;
};

/// The diamonds left; after the arena's refill also the new count.
struct ArenaPurchase {
  int64_t gem = 0;
  int btCnt = 0, btCntMax = 0;
};

/// Refusal: "chanceover".
void arenaOffer(Server& server, League league, ArenaGoods goods, Done<PurchaseOffer> done);
void arenaBuy(Server& server, League league, ArenaGoods goods, Done<ArenaPurchase> done);

/// A past battle, from the player's side.
struct ReplayEntry {
  int64_t id = 0;
  Face opponent;
  bool won = false;
  int places = 0;  ///< Gained by a won attack, or below 0 lost by a failed defence.
  int64_t battleTime = 0;
};

void replayList(Server& server, League league, Done<std::vector<ReplayEntry>> done);

/// The player's own place, and everybody from the first on.
struct RankingReply {
  std::optional<Contender> mydata;
  std::vector<Contender> list;
};

enum class RankingPeriod { RealTime = 1, Daily = 2 };

void ranking(Server& server, League league, RankingPeriod period, Done<RankingReply> done);
void opponentDetail(Server& server, int64_t mid, Done<Contender> done);
void rankerDetail(Server& server, League league, int64_t mid, Done<Contender> done);

}  // namespace tulvex::api
