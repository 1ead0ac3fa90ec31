#pragma once

#include "app/scene.h"

namespace tulvex {

/// Opens the map with a finger on that campaign stage, or says that the stage is not open yet. Nothing happens when the
/// scene has been left by the time the server has answered.
void goToStage(App& app, int stage);

}  // namespace tulvex
