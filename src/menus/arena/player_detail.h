#pragma once

#include "api/arena.h"
#include "platform/node.h"

namespace tulvex::arena {

inline constexpr size_t kTeamSize = 5, kGrandTeams = 3;

/// A player's portrait with the level, around its origin.
Ref<Group> drawFace(Parent parent, const api::Face& face, double size);
/// The same with the name on a bar beneath it.
Ref<Group> drawNamedFace(Parent parent, const api::Face& face, double size);
/// A rank in picture digits, around its origin.
Ref<Group> drawRank(Parent parent, int rank, double pitch, double scale);
/// The first five of the player's own heroes, and empty frames for the places left.
void drawOwnTeam(Parent parent, const App& app, const std::vector<int>& heroes, Point first, double pitch,
                 double width);

/// Which popup it is: the rankings' shows fewer marks.
struct DetailLook {
  api::League league = api::League::Arena;
  bool forRanking = false;
};

/// Shows a player's standing and defenders in place of what `popupGroup` holds, until any tap.
void makePlayerDetailView(Parent popupGroup, const App& app, const api::Contender& player, DetailLook look);
/// Shows the loading overlay, and gives the callback that opens that popup for a reply.
Done<api::Contender> awaitPlayerDetail(Parent popupGroup, App& app, DetailLook look);

}  // namespace tulvex::arena
