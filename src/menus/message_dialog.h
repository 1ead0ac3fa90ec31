#pragma once

#include <string>
#include <vector>

#include "platform/drawables.h"

namespace tulvex {

class App;

/// A picture on a page of a dialog; with a `tapFunc` it is a button that closes the dialog.
struct MessagePicture {
  std::string name;
  double x = 160, y = 100;
  std::optional<double> ry;  ///< In place of y: this far below the text.
  std::function<void(const Ref<Image>&)> func;
  Action tapFunc;
};

struct MessagePage {
  std::string souce;
  std::vector<MessagePicture> souceImage;
  Point position = kScreenCenter;  ///< Of the text; the first page's also places the window.
  std::string navi;                ///< The name of a pointer picture.
};

struct MessageOptions {
  std::string onceKey;  ///< With a key the dialog shows only until it has been closed once.
  Action onClose;       ///< When it has faded out.
  double textWidth = 0;
  bool solid = false;  ///< An opaque window, for what the player must copy down without the screen behind showing.
};

/// The modal dialog: a touch turns the page, and past the last one it closes and empties `front_message`. It is
/// dropped when another is open. It can outlive the scene, so wrap callbacks that use one in `ifLive`.
void makeMessage(App& app, std::vector<MessagePage> pages, MessageOptions options = {});
/// One page of plain text.
void showMessage(App& app, std::string text, Action onClose = {});
/// One page with the yes and no buttons.
void askYesNo(App& app, std::string question, Action onYes, Action onNo = {});

}  // namespace tulvex
