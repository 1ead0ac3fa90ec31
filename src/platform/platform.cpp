/*
 * Runs one frame's work in a fixed order, the game's listener last.
 */
#include "platform/platform.h"

namespace tulvex {

void Platform::step(double ms) {
  http->poll();
  workers->poll();
  audio->update(ms);
  notifications.deliverDue(deviceTime());
  stage.step(ms);
  if (onFrame) onFrame();
}

}  // namespace tulvex
