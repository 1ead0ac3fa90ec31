#pragma once

#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::legacy {

/// How far content may scroll.
struct ScrollLimits {
  double Ty = 0;  ///< Its y at the top.
  double Ey = 0;  ///< What its bottom edge may not rise above.
};

/// Adds a touch area over the whole screen and a scroll bar to the group, which drag and fling the content.
void setScrollFunc(Parent group, Parent content, ScrollLimits limits);

/// The panel with the two sound switches, centred on the line y.
void makeOption(App& app, Parent group, double y);

}  // namespace tulvex::legacy
