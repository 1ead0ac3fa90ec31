/*
 * Starts battles, settles them and keeps what has to last between the two. stageStart or duelStart
 * writes a ticket into the "battle" document and builds the reply; settleOnce later checks the
 * request against that ticket and runs the rewards, for which stageRewards reads the ticket's
 * drops and gold. A new start replaces the ticket, so only the battle started last can be settled.
 * Replays and the conditions carried between battles have documents of their own.
 */
#include "devserver/battles.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "devserver/economy.h"
#include "devserver/hero_stats.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

constexpr int kDuelSeconds = 90;
constexpr int kDropChance = 60;  // for each listed item but the first, which always drops

Party partyOf(const Account& account, const std::string& kind) {
  return account.parties.contains(kind) ? account.parties.at(kind) : Party{};
}

Json soulRecords(const Masters& masters, const Account& owner, const Party& party) {
  Json slots = Json::object();
  // The number moves on even if no row matches, so later souls keep their places: without a row
  // for the second of three, the keys are "1" and "3".
  for (int slot = 1; const int no : party.souls) {
    const int lv = owner.souls.contains(no) ? owner.souls.at(no).lv : 0;
    for (const Json& row : masters.rows("dragonSoulMasters")) {
      if (row.at("no") == no && row.at("lv") == lv) slots[std::to_string(slot)] = row;
    }
    ++slot;
  }
  return slots;
}

/// Waves and their places are maps keyed from "1", and the whole travels as text.
std::string waveText(const Json& waves) {
  // Starts as an object so that no waves gives {} and not null. waves[0][1] ends up under "1",
  // then "2".
  Json map = Json::object();
  for (size_t wave = 0; wave < waves.size(); ++wave) {
    for (size_t place = 0; place < waves[wave].size(); ++place) {
      map[std::to_string(wave + 1)][std::to_string(place + 1)] = waves[wave][place];
    }
  }
  return map.dump();
}

