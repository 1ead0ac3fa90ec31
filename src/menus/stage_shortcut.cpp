/*
 * Asks the server whether a stage is open, with the loading overlay shown meanwhile, then switches
 * to the map or shows a notice.
 */
#include "menus/stage_shortcut.h"

#include "api/campaign.h"
#include "app/app.h"
#include "app/posts/map_post.h"
#include "ui/windows.h"

namespace tulvex {

void goToStage(App& app, int stage) {
  app.gm.loading.playFunc();
  api::openCheck(app.server, stage, [&app, stage, visit = app.gm.nowView](const Answer<bool>& open) {
    // The overlay is stopped before the test of `visit`, so it also goes away when the scene has
    // been left.
    app.gm.loading.stopFunc();
    if (!visit) return;
    // A failed check, too, leaves the stage closed to the player.
    if (!open || !*open) return makeNoticeWindow(app.ui, "このステージは未開放です");
    // An unknown stage, or a map without a point, ends here without any message.
    const auto row = app.masters.stage(stage);
    const auto point = row ? app.masters.mapPoint(row->mapno) : std::nullopt;
    if (point)
      app.gm.setView("mode_map", MapPost{.chapter = row->chapter, .targetStage = stage, .targetPos = point->position});
  });
}

}  // namespace tulvex
