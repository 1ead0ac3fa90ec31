#pragma once

#include "app/app.h"
#include "menus/stories.h"
#include "scenes/mode_battle/kinds.h"
#include "scenes/mode_battle/loading.h"

namespace tulvex::battle_scene {

enum class Leaving { End, Retry };

/// One visit's battle, as its controls, reports and result screens share it. The scene owns it.
struct Session {
  Session(Scene& owner, BattlePost entered);

  Scene& scene;
  App& app;
  BattlePost post;
  KindRules kind;
  battle::Layers layers;
  Briefing briefing;
  std::unique_ptr<battle::Fight> fight;  ///< From the end of the loading until the scene is left.
  std::optional<int> nextArenaWave;
  Channel seChannel = 0;  ///< The defeat's jingle.

  bool is(BattleKind which) const { return post.mode == which; }
  int rules() const { return briefing.setup.rules; }
  void playBattleMusic();

  /// The stage's unread story at that timing; only the campaign has any.
  std::optional<StoryText> dueStory(const std::string& timing);
  /// Goes black and tells the stage's closing story, if it is due; `then` is told whether it was.
  void tellEndStory(int musicFadeFrames, std::function<void(bool told)> then);
  /// Leaves for the scene that the post names, or for the grand arena's next fight.
  void endSceneFunc(Leaving how);
};

}  // namespace tulvex::battle_scene
