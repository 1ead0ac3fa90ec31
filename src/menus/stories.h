#pragma once

#include <optional>
#include <string>

#include "app/master_rows.h"
#include "platform/tween.h"

namespace tulvex {

class App;

/// The story of that number, if it exists and is unread. Finding one fades the music out.
std::optional<StoryText> checkExistADV(App& app, int no);
/// The same for a moment of a stage: "campStart", "campSelect", "battleEnd", "wave1Begin", "wave2End" and so on. The
/// music of a battle plays on.
std::optional<StoryText> checkExistADV(App& app, int campno, const std::string& timing);

/// Plays the story, marks it read, calls `onEnd` and, outside a battle, starts the town's music. Without a story it
/// only calls `onEnd`. A story outlasts scenes, so wrap a callback that uses one in `ifLive`.
void readCheckADV(App& app, const std::optional<StoryText>& story, Action onEnd = {});

}  // namespace tulvex
