#pragma once

// The pieces of the victory and defeat screens.

#include "menus/thumbnails.h"
#include "scenes/mode_battle/reports.h"

namespace tulvex::battle_scene {

/// A hero's thumbnail and experience gauge for each member, filling one after the other.
void showHeroRows(Parent parent, Session& session, const std::map<int, api::HeroGrowth>& herolv, Action onDone);
/// The drops, popping up one after the other; a tap names one, and a long row can be dragged.
void showItemRow(Parent parent, Session& session, Action onDone);

/// The next, retry and statistics buttons. With `patient`, taps count only once they have faded in.
void showResultButtons(Session& session, bool patient, std::function<void(Leaving)> leave);
/// The panel of the damage that each fighter dealt.
void showStatistics(Session& session);
void showBestRecord(Session& session, const api::BestRecord& best);

/// The level, rank and grade of a fighter: its record's, or else those of the player's hero.
HeroBadge badgeOf(const App& app, const battle::CharaParams& record);

}  // namespace tulvex::battle_scene
