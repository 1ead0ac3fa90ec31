// A guild's defence: its members have a day to wear down a few bosses, and earn guild coins for the damage they deal.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/guilds.h"

namespace tulvex::dev {
namespace {

// Runs the timed defence of a guild, whose state is kept in the guild's "defense" entry and shared
// by its members. The master starts it with `begin`; `askedStage` then turns a living target into
// a stage for the preview and the fight, and `clear` takes the reported damage off the target's
// shared hp. No step closes a defence: `resultOf` derives its outcome from the hp and the clock
// whenever it is asked.
constexpr const char* kKind = "guildDefense";
constexpr int kDefenseSeconds = 86400, kFightSeconds = 90;
// Coins are counted per report and the remainder is lost: 250 damage earns 2 coins, and two
// reports of 50 earn none.
constexpr int kDamageForACoin = 100;
constexpr int kUndecided = 0, kWon = 1, kLost = -1;

// `hp` is the pool that the whole guild wears down over many fights. The stage built for a fight
// carries the level but not this figure.
struct Target {
  const char* name;
  int enemy, lv, hp;
};

constexpr Target kTargets[]{
    {"西門の襲撃者", 20022, 20, 20'000}, {"東門の襲撃者", 20034, 40, 50'000}, {"本陣の大将", 20501, 60, 100'000}};

/// `defense` is null until the first is started; then it holds when it `ends` and each target's `hp`.
int resultOf(const World& world, const Json& defense) {
  if (defense.is_null()) return kUndecided;
  // Tested before the deadline, so a defence that was won stays won after its time has run out.
  if (std::ranges::all_of(defense.at("hp"), [](const Json& hp) { return hp == 0; })) return kWon;
  return defense.at("ends") <= world.now() ? kLost : kUndecided;
}

bool isRunning(const World& world, const Json& defense) {
  return !defense.is_null() && resultOf(world, defense) == kUndecided;
}

Reply check(Call& call) {
  Json& guild = guildOf(call);
  const Json& defense = guild["defense"];
  Json reply{{"result", resultOf(call.world, defense)}, {"guildClass", classOf(guild, call.player())}};
  // Without a running defence the reply has no "list", only the result and the player's class.
  if (!isRunning(call.world, defense)) return reply;
  for (size_t i = 0; const Target& target : kTargets) {
    const int hp = defense.at("hp").at(i++);
    // "inv" is the share already worn down, in whole percent: a target of 20000 with 15000 left
    // gives 25.
    reply["list"].push_back({{"name", target.name}, {"hp", hp}, {"inv", 100 * (target.hp - hp) / target.hp}});
  }
  return reply;
}

Reply begin(Call& call) {
  Json& guild = guildOf(call);
  require(classOf(guild, call.player()) == kGuildMaster, "no master");
  Json& defense = guild["defense"];
  require(!isRunning(call.world, defense), "time");
  // Replaces the whole entry, so nothing of an earlier defence remains. The hp are then added in
  // the order of `kTargets`, which is how a target's number finds its hp.
  defense = {{"ends", call.world.now() + kDefenseSeconds}};
  for (const Target& target : kTargets) defense["hp"].push_back(target.hp);
  return Json{{"result", "ok"}};
}

/// The target `cid` as a stage. Refuses one that cannot be fought now.
StageMaster askedStage(Call& call) {
  const Json& defense = guildOf(call)["defense"];
  const int no = call.query.number("cid");
  // Must come before the next check, since `isRunning` is false for null as well and would answer
  // "finish" for a defence that never began.
  require(!defense.is_null(), "no start");
  require(isRunning(call.world, defense), "finish");
  // Targets count from 1; the range has to hold before `no - 1` is used as an index below.
  require(no >= 1 && no <= std::ssize(kTargets), "no data");
  require(defense.at("hp").at(no - 1) > 0, "dead");
  const Target& target = kTargets[no - 1];
  const StageEnemy boss{.no = target.enemy, .lv = target.lv, .color = 1 + no, .rank = 1 + no, .size = "b"};
  return {.no = no, .name = target.name, .timeLimit = kFightSeconds, .battleImg = "arena", .waves = {{boss}}};
}

Reply card(Call& call) {
  const StageMaster stage = askedStage(call);
  const StageEnemy& boss = stage.waves.front().front();
  const Json enemy{{"no", boss.no}, {"lv", boss.lv}, {"rank", boss.rank}, {"color", boss.color}};
  return Json{{"stageno", stage.no},
              {"name", stage.name},
              {"info", "与えたダメージに応じてギルドコインを獲得できます。"},
              {"type", -1},
              {"level", 1},
              {"stamina", 0},
              {"enemy", Json::array({enemy})}};
}

/// A defeat is reported the same way: only the damage counts.
Reply clear(Call& call) {
  const int no = call.query.count("cid");
  return settleOnce(call, kKind, no, [&] {
    // The player may have left the guild, or the defence may have ended, since the fight began.
    // The fight is then still settled, but no hp and no coins change.
    Json* defense = call.player().guildId != 0 ? &guildOf(call)["defense"] : nullptr;
    if (defense && isRunning(call.world, *defense)) {
      Json& hp = defense->at("hp").at(no - 1);
      const double reported = Json::parse(call.query.text("dmg"));
      // Limits the damage to the hp that are left, as other members may have struck meanwhile.
      // With 5000 left, a report of 7250 counts as 5000, leaves 0 and earns 50 coins.
      const int damage = static_cast<int>(std::clamp(reported, 0.0, hp.get<double>()));
      hp = hp.get<int>() - damage;
      call.player().coins["guildCoin"] += damage / kDamageForACoin;
    }
    return Json::object();
  });
}

}  // namespace

void addGuildDefense(Registry& registry) {
  registry.on("guild_defense.php", "t@check", check);
  registry.on("guild_defense.php", "t@mastergo", begin);
  registry.on("guild_defense.php", "t@prepare", card);
  registry.on("guild_defense.php", "t@start", [](Call& call) { return stageStart(call, kKind, askedStage(call)); });
  registry.on("guild_defense.php", "t@clear", clear);
}

}  // namespace tulvex::dev
