// The trials and the special gates. A win uses one of the day's chances and starts the gate's cool-down.
#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/campaign.h"
#include "devserver/economy.h"

namespace tulvex::dev {
namespace {

constexpr int kStagesPerGate = 10;
constexpr int kCoolDownSeconds = 300;
constexpr int kCompactCard = -1;
constexpr size_t kRewardsShown = 5;

/// The trials, or the special gates.
struct Hall {
  // Names the endpoint, and begins the key under which each gate's battles and visits are kept.
  const char* kind;
  const char* dailyKey;
  int firstStage;
  int chancesADay;
};
// Gates point at these objects and gateOf compares addresses, so a copy of a hall would match no
// gate.
constexpr Hall kTrials{"trial", "trialCnt", kFirstEventStage, 5};
constexpr Hall kSpecialGates{"timeRift", "timeriftCnt", kFirstEventStage + 100, 2};

struct Gate {
  const Hall* hall;
  int no;
  const char* name;
  std::string_view weekdays;  ///< 0 is Sunday.

  // Trial 2 has its base 20 above firstStage and owns the stages 21 to 29 above it. The base
  // itself belongs to no gate.
  int stageBase() const { return hall->firstStage + kStagesPerGate * no; }
  bool has(int stage) const { return stage > stageBase() && stage < stageBase() + kStagesPerGate; }
  /// Also the kind of the party that fights in it.
  std::string key() const { return fmt::format("{}{}", hall->kind, no); }
};
constexpr Gate kGates[]{{&kTrials, 1, "鋼の試練", "0123456"},
                        {&kTrials, 2, "魔の試練", "0135"},
                        {&kTrials, 3, "乙女の試練", "0246"},
                        {&kSpecialGates, 1, "黄金のゲート", "0135"},
                        {&kSpecialGates, 2, "叡智のゲート", "0246"}};

const Gate& gateOf(const Hall& hall, int stage) {
  const auto found =
      std::ranges::find_if(kGates, [&](const Gate& gate) { return gate.hall == &hall && gate.has(stage); });
  // Also refuses a stage of the other hall, as the gates of one hall don't match the other.
  require(found != std::end(kGates));
  return *found;
}

/// A veteran is let in on any day.
bool isOpen(Call& call, const Gate& gate) {
  constexpr int kDay = 86400, kFirstWeekday = 4, kJapan = 9 * 3600;
  // Nine hours are added so that days are counted by Japan's calendar. The first of January 1970
  // was a Thursday, hence 4: day 3 gives (3 + 4) % 7 = 0, a Sunday.
  const int64_t weekday = ((World::startOfDay(call.world.today()) + kJapan) / kDay + kFirstWeekday) % 7;
  return call.player().kind == AccountKind::Veteran || gate.weekdays.find(std::to_string(weekday)) != std::string::npos;
}

/// `wins`, and when the gate is `ready` again.
Json& visitsToday(Call& call, const Gate& gate) {
  Json& visits = todaysDocument(call.world, call.player(), "gates")[gate.key()];
  // Fills in the entry on the first visit, so the readers below can take both numbers without a
  // default.
  if (visits.is_null()) visits = {{"wins", 0}, {"ready", 0}};
  return visits;
}

int chancesLeft(Call& call, const Gate& gate) {
  return gate.hall->chancesADay - visitsToday(call, gate)["wins"].get<int>();
}

// Never negative, because start demands exactly 0 and the client shows the value as a waiting
// time.
int64_t waitLeft(Call& call, const Gate& gate) {
  return std::max<int64_t>(visitsToday(call, gate)["ready"].get<int64_t>() - call.world.now(), 0);
}

int levelFor(Call& call, int stage) { return call.masters().row("campaignMasters", stage).at("level"); }

Json gateEntry(Call& call, const Gate& gate) {
  Json entry{{"no", gate.no},
             {"name", gate.name},
             {"thum", "image/ui/trial/" + gate.key()},
             {"open", isOpen(call, gate) ? "open" : gate.weekdays},
             {"chanceNum", chancesLeft(call, gate)},
             {"waittime", waitLeft(call, gate)}};
  std::vector<int> rewards;
  for (const auto& [no, stage] : call.masters().stages()) {
    if (!gate.has(no)) continue;
    entry["rules"] = stage.rules;
    // Difficulties count from 1, being the distance from the gate's base.
    entry["data"].push_back({{"difficulty", no - gate.stageBase()}, {"lv", levelFor(call, no)}, {"no", no}});
    for (const int item : stage.drops) {
      // Collects the first five different drops in the order of the stages, so the easier stages
      // come first.
      if (rewards.size() < kRewardsShown && std::ranges::count(rewards, item) == 0) rewards.push_back(item);
    }
  }
  entry["item"] = rewards;
  return entry;
}

Reply list(Call& call, const Hall& hall) {
  Json gates = Json::array();
  for (const Gate& gate : kGates) {
    if (gate.hall == &hall) gates.push_back(gateEntry(call, gate));
  }
  return gates;
}

// The gate goes unused, but the signature has to match start and clear, which addHall registers in
// the same loop.
Reply card(Call& call, const Gate&, const StageMaster& stage) {
  Json card = stageCard(call.world, call.player(), stage);
  card["type"] = kCompactCard;
  return card;
}

Reply start(Call& call, const Gate& gate, const StageMaster& stage) {
  // Opening day, chances and cool-down are checked only here. clear takes a win even if the gate
  // has closed during the battle.
  require(isOpen(call, gate) && chancesLeft(call, gate) > 0 && waitLeft(call, gate) == 0);
  require(call.player().level >= levelFor(call, stage.no));
  require(call.player().stamina >= stage.stamina, "stamina");
  // The gate's key is the kind of the battle, and clear must settle under the same one.
  return stageStart(call, gate.key(), stage);
}

Reply clear(Call& call, const Gate& gate, const StageMaster& stage) {
  return settleOnce(call, gate.key(), stage.no, [&] {
    Account& player = call.player();
    spendStamina(player, std::min(stage.stamina, player.stamina));
    Json& visits = visitsToday(call, gate);
    // The new value is built from the old wins before it replaces them. With 1 win stored it
    // becomes 2, and the gate is ready again 300 seconds from now.
    visits = {{"wins", visits["wins"].get<int>() + 1}, {"ready", call.world.now() + kCoolDownSeconds}};
    noteDaily(call.world, player, gate.hall->dailyKey);
    return stageRewards(call, stage);
  });
}

void addHall(Registry& registry, const Hall& hall) {
  const std::string endpoint = std::string(hall.kind) + ".php";
  // Holds the hall by reference, so the hall must outlive the registry. The constants above do.
  registry.on(endpoint, "t@check", [&hall](Call& call) { return list(call, hall); });
  for (const auto& [command, handler] : {std::pair{"t@prepare", &card}, {"t@start", &start}, {"t@clear", &clear}}) {
    // Copies the function pointer, because the loop's pair is gone by the time a call arrives.
    registry.on(endpoint, command, [&hall, answer = handler](Call& call) {
      const StageMaster& stage = call.masters().stage(call.query.number("cid"));
      return answer(call, gateOf(hall, stage.no), stage);
    });
  }
}

}  // namespace

void addGates(Registry& registry) {
  addHall(registry, kTrials);
  addHall(registry, kSpecialGates);
}

}  // namespace tulvex::dev
