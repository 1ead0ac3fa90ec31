#pragma once

#include "platform/drawables.h"

namespace tulvex::home {

class HomeScene;

// In `popupGroup`. Each asks the server first.
void makePlayerDataView(HomeScene& scene);
void openNews(HomeScene& scene);
void openLoginBonus(HomeScene& scene);

// In `windowGroup`, over the player panel.
enum class InputKind { Name, Code };
void inputView(HomeScene& scene, InputKind kind);
void avatarView(HomeScene& scene);
void optionView(HomeScene& scene);
void inheritingView(HomeScene& scene);
void creditView(HomeScene& scene);

/// The avatar, levels and name in the top right corner, which open the player panel.
void drawPlayerBadge(HomeScene& scene);

/// Empties `popupGroup` for a new window, during which the return button leads home.
Ref<Group> beginPopup(HomeScene& scene);
void closePopup(HomeScene& scene);
/// Empties `windowGroup` and lays a dimmed, framed window with a close button into it. Draw into the result.
Ref<Group> beginPanelWindow(HomeScene& scene, Box frame, Point closeButton, Color fill = {0, 0, 0, 200});
/// Covers what lies between the header and the tabs, and swallows input.
Ref<Shape> dimTown(Parent parent, double alpha);

}  // namespace tulvex::home
