#pragma once

#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::title {

/// Buttons that lead straight to the home screen, the main screens and the developers' benches.
void showDeveloperPanel(Parent parent, App& app);

}  // namespace tulvex::title
