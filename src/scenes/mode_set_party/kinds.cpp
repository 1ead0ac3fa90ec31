/*
 * Maps the kind of party in a post, and for two kinds also its rule number, to the names, home
 * scene, battle kind and restrictions that formation uses.
 */
#include "scenes/mode_set_party/kinds.h"

namespace tulvex::formation {

KindRules rulesOf(const PartyPost& post) {
  constexpr int kFemalesOnly = 3;
  // Passed on by trial and time rift alone; the other kinds keep the default of false. A trial
  // with rule 3 gives "trial3" and bars males.
  const bool barsMales = post.rules == kFemalesOnly;
  switch (post.stage_type) {
    case PartyKind::trial: {
      const char* party = post.rules == 1 ? "trial1" : post.rules == 2 ? "trial2" : "trial3";
      return {"trial", party, "mode_trial", BattleKind::trial, true, barsMales};
    }
    case PartyKind::timeRift: {
      const char* party = post.rules == 1 ? "timeRift1" : "timeRift2";
      return {"timeRift", party, "mode_exgate", BattleKind::timeRift, true, barsMales};
    }
    case PartyKind::crusade: return {"crusade", "crusade", "mode_crusade", BattleKind::crusade, true};
    case PartyKind::arena: return {"arena", "arena", "mode_arena", BattleKind::arena};
    case PartyKind::arenaDefense: return {"arenaDefense", "arenaDefense", "mode_arena"};
    case PartyKind::guildDefense: return {"guildDefense", "guildDefense", "mode_guild", BattleKind::guildDefense};
    case PartyKind::campaign: break;
  }
  // Reached by the campaign kind, and by any value that matches no case, so the function always
  // returns a full set of rules.
  return {"campaign", "campaign", "mode_map", BattleKind::campaign, true};
}

}  // namespace tulvex::formation
