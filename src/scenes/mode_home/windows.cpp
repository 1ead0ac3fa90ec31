/*
 * Opens and closes the home scene's windows. Popups and panel windows live in separate groups, and
 * opening one empties its own group first, so each holds one at a time. Only popups change the
 * return button.
 */
#include "scenes/mode_home/windows.h"

#include "app/app.h"
#include "menus/menu.h"
#include "scenes/mode_home/home_scene.h"
#include "ui/toolkit.h"

namespace tulvex::home {

Ref<Group> beginPopup(HomeScene& scene) {
  setupBackKey(scene.app, "mode_home");
  scene.popupGroup->clear();
  return scene.popupGroup->addGroup();
}

void closePopup(HomeScene& scene) {
  // The handler set by beginPopup is removed before the one that leads to the title is put in
  // place.
  removeBackKey(scene.app);
  setupBackKeyToTitle(scene.app);
  scene.popupGroup->clear();
}

Ref<Group> beginPanelWindow(HomeScene& scene, Box frame, Point closeButton, Color fill) {
  scene.windowGroup->clear();
  auto window = scene.windowGroup->addGroup();
  dimTown(window, kShade.a);
  makeGeneralWindow(window, frame.center().x, frame.center().y, frame.width, frame.height, {.fill = fill});
  // Created before the close button, so that whatever the caller draws into it later stays beneath
  // the button.
  auto content = window->addGroup();
  makeCloseButton(scene.app.ui, window, closeButton.x, closeButton.y, [window] { window->remove(); });
  return content;
}

Ref<Shape> dimTown(Parent parent, double alpha) {
  auto dim = newRect(parent, 0, 35, kScreenWidth, 390, {10, 10, 10, alpha});
  dim->blockInput();
  return dim;
}

}  // namespace tulvex::home
