/*
 * Draws the close, help and labelled buttons and the title bar that menu screens share; the
 * buttons get their action through `onClick` and are returned for further adjustment.
 */
#include "menus/screen_parts.h"

#include "menus/help_view.h"

namespace tulvex {

Ref<Image> makeCloseButton(App& app, Parent parent, double x, double y, Action onClose) {
  auto button = setImage(parent, "image/ui/general/close_button.png", x, y);
  onClick(app.ui, button, std::move(onClose));
  return button;
}

Ref<Image> makeHelpButton(App& app, Parent parent, double x, double y, std::string helpKey) {
  auto button = setImage(parent, "image/ui/general/help_button.png", x, y);
  // The handler owns its copy of the key because it runs long after this call has returned, but it
  // holds `app` by reference, so `app` must outlive the button.
  onClick(app.ui, button, [&app, helpKey = std::move(helpKey)] { makeHelpView(app, helpKey); });
  return button;
}

void makeTitleBar(Parent parent, std::string_view title, double y, Color color) {
  setImage(parent, "image/ui/general/title_bar.png", 160, y);
  drawText(parent, title, {.size = 16, .color = color}).at(160, y);
}

Ref<GeneralButton> makeButton(App& app, Parent parent, std::string_view size, Point at, std::string_view label,
                              const ButtonStyle& style, Action action) {
  auto button =
      makeGeneralButton(parent, fmt::format("image/ui/general/button_{}.png", size), at.x, at.y, label, style);
  // A picture 120 wide leaves 114 for the label.
  fitWidth(button->label, button->picture->bounds().width - 6);
  onClick(app.ui, button, std::move(action));
  return button;
}

}  // namespace tulvex
