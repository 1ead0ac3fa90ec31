#pragma once

#include <string>
#include <vector>

#include "api/status.h"
#include "platform/node.h"
#include "platform/tween.h"

namespace tulvex {

/// Takes a rise of the team level into the player's state. Call it by itself when the screen that would show the popup
/// is gone.
void applyLevelUp(App& app, const api::LevelUp& levelup);
/// Applies the rise and shows the popup. With `noHeader` the header keeps its old values.
void makeLevelUpView(App& app, const api::LevelUp& levelup, bool noHeader = false);

/// Announces an event. The key is "rareshop", "firstDS", a facility that has opened ("gacha", "arena", "trial",
/// "eqimp", "timerift", "crusade", "grandarena"), or one of "newhero_HERO", "changehero_HERO_COUNT", "campopen_STAGE",
/// "subQuest_STAGE", "dsnew_SOUL_LEVEL" and "dslvup_SOUL_LEVEL". Gives the announcement, for a screen that takes it
/// along when it goes.
Ref<Node> makeRareShopView(App& app, const std::string& key, Action onClose = {});
/// The same for the stages that a reply's `heroQuest` has opened.
void announceOpenedStages(App& app, const std::vector<int>& stages, Action onDone = {});
/// Announces each key when the one before has been closed, then calls `onDone`.
void announceInTurn(App& app, std::vector<std::string> keys, Action onDone = {});

}  // namespace tulvex
