#pragma once

// The header and the five tabs. They live in `front_ui` and stay across scene changes.

#include <vector>

#include "app/scene.h"
#include "ui/spotlight.h"

namespace tulvex {

namespace api {
struct MainStatus;
}

enum class MenuCase { Set, Del };

/// `Set` builds the menu anew, with its badges, and loads the header's values. `Del` takes it away, unless a scene
/// change is running. Both empty `front_ui`, `button_ui` and `back_ui`.
void makeMenu(App& app, MenuCase menuCase);

/// The two lists of missions, whose tabs bear a badge while a reward waits. (The hero tab's is `equipCheckFunc`'s.)
enum class MissionTab { Quest, Daily };
void setBadge(App& app, MissionTab tab, bool shown);

/// The spotlight that lies under the header and tabs; a tap on a tab dismisses it. Unset while there is no menu.
Ref<Spotlight> menuSpotlight(App& app);

/// Enters the current scene in the history and shows the return button, which leads to the scene before or, when
/// there is none, to `defaultScene`. Call it from `init`.
void setupBackKey(App& app, const std::string& defaultScene, Post defaultPost = {});
/// Shows a return button that offers to go back to the title.
void setupBackKeyToTitle(App& app);
/// Removes the return button and forgets the history.
void removeBackKey(App& app);

enum class TopValue { Money, Gem, Stamina };
/// Shows the player's gold, diamonds and stamina in the header, if there is one; those named pulse.
void drawTopValue(App& app, const std::vector<TopValue>& pulse = {});

enum class Redraw { No, Still, PulseChanged };
/// Loads the header's values from the server and restarts the stamina clock.
void setTopValue(App& app, Redraw redraw = Redraw::PulseChanged);
/// Takes the header's values from that reply and restarts the stamina clock.
void storeMainStatus(App& app, const api::MainStatus& status, Redraw redraw);

}  // namespace tulvex
