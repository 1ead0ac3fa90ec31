// The parameters of whoever is to fight, and the stored replays.
#include <nlohmann/json.hpp>

#include "devserver/battles.h"
#include "devserver/hero_stats.h"
#include "devserver/text.h"

namespace tulvex::dev {
namespace {

// Describes either a made-up fighter, when epara gives its level, color and rank, or a hero that
// the subject of the call owns. Values missing from epara count as 1.
Reply parameters(Call& call) {
  const int no = call.query.number("cno");
  if (call.query.has("epara")) {
    const Json asked = Json::parse(call.query.text("epara"));
    return heroParams(call.masters(),
                      unownedFighter(no, asked.value("lv", 1), asked.value("color", 1), asked.value("rank", 1)));
  }
  const Account& owner = call.subject();
  Json reply = heroParams(call.masters(), owner.heroes.at(no));
  if (call.query.has("crusadeMid")) {
    // Carried conditions belong to the crusade of the calling player, even when the hero is an
    // opponent's, so nobody can ask for another player's crusade.
    require(call.query.id("crusadeMid") == call.player().id);
    if (const auto carried = carriedCondition(call.world, call.player(), owner.id, no)) {
      reply["sum"].update({{"hp_par", carried->hp}, {"en_par", carried->energy}});
    }
  }
  return reply;
}

Json& askedReplay(Call& call) { return call.world.document("replay" + std::to_string(call.query.id("id"))); }

Reply storeUnits(Call& call) {
  Json& replay = askedReplay(call);
  // Only the player recorded in the replay may add the units, and only once. A replay without an
  // owner reads as 0.
  require(replay.value("mid", AccountId{0}) == call.player().id && !replay.contains("replayData"));
  replay["replayData"] = formDecode(call.query.text("data"));
  return "UPDATE";
}

Reply fetchReplay(Call& call) {
  const Json& replay = askedReplay(call);
  // An unknown id gives an empty document, which is refused.
  require(!replay.empty());
  return replay;
}

}  // namespace

void addFighters(Registry& registry) {
  registry.on("heropage.php", "proc@param", parameters, Access::AnyPlayer);
  registry.on("arena_replay.php", "t@set", storeUnits);
  registry.on("arena_replay.php", "t@get", fetchReplay);
}

}  // namespace tulvex::dev
