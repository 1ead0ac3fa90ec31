/*
 * Looks up unread stories and plays them. A `checkExistADV` result is meant for `readCheckADV`,
 * which marks the story read when it ends or is skipped; until then the same story is found again.
 */
#include "menus/stories.h"

#include "app/app.h"
#include "core/text.h"
#include "menus/story_player.h"

namespace tulvex {
namespace {

constexpr int kMusicFadeFrames = 10;

bool isInBattle(const std::string& timing) { return contains(timing, "wave") || contains(timing, "battle"); }

std::optional<StoryText> unreadStory(App& app, int no, bool fadesMusic) {
  std::optional<StoryText> story = app.masters.story(no);
  if (!story || app.local.isStoryRead(no)) return std::nullopt;
  // Fading comes after both checks, so a story that is missing or already read leaves the music
  // alone.
  if (fadesMusic) app.bgm.stop(kMusicFadeFrames);
  return story;
}

}  // namespace

std::optional<StoryText> checkExistADV(App& app, int no) { return unreadStory(app, no, true); }

std::optional<StoryText> checkExistADV(App& app, int campno, const std::string& timing) {
  const std::optional<StoryTrigger> trigger = app.masters.storyTrigger(campno, timing);
  // "campSelect" fades the music, "wave1Begin" and "battleEnd" do not.
  return trigger ? unreadStory(app, trigger->story, !isInBattle(timing)) : std::nullopt;
}

void readCheckADV(App& app, const std::optional<StoryText>& story, Action onEnd) {
  if (!story) {
    if (onEnd) onEnd();
    return;
  }
  makeADV(app, parseStory(story->data), [&app, no = story->no, onEnd = std::move(onEnd)] {
    app.local.markStoryRead(no);
    if (onEnd) onEnd();
    // The trigger is looked up by the story's number, so a battle story keeps the battle's music
    // even when it was requested by number alone. A story without a trigger gets the town's music.
    const std::optional<StoryTrigger> trigger = app.masters.triggerMentioning(no);
    if (trigger && isInBattle(trigger->timing)) return;
    app.bgm.free();
    app.bgm.loadPlay("bgm/M1.wav", kMusicFadeFrames);
  });
}

}  // namespace tulvex
