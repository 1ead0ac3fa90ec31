// The screens and the matches of both arenas. A match is counted, and its cool-down begins, at the start of its first
// fight, so walking away from one gains nothing.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/campaign.h"
#include "devserver/economy.h"
#include "devserver/features/league.h"
#include "devserver/features/mail.h"
#include "devserver/features/vip.h"

namespace tulvex::dev {
namespace {

constexpr int kMatchesPerDay = 5, kCoolSeconds = 300;
constexpr int kRefillPrice = 50, kShorteningPrice = 20, kShorteningsPerVip = 2;
// Up to kReach players above are considered, of whom kOffered remain; each player's record keeps
// the newest kKeptReplays fights.
constexpr size_t kOffered = 3, kReach = 8, kKeptReplays = 20;
constexpr int kGemsPerBestPlace = 5;
constexpr int kResendSeconds = 30;

/// One request to one of the arenas.
class Desk {
 public:
  // A Desk serves a single call and holds only references, so what it changes goes straight into
  // the world and the player's account.
  Desk(Call& call, const League& league) : call_(call), world_(call.world), league_(league), player_(call.player()) {}

  Reply check() {
    Json status = allowance();
    status[league_.rankKey] = rank();
    if (league_.isGrand()) {
      status.update({{"garenaParty", teamsText(&Party::heroes)},
                     {"garenaPartyDS", teamsText(&Party::souls)},
                     {"fee", grandCoinsPerHour(rank())},
                     {"coin", waitingGrandCoins(world_, player_)}});
    } else {
      // Reports the unread mark without clearing it, which replays() does. The list of opponents
      // is drawn anew on each check.
      status.update(
          {{"party", teamsText(&Party::heroes)}, {"replayLog", record().value("unread", 0)}, {"list", opponents()}});
    }
    return status;
  }

  Reply offerOpponents() { return Json{{"list", opponents()}}; }

  Reply replays() {
    record()["unread"] = 0;
    return Json{{"replay", record().value("replays", Json::array())}};
  }

  Reply collectCoins() {
    Json& waiting = waitingGrandCoins(world_, player_);
    // Emptied in the same step as it is read, so a repeated request finds 0 and is refused.
    const int64_t coins = std::exchange(waiting, 0);
    require(coins > 0);
    player_.coins["grandCoin"] += coins;
    return Json{{"coin", coins}};
  }

  Reply offerRefill() {
    require(refillsLeft() > 0, "chanceover");
    return Json{{"useGem", refillPrice()}, {"maxCnt", refillsLeft()}};
  }

  Reply buyRefill() {
    // A refill is sold only when the day's matches are used up, since it sets their count back to
    // 0 and would otherwise waste what was left.
    require(refillsLeft() > 0 && countOf("matches") >= kMatchesPerDay);
    // Paid before counting, because the price follows from the refills so far: the first of a day
    // costs 50, the second 100, the third 150.
    spendGems(player_, refillPrice());
    count("refills");
    today()["matches"] = 0;
    return Json{{"gem", player_.gems}, {"btCnt", 0}, {"btCntMax", kMatchesPerDay}};
  }

  Reply offerShortening() {
    require(mayShorten(), "chanceover");
    return Json{{"useGem", kShorteningPrice}};
  }

  Reply buyShortening() {
    // Without a running cool-down the gems would buy nothing.
    require(mayShorten() && coolSeconds() > 0);
    spendGems(player_, kShorteningPrice);
    count("shortenings");
    record().erase("coolUntil");
    return Json{{"gem", player_.gems}};
  }

  Reply start() {
    const Account& opponent = world_.account(call_.query.id("eid"));
    // Only the grand arena plays a match in several fights; elsewhere each start is the first
    // fight of a new match.
    const int wave = league_.isGrand() ? call_.query.count("wave") : 1;
    const Json asked{league_.kind, opponent.id, wave};
    // The same start asked again within kResendSeconds, with no reply on the ticket yet, gets the
    // stored answer. A repeated request thus neither counts a second match nor fails on the
    // cool-down that the first one began.
    if (const Json& ticket = ticketOf(call_); ticket.value("asked", Json()) == asked && !ticket.contains("reply") &&
                                              world_.now() - ticket.at("time").get<int64_t>() <= kResendSeconds) {
      return ticket.at("start");
    }
    // Must come first, as it writes the match that is read next. Later waves skip it and need the
    // match that wave 1 left behind.
    if (wave == 1) beginMatch(opponent);
    Json& match = record().at("match");
    require(match.at("opponent") == opponent.id && match.at("next") == wave);
    // Marks a fight as under way. Wave 2 or 3 cannot start until settle() writes its number here.
    match["next"] = 0;
    const Party& attackers = player_.parties.at(league_.isGrand() ? fmt::format("garena{}", wave) : "arena");
    Json reply = duelStart(call_, league_.kind, attackers, opponent, defendersOf(league_, opponent, wave));
    openReplay(call_, reply);
    // Adds to the ticket instead of replacing it, since fileReplay() later reads its logID.
    ticketOf(call_).update({{"asked", asked}, {"time", world_.now()}, {"start", reply}});
    return reply;
  }

