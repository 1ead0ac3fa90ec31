#pragma once

// Pieces that the screens under the header and tabs are made of.

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex {

/// The round close button; a tap clicks and runs the action.
Ref<Image> makeCloseButton(App& app, Parent parent, double x, double y, Action onClose);
/// The round button that opens the rules of that feature.
Ref<Image> makeHelpButton(App& app, Parent parent, double x, double y, std::string helpKey);
/// The title bar picture with its words.
void makeTitleBar(Parent parent, std::string_view title, double y, Color color = kWhite);
/// A general button, named by its picture's size ("120x40"), whose tap clicks and runs the action.
Ref<GeneralButton> makeButton(App& app, Parent parent, std::string_view size, Point at, std::string_view label,
                              const ButtonStyle& style, Action action);

}  // namespace tulvex
