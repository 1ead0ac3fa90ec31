#pragma once

#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::campaign {

/// Loads the stages of a map point and lists them in the layer, with a finger on `targetStage`.
void viewPopup(App& app, Parent layer, int point, int targetStage);

}  // namespace tulvex::campaign