Json startReply(Call& call, const Party& party, const Json& waves) {
  // timeOver carries a random number, not a time.
  return {{"timeOver", call.world.random(1, 1'000'000'000)},
          {"wave", waveText(waves)},
          {"dragonSoul", soulRecords(call.masters(), call.player(), party)}};
}

Json& replayOf(Call& call) {
  return call.world.document(fmt::format("replay{}", ticketOf(call).at("logID").get<int>()));
}

// Two players can own a hero of the same number, so the owner is part of the key.
std::string conditionKey(AccountId owner, int no) { return fmt::format("{}/{}", owner, no); }

}  // namespace

Json& ticketOf(Call& call) { return call.document("battle"); }

Json stageStart(Call& call, const std::string& kind, const StageMaster& stage) {
  Json waves = Json::array();
  int enemies = 0;
  for (const auto& wave : stage.waves) enemies += static_cast<int>(wave.size());
  require(enemies > 0);
  for (const auto& wave : stage.waves) {
    Json& places = waves.emplace_back();
    for (const StageEnemy& enemy : wave) {
      Json& entry = places.emplace_back(Json{{"no", enemy.no},
                                             {"lv", enemy.lv},
                                             {"color", enemy.color},
                                             {"rank", enemy.rank},
                                             {"gold", stage.gold / enemies}});
      if (!enemy.size.empty()) entry["size"] = enemy.size;
    }
  }
  Json drops = Json::object();
  for (size_t i = 0; i < stage.drops.size(); ++i) {
    if (i > 0 && !call.world.chance(kDropChance)) continue;
    // Goes backwards from the last wave and wraps round: with three waves, items 0, 1, 2 and 3 go
    // to waves 3, 2, 1 and 3. An item that fails its chance still uses up its turn.
    Json& wave = waves[waves.size() - 1 - i % waves.size()];
    wave[call.world.random(0, static_cast<int>(wave.size()) - 1)]["drop"].push_back(stage.drops[i]);
    const std::string item = std::to_string(stage.drops[i]);
    drops[item] = drops.value(item, 0) + 1;
  }
  // Drops any settled reply along with the old ticket. The gold is rounded down to what the
  // enemies show: 100 among 3 is 33 each, so 99 is paid out.
  ticketOf(call) = {{"kind", kind}, {"cid", stage.no}, {"drops", drops}, {"gold", stage.gold / enemies * enemies}};

  Json reply = startReply(call, partyOf(call.player(), kind), waves);
  reply.update({{"timeLimit", stage.timeLimit},
                {"rules", stage.rules},
                {"battleImg", stage.battleImg},
                {"heroAdd", stage.heroAdd},
                {"replayOK", 0},
                {"autoOK", 1}});
  if (!stage.bgm.empty()) reply["bgm"] = stage.bgm;
  return reply;
}

Json duelStart(Call& call, const std::string& kind, const Party& attackers, const Account& opponent,
               const Party& defenders) {
  require(!defenders.heroes.empty());
  Json places = Json::array();
  for (const int no : defenders.heroes) {
    const Hero& hero = opponent.heroes.at(no);
    places.push_back({{"no", no}, {"lv", hero.lv}, {"color", hero.color}, {"rank", hero.rank}});
  }
  ticketOf(call) = {{"kind", kind}, {"cid", opponent.id}};
  // A duel is one wave, so the places are wrapped in an outer array.
  Json reply = startReply(call, attackers, Json::array({places}));
  reply.update({{"timeLimit", kDuelSeconds}, {"rules", 0}, {"battleImg", "arena"}, {"starView", 0}});
  reply["dragonSoulEnemy"]["1"] = soulRecords(call.masters(), opponent, defenders);
  return reply;
}

Json settleOnce(Call& call, const std::string& kind, int64_t cid, const std::function<Json()>& settle) {
  Json& ticket = ticketOf(call);
  require(ticket.value("kind", "") == kind && ticket.at("cid") == cid);
  // A repeated request finds the stored reply, so settle and its grants run once per ticket. If
  // settle throws, no reply is stored.
  if (!ticket.contains("reply")) ticket["reply"] = settle();
  // A copy, so that stamina and gold are current in each answer while the stored reply stays as it
  // was.
  Json reply = ticket["reply"];
  reply["stamina"] = call.player().stamina;
  reply["money"] = call.player().gold;
  return reply;
}

// Needs a ticket from stageStart: a duel's has no gold or drops, and at() would throw.
Json stageRewards(Call& call, const StageMaster& stage) {
  Account& player = call.player();
  const Json& ticket = ticketOf(call);
  Json reply{{"campexp", stage.exp}};
  player.gold += ticket.at("gold").get<int64_t>();

  const Json reported = Json::parse(call.query.text("idata"));
  for (const auto& [item, count] : reported.items()) {
    // The client's count is capped by the ticket: 3 reported of 2 dropped gives 2, and an item
    // that did not drop gives 0.
    const int no = parseInt(item), qty = std::min(count.get<int>(), ticket.at("drops").value(item, 0));
    grantItem(player, no, qty);
    if (isDragonSoul(no)) reply["DSoul"].push_back(grantSoulPieces(player, no, qty));
  }

  if (const auto rise = grantTeamExp(call.world, player, stage.exp)) reply["levelup"] = *rise;
  reply["lv"] = player.level;
  for (const int no : partyOf(player, ticket.at("kind")).heroes) {
    Hero& hero = player.heroes.at(no);
    Json growth = grantHeroExp(call.world, player, hero, stage.heroExp);
    growth["power"] = heroPower(call.masters(), hero);
    // For a hero whose experience stops at the maximum without a new level, getexp is the real
    // gain: from 90 to 100 of 100 it is 10, however large stage.heroExp is.
    if (growth["aLv"] == growth["bLv"] && growth["aexp"] == growth["amax"]) {
      growth.update({{"option", "max"}, {"getexp", hero.exp - growth["bexp"].get<int>()}});
    }
    reply["herolv"][std::to_string(no)] = growth;
  }
  return reply;
}

void openReplay(Call& call, Json& startReply) {
  Json& counter = call.world.document("replays");
  const int id = counter["last"] = counter.value("last", 0) + 1;
  // Comes before the loop, where replayOf looks it up.
  ticketOf(call)["logID"] = id;
  startReply.update({{"logID", id}, {"mid", call.player().id}});
  // The reply must hold all of these, as at() throws otherwise; starView comes from duelStart but
  // not from stageStart.
  for (const char* field : {"timeOver", "timeLimit", "logID", "mid", "rules", "battleImg", "starView"}) {
    replayOf(call)[field] = startReply.at(field);
  }
}

// Adds the client's data to the replay that the ticket names, so openReplay has to come first.
void closeReplay(Call& call) { replayOf(call)["randomData"] = call.query.text("random"); }

std::optional<Condition> carriedCondition(World& world, const Account& crusader, AccountId owner, int no) {
  const Json& all = world.document(crusader, "conditions");
  const auto found = all.find(conditionKey(owner, no));
  if (found == all.end()) return {};
  // Same order as setCarriedCondition writes: hp, then energy.
  return Condition{found->at(0), found->at(1)};
}

void setCarriedCondition(World& world, const Account& crusader, AccountId owner, int no, Condition condition) {
  world.document(crusader, "conditions")[conditionKey(owner, no)] = {condition.hp, condition.energy};
}

void clearCarriedConditions(World& world, const Account& crusader) {
  world.document(crusader, "conditions") = Json::object();
}

}  // namespace tulvex::dev
