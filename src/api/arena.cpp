/*
 * Speaks to the server for both arena leagues: standings, opponents, purchases, replays and
 * rankings. The league picks the endpoint or the command, and separate readers bring the
 * differently named fields of the two leagues into the same Contender. Allowances and purchases
 * share their code between the leagues. The readers run when the reply arrives, so what they need
 * from the request is captured by value.
 */
#include "api/arena.h"

#include "api/names.h"

#include "core/text.h"

namespace tulvex::api {
namespace {

constexpr const char* kProfiles = "getEnemyData.php";

const char* endpointOf(League league) { return league == League::Arena ? "arena.php" : "grandArena.php"; }

// The prefix goes before each field name, so "e" reads "ename", "eavatar", "elv" and "evip".
// Replays use it to tell the two sides apart.
Face readFace(const Json& record, const std::string& prefix = "") {
  return {readName(record[prefix + "name"]), record[prefix + "avatar"].toInt(0), record[prefix + "lv"].toInt(),
          record[prefix + "vip"].toInt(0) == 1};
}

// Without a "heros" field teams stays empty; with one it holds a single team, even if that team
// has no heroes.
Contender readArenaContender(const Json& record) {
  Contender player{record["mid"].toInt64(0), readFace(record), record["myrank"].toInt(), record["arenaWin"].maybeInt(),
                   record["power"].maybeInt()};
  if (record["heros"].present()) player.teams.push_back(record["heros"].list(readHeroRow));
  return player;
}

// The teams sit under a different key depending on the command, hence teamsKey. When the key is
// present there are always three entries, in the order team1 to team3, so an index into teams
// names the same team even if another is empty.
Contender readGrandContender(const Json& record, std::string_view teamsKey) {
  Contender player{record["mid"].toInt64(0), readFace(record), record["gmyrank"].toInt(),
                   record["garenaWin"].maybeInt(), record["gpower"].maybeInt()};
  if (!record[teamsKey].present()) return player;
  for (const char* team : {"team1", "team2", "team3"}) player.teams.push_back(record[teamsKey][team].list(readHeroRow));
  return player;
}

// An offer needs both its level and its text; with one of them absent there is none.
std::optional<VipOffer> readOffer(const Json& level, const Json& text) {
  if (!level.present() || !text.present()) return {};
  return VipOffer{level.toInt(), text.toText()};
}

/// These two flags count only as numbers, not as text.
bool isExactly(const Json& flag, int value) { return flag.isNumber() && flag.maybeInt() == value; }

// vipResetF has two uses: its presence allows the refill offer, and the number 0 greys it. With
// vipResetF at 1, a level and a text, the offer is shown and not greyed; without vipResetF there
// is no offer, whatever the other two fields hold.
Allowance readAllowance(const Json& status) {
  return {.btCnt = status["btCnt"].toInt(),
          .btCntMax = status["btCntMax"].toInt(),
          .canRefill = status["resetCnt"].toInt(0) > 0,
          .refillOffer =
              status["vipResetF"].present() ? readOffer(status["vipReset"], status["vipResetTxt"]) : std::nullopt,
          .refillOfferGreyed = isExactly(status["vipResetF"], 0),
          .cool = status["cool"].maybeInt(),
          .canShorten = isExactly(status["coolReset"], 1),
          .shortenOffer = readOffer(status["vipCool"], status["vipCoolTxt"])};
}

// The query is built by hand rather than with server.query, which puts its parameters in the order
// t, p, mid. The check and buy steps differ only in p.
Call purchase(const Server& server, League league, ArenaGoods goods, std::string_view step) {
  return {endpointOf(league),
          Query("t", goods == ArenaGoods::Battles ? "cnt" : "cool").add("p", step).add("mid", server.accountId())};
}

// The viewer attacked if the record's mid is theirs, and the opponent is then read from the "e"
// fields, otherwise from the "m" fields. Places move just for a won attack or a failed defence.
// For viewer 7, a record with mid 7, winid 7 and rankUp 12 gives 12; with another winner it stays
// 0.
ReplayEntry readReplay(const Json& record, int64_t viewer) {
  const bool attacked = record["mid"].toInt64() == viewer, won = record["winid"].toInt64() == viewer;
  ReplayEntry entry{record["id"].toInt64(), readFace(record, attacked ? "e" : "m"), won, 0,
                    record["battleTime"].toInt64()};
  if (attacked && won) entry.places = std::max(record["rankUp"].toInt(0), 0);
  // A loss is kept at 0 or below: a rankDown of -4 stays -4, while 4 becomes 0.
  if (!attacked && !won) entry.places = std::min(record["rankDown"].toInt(0), 0);
  return entry;
}

RankingReply readRanking(const Json& reply) {
  RankingReply ranking;
  if (reply["mydata"].present()) ranking.mydata = readArenaContender(reply["mydata"]);
  // An entry's rank is its position in the reply, counted from 1, so the list must keep the
  // server's order. Wins, power and teams stay unset here.
  for (int rank = 0; const Json& entry : reply["list"].container().items()) {
    ranking.list.push_back({entry["mid"].toInt64(), readFace(entry), ++rank});
  }
  return ranking;
}

}  // namespace

void arenaStatus(Server& server, Done<ArenaStatus> done) {
  const auto read = [](const Json& reply) {
    return ArenaStatus{splitNumbers(reply["party"].toText("")), reply["myrank"].toInt(),
                       reply["replayLog"].toInt(0) == 1, readAllowance(reply), reply["list"].list(readArenaContender)};
  };
  server.ask({endpointOf(League::Arena), server.query("t", "check")}, read, std::move(done));
}

void arenaRefresh(Server& server, Done<std::vector<Contender>> done) {
  const auto read = [](const Json& reply) { return reply["list"].container().list(readArenaContender); };
  server.ask({endpointOf(League::Arena), server.query("t", "refresh")}, read, std::move(done));
}

void grandArenaStatus(Server& server, Done<GrandArenaStatus> done) {
  const auto read = [](const Json& reply) {
    return GrandArenaStatus{reply["gmyrank"].toInt(),          reply["garenaParty"].toText(""),
                            reply["garenaPartyDS"].toText(""), readAllowance(reply),
                            reply["fee"].toInt64(0),           reply["coin"].toInt64(0)};
  };
  server.ask({endpointOf(League::Grand), server.query("t", "check")}, read, std::move(done));
}

// A missing list gives an empty optional, while a list without entries gives an empty vector, so
// callers can tell the two apart. The lambda spells out its return type because the bare braces
// could not be deduced.
void grandOpponents(Server& server, bool others, Done<GrandOpponents> done) {
  const auto read = [](const Json& reply) -> GrandOpponents {
    if (!reply.container()["list"].present()) return {};
    return reply["list"].list([](const Json& record) { return readGrandContender(record, "party"); });
  };
  server.ask({endpointOf(League::Grand), server.query("t", others ? "refresh" : "select")}, read, std::move(done));
}

// The reader takes the coin figure from the reply; the word "error" is the refusal for having
// nothing to collect.
void collectGrandCoins(Server& server, Done<int64_t> done) {
  server.ask(
      {.endpoint = endpointOf(League::Grand),
       .query = server.query("t", "coin"),
       .words = {"error"},
       .changes = Change::Records},
      [](const Json& reply) { return reply["coin"].toInt64(); }, std::move(done));
}

void arenaOffer(Server& server, League league, ArenaGoods goods, Done<PurchaseOffer> done) {
  Call call = purchase(server, league, goods, "check");
  (goods == ArenaGoods::Battles ? call.words : call.exactWords) = {"chanceover"};
  const auto read = [](const Json& reply) { return PurchaseOffer{reply["useGem"].toInt(), reply["maxCnt"].toInt(0)}; };
  server.ask(std::move(call), read, std::move(done));
}

// Counts are read just for a refill in the arena. For the grand arena or a shortened wait, btCnt
// and btCntMax stay 0 and must not be taken for the real allowance.
void arenaBuy(Server& server, League league, ArenaGoods goods, Done<ArenaPurchase> done) {
  const auto read = [withCount = league == League::Arena && goods == ArenaGoods::Battles](const Json& reply) {
    const int64_t gem = reply["gem"].toInt64();
    return withCount ? ArenaPurchase{gem, reply["btCnt"].toInt(), reply["btCntMax"].toInt()} : ArenaPurchase{gem};
  };
  Call call = purchase(server, league, goods, "buy");
  call.changes = Change::Header | Change::Records;
  server.ask(std::move(call), read, std::move(done));
}

// The account id is copied when the request is made, so the replies are judged from the side of
// the player who asked.
void replayList(Server& server, League league, Done<std::vector<ReplayEntry>> done) {
  const auto read = [viewer = server.accountId()](const Json& reply) {
    return reply.container()["replay"].list([viewer](const Json& record) { return readReplay(record, viewer); });
  };
  server.ask({endpointOf(league), server.query("t", "replay")}, read, std::move(done));
}

// The enum's number is sent as the mode, 1 or 2, so renumbering RankingPeriod changes the request.
void ranking(Server& server, League league, RankingPeriod period, Done<RankingReply> done) {
  const Query query =
      server.query("t", league == League::Arena ? "arena" : "garena").add("mode", static_cast<int>(period));
  server.ask({"ranking.php", query}, readRanking, std::move(done));
}

void opponentDetail(Server& server, int64_t mid, Done<Contender> done) {
  server.ask({kProfiles, server.query("t", "arena").add("eid", mid)}, readArenaContender, std::move(done));
}

// In this reply the grand league keeps its teams under "list", not under "party" as in the list of
// opponents.
void rankerDetail(Server& server, League league, int64_t mid, Done<Contender> done) {
  const bool grand = league == League::Grand;
  const auto read = [grand](const Json& reply) {
    return grand ? readGrandContender(reply, "list") : readArenaContender(reply);
  };
  server.ask({kProfiles, server.query("t", grand ? "grandrank" : "ranking").add("eid", mid)}, read, std::move(done));
}

}  // namespace tulvex::api
