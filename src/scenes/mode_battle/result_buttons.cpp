/*
 * Builds the controls under a finished battle's result. A way out hands its Leaving to the
 * caller's callback, while the statistics button only opens a panel over the result, so the row
 * stays usable afterwards.
 */
#include "scenes/mode_battle/result_parts.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {

void showResultButtons(Session& session, bool patient, std::function<void(Leaving)> leave) {
  App& app = session.app;
  const auto buttons = session.layers.resultGroup->addGroup();
  const auto addWayOut = [&](const char* picture, double x, Leaving how) {
    setImage(buttons, picture, x, 420, 0.75)->onTap([&app, buttons, patient, leave, how] {
      // The fade at the end starts the group at alpha 0 and takes 500 ms; until it is done, a
      // patient row drops the tap.
      if (patient && buttons->alpha < 1) return;
      app.sound.click();
      makeShade(buttons, kInvisible);  // Leaving may take a while, and must begin only once.
      leave(how);
    });
  };
  addWayOut("image/ui/result/next.png", 270, Leaving::End);
  if (session.briefing.replayOK) addWayOut("image/ui/result/repeat.png", 180, Leaving::Retry);

  const auto statistics = makeGeneralButton(buttons, "image/ui/hero/list/button_sort.png", 60, 420, "活躍",
                                            {.fontSize = 15, .xScale = 0.65});
  onClick(app.ui, statistics, [&session] { showStatistics(session); });
  buttons->from({.time = 500, .alpha = 0});
}

}  // namespace tulvex::battle_scene
