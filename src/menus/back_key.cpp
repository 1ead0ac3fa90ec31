/*
 * Runs the return button and the history behind it. A scene calls `setupBackKey` on entry, which
 * puts its view at the front of `BACKMODEDATA`, and a tap goes to the view behind it or to the
 * fallback.
 */
#include "app/app.h"
#include "menus/menu.h"
#include "menus/menu_state.h"
#include "menus/message_dialog.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

void placeReturnButton(App& app, Action action) {
  Ref<Image>& button = app.state<MenuState>().top_back;
  // Removes the earlier button first, so only one exists.
  del(button);
  button = setImage(app.gm.front_ui, "image/ui/top_menu/return.png", 22.5, 17.75);
  onClick(app.ui, button, std::move(action));
}

void goBack(SceneManager& gm, const View& fallback) {
  // A request that is refused, or replaced by a second tap, must not use up the history.
  if (!gm.isSettled()) return;
  View target = fallback;
  if (auto& history = gm.BACKMODEDATA; history && history->size() >= 2) {
    target = (*history)[1];
    // From [C, B, A] the target is B and [A] stays. Entering B then makes it [B, A]. Without
    // dropping both, B would stand there twice.
    history->erase(history->begin(), history->begin() + 2);  // the scene reached enters itself again
  }
  gm.setView(target.view, target.post);
}

}  // namespace

void setupBackKey(App& app, const std::string& defaultScene, Post defaultPost) {
  auto& history = app.gm.BACKMODEDATA;
  if (!history) history.emplace();
  history->insert(history->begin(), app.gm.NOWVIEDATA);
  placeReturnButton(app, [&app, fallback = View{defaultScene, std::move(defaultPost)}] { goBack(app.gm, fallback); });
}

void setupBackKeyToTitle(App& app) {
  placeReturnButton(app, [&app] {
    askYesNo(app, "タイトル画面へ戻りますか？", [&app] {
      app.gm.BUTTONCASE = "";
      app.gm.BACKMODEDATA.reset();
      app.gm.setView("mode_title");
    });
  });
}

void removeBackKey(App& app) {
  del(app.state<MenuState>().top_back);
  app.gm.BACKMODEDATA.reset();
}

}  // namespace tulvex
