#pragma once

namespace tulvex {

class App;

/// Tells the scene manager of every screen in registry.inc.
void registerScenes(App& app);

}  // namespace tulvex
