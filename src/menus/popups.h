#pragma once

#include "app/app.h"
#include "platform/drawables.h"

namespace tulvex {

// Pieces of the popups that lie inside a scene.

/// Dims what is between the header and the tabs, and swallows input there.
Ref<Shape> makeContentShade(Parent parent);
/// "OK" and "キャンセル" side by side at that height.
void addOkCancel(Ui& ui, Parent parent, double y, Action onOk, Action onCancel);
/// A question in a window of that size, in place of what `popupGroup` holds. Cancelling or tapping beside it empties
/// the group; "OK" leaves that to `onOk`.
void makeQuestionPopup(Ui& ui, Parent popupGroup, Size size, const std::string& question, double fontSize, Action onOk);

/// The toast for a request that was sent once and failed.
void showRequestFailed(App& app);

/// Shows the loading overlay and gives the callback for the request that it waits for. While `asker` is live, that
/// passes the value to `use` or tells of the failure.
template <class T>
Done<T> awaitReply(App& app, const Ref<Node>& asker, Then<T> use) {
  app.gm.loading.playFunc();
  return [&app, asker, use = std::move(use)](const Answer<T>& answer) {
    app.gm.loading.stopFunc();
    if (asker) answer ? use(*answer) : showRequestFailed(app);
  };
}

/// The same for a command. One that fails may have been carried out all the same: the failure is told, and while
/// `asker` is live `reread` draws its view again from what the server holds.
template <class T>
Done<T> awaitCommand(App& app, const Ref<Node>& asker, Then<T> use, Action reread) {
  const Done<T> awaited = awaitReply<T>(app, asker, std::move(use));
  return [asker, awaited, reread = std::move(reread)](const Answer<T>& answer) {
    awaited(answer);
    if (asker && answer.failed() && reread) reread();
  };
}

}  // namespace tulvex
