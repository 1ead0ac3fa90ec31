/*
 * Looks up the stage's stories for a battle and turns its outcome into the next view. The victory
 * screen calls tellEndStory first and endSceneFunc last, because the latter switches the view.
 */
#include "scenes/mode_battle/session.h"

#include "menus/home_state.h"
#include "menus/menu.h"
#include "menus/stories.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {

// Members initialise in the order of their declaration: kind reads post.mode, so post has to stay
// declared before it.
Session::Session(Scene& owner, BattlePost entered)
    : scene(owner), app(owner.app), post(std::move(entered)), kind(rulesOf(post.mode)), layers(&owner) {}

void Session::playBattleMusic() { app.bgm.loadPlay("bgm/" + briefing.battleBgm + ".wav", 0); }

std::optional<StoryText> Session::dueStory(const std::string& timing) {
  return is(BattleKind::campaign) ? checkExistADV(app, static_cast<int>(post.cid), timing) : std::nullopt;
}

void Session::tellEndStory(int musicFadeFrames, std::function<void(bool)> then) {
  const auto story = dueStory("battleEnd");
  // Without a due story, `then` runs inside this very call, before tellEndStory returns.
  if (!story) return then(false);
  makeShade(layers.resultGroup, kBlack)->from({.time = 300, .alpha = 0.01, .onComplete = [=, this] {
                                                 app.bgm.stop(musicFadeFrames);
                                                 readCheckADV(app, story, scene.ifLive([then] { then(true); }));
                                               }});
}

void Session::endSceneFunc(Leaving how) {
  if (!app.gm.isSettled()) return;
  app.bgm.stop(0);
  app.sound.fadeOut(seChannel);
  app.state<HomeState>().HOMERELOAD = {};
  // A next wave outranks `how`: even Retry goes on to that fight, and the post's own destinations
  // are left aside.
  if (nextArenaWave) {
    app.gm.setView("mode_battle", BattlePost{.mode = BattleKind::grandArena,
                                             .cid = post.cid,
                                             .endScene = "mode_grandArena",
                                             .referencePt = "garena",
                                             .wave = *nextArenaWave});
    return;
  }
  app.bgm.loadPlay("bgm/M1.wav", 100);
  makeMenu(app, MenuCase::Set);
  // Retry without a retry view in the post falls back to the end scene.
  const View next = how == Leaving::Retry && post.retry ? *post.retry : View{post.endScene, post.endScenePost};
  app.gm.setView(next.view, next.post);
}

}  // namespace tulvex::battle_scene