  // The opponent's number arrives as `cid` after a victory but as `eid` after a defeat.
  Reply clear() { return settle(call_.query.id("cid"), true); }
  Reply lose() { return settle(call_.query.id("eid"), false); }

 private:
  Json& record() { return recordOf(world_, league_, player_); }
  Json& today() { return todaysDocument(world_, player_, fmt::format("{}Today", league_.kind)); }
  // A counter missing from the day's document reads as 0, so nothing has to set it up.
  int countOf(const char* what) { return today().value(what, 0); }
  void count(const char* what) { today()[what] = countOf(what) + 1; }
  int rank() { return rankOf(world_, league_, player_); }

  // One refill a day per VIP level, so none at level 0.
  int refillsLeft() { return player_.vip - countOf("refills"); }
  int refillPrice() { return kRefillPrice * (1 + countOf("refills")); }
  bool mayShorten() { return countOf("shortenings") < kShorteningsPerVip * player_.vip; }
  int64_t coolSeconds() {
    // Zero or negative once the time is over or when no cool-down was set. The upper bound matters
    // if the clock has gone back, which would otherwise stretch the wait beyond kCoolSeconds.
    return std::min<int64_t>(record().value("coolUntil", int64_t{0}) - world_.now(), kCoolSeconds);
  }

  Json allowance() {
    Json status{{"btCnt", countOf("matches")},
                {"btCntMax", kMatchesPerDay},
                {"resetCnt", refillsLeft()},
                {"coolReset", mayShorten() ? 1 : 0}};
    if (coolSeconds() > 0) status["cool"] = coolSeconds();
    // Advertises the next VIP level, if there is one. The numbers in the texts repeat the rules of
    // refillsLeft() and mayShorten(): at level 2 the player reads of 3 refills and 6 shortenings.
    // Change them together.
    if (const int vip = player_.vip + 1; vip <= kTopVip) {
      status.update({{"vipResetF", 0},
                     {"vipReset", vip},
                     {"vipResetTxt", fmt::format("VIP{0}になると、\n対戦回数を1日{0}回回復できます。", vip)},
                     {"vipCool", vip},
                     {"vipCoolTxt", fmt::format("VIP{}になると、\nクールダウンを1日{}回短縮できます。", vip,
                                                kShorteningsPerVip * vip)}});
    }
    return status;
  }

  // Joins numbers with commas and teams with slashes, as in "1,2,3/4,5". An empty team keeps its
  // slash, so positions still tell the teams apart.
  std::string teamsText(std::vector<int> Party::*numbers) const {
    std::string text;
    for (int team = 1; team <= league_.teams; ++team) {
      const Party party = defendersOf(league_, player_, team);
      if (team > 1) text += "/";
      for (const char* comma = ""; const int no : party.*numbers)
        text += std::exchange(comma, ",") + std::to_string(no);
    }
    return text;
  }

  /// The next player up and two more within reach, best first. Near the top, players below fill the list.
  Json opponents() {
    const int own = rank();
    const std::vector<AccountId> ladder = ladderOf(world_, league_);
    std::vector<int> ranks;
    // Ranks count from 1 and the ladder from 0. Players whose first team has no defenders are
    // passed over.
    const auto consider = [&](int other) {
      if (!defendersOf(league_, world_.account(ladder[other - 1]), 1).heroes.empty()) ranks.push_back(other);
    };
    // Collects from the nearest rank upwards, so index 0 is the next player up. The thinning below
    // draws from index 1 on and spares that one: at rank 10, with ranks 9 to 2 eligible, 9 stays
    // and two of the others join it.
    for (int other = own - 1; other >= 1 && ranks.size() < kReach; --other) consider(other);
    for (int other = own + 1; other <= std::ssize(ladder) && ranks.size() < kOffered; ++other) consider(other);
    while (ranks.size() > kOffered) ranks.erase(ranks.begin() + world_.random(1, static_cast<int>(ranks.size()) - 1));
    std::ranges::sort(ranks);
    Json list = Json::array();
    for (const int other : ranks)
      list.push_back(profileOf(world_, league_, world_.account(ladder[other - 1]), "party"));
    return list;
  }

  void beginMatch(const Account& opponent) {
    // The number comes from the client, so it must name somebody else who stands on this league's
    // ladder.
    require(opponent.id != player_.id && std::ranges::count(ladderOf(world_, league_), opponent.id) > 0);
    require(countOf("matches") < kMatchesPerDay && coolSeconds() <= 0);
    count("matches");
    if (!league_.isGrand()) noteDaily(world_, player_, "arenaCnt");
    // Replaces any earlier match, so one left unfinished cannot be resumed.
    record().update({{"coolUntil", world_.now() + kCoolSeconds},
                     {"match", {{"opponent", opponent.id}, {"next", 1}, {"won", 0}, {"lost", 0}}}});
  }

