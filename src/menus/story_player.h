#pragma once

#include "menus/story_script.h"

namespace tulvex {

class App;

/// Plays a story over the screen and calls `onEnd` when it has faded out; without steps, at once.
void makeADV(App& app, std::vector<StoryStep> steps, Action onEnd);

}  // namespace tulvex
