#include "scenes/scenes.h"

#include "app/app.h"

namespace tulvex {

// Each scene's folder defines the function of its name in `scenes`.
namespace scenes {
#define SCENE(name) Ref<Scene> name(Group& camera, App& app);
#include "scenes/registry.inc"
#undef SCENE
}  // namespace scenes

void registerScenes(App& app) {
#define SCENE(name) app.gm.extend(#name, scenes::name);
#include "scenes/registry.inc"
#undef SCENE
}

}  // namespace tulvex