  /// A match goes to whoever has won most of its fights.
  Json settle(AccountId opponentId, bool won) {
    return settleOnce(call_, league_.kind, opponentId, [&] {
      const Account& opponent = world_.account(opponentId);
      closeReplay(call_);
      Json& match = record().at("match");
      Json& tally = match.at(won ? "won" : "lost");
      tally = tally.get<int>() + 1;
      // With 3 teams the second win or the second defeat decides; with 1 team the first fight
      // does.
      const bool decided = tally > league_.teams / 2;
      Json reply{{"next", won ? "win" : "lose"}};
      // While undecided, the word gives way to the number of the next fight, stored for start() to
      // check: after one win and one defeat it is 3. A decided match keeps its 0.
      if (!decided) reply["next"] = match["next"] = match["won"].get<int>() + match["lost"].get<int>() + 1;
      const int places = decided && won ? climbOver(opponent, reply) : 0;
      fileReplay(opponent, won, places);
      return reply;
    });
  }

  /// Gives the places gained.
  int climbOver(const Account& opponent, Json& reply) {
    // All three are read before the swap changes the ranks. Without a recorded best, the rank held
    // now counts as the best so far.
    const int before = rank(), after = rankOf(world_, league_, opponent), best = record().value("best", before);
    record()["wins"] = record().value("wins", 0) + 1;
    record()["best"] = std::min(best, after);
    // Beating somebody further down is a win but moves nobody.
    if (after > before) return 0;
    swapRanks(world_, league_, player_, opponent);
    if (after < best && !league_.isGrand()) {
      // Paid per place beyond the old best: from 40 to 30 gives 50 gems. They are sent by mail and
      // not added to the account here.
      const int gems = kGemsPerBestPlace * (best - after);
      reply["mybest"] = {{"brank", best}, {"arank", after}, {"up", best - after}, {"getGem", gems}};
      sendMail(world_, player_,
               {.title = "闘技場 最高ランク更新",
                .text = fmt::format("{}位への到達、おめでとうございます。", after),
                .gifts = {{"gem", 0, gems}}});
    }
    return before - after;
  }

  void fileReplay(const Account& opponent, bool won, int places) {
    Json entry{{"id", ticketOf(call_).at("logID")},
               {"mid", player_.id},
               {"winid", won ? player_.id : opponent.id},
               {"rankUp", places},
               {"rankDown", -places},
               {"battleTime", world_.now()}};
    entry.update(faceOf(player_, "m"));
    entry.update(faceOf(opponent, "e"));
    // Both players get the same entry, newest first. as_const gives both pointers one type, which
    // the braced list needs.
    for (const Account* side : {&std::as_const(player_), &opponent}) {
      Json& list = recordOf(world_, league_, *side)["replays"];
      if (list.is_null()) list = Json::array();
      list.insert(list.begin(), entry);
      if (list.size() > kKeptReplays) list.erase(kKeptReplays);
    }
    // Only the opponent is notified; the player has just seen the fight.
    recordOf(world_, league_, opponent)["unread"] = 1;
  }

  Call& call_;
  World& world_;
  const League& league_;
  Account& player_;
};

}  // namespace

void addArenas(Registry& registry) {
  const auto add = [&](const League& league, const char* command, Reply (Desk::*answer)()) {
    // The handler outlives this function and keeps a reference to the league, so only objects that
    // last as long as the registry, such as kArena, may be passed.
    registry.on(league.endpoint, command, [&league, answer](Call& call) { return (Desk(call, league).*answer)(); });
  };
  for (const League* league : {&kArena, &kGrandArena}) {
    add(*league, "t@check", &Desk::check);
    add(*league, "t@refresh", &Desk::offerOpponents);
    add(*league, "t@replay", &Desk::replays);
    add(*league, "t@cnt&p@check", &Desk::offerRefill);
    add(*league, "t@cnt&p@buy", &Desk::buyRefill);
    add(*league, "t@cool&p@check", &Desk::offerShortening);
    add(*league, "t@cool&p@buy", &Desk::buyShortening);
    add(*league, "t@start", &Desk::start);
    add(*league, "t@clear", &Desk::clear);
    add(*league, "t@lose", &Desk::lose);
  }
  add(kGrandArena, "t@select", &Desk::offerOpponents);
  add(kGrandArena, "t@coin", &Desk::collectCoins);
  registry.onHomeStatus([](Call& call, Json& status) {
    ladderOf(call.world, kArena);  // a new day's coins are mailed whether or not anybody visits the arena
    status["arena"]["flag"] = recordOf(call.world, kArena, call.player()).value("unread", 0);
  });
}

}  // namespace tulvex::dev
