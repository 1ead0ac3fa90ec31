/*
 * Dims the screen around a hint and clears it again. The shade fades in first and the message
 * follows, both in one group, so that dismissing takes away the whole.
 */
#include "ui/spotlight.h"

#include "ui/motions.h"
#include "ui/pictures.h"
#include "ui/texts.h"
#include "ui/windows.h"

namespace tulvex {
namespace {

void drawMessage(Parent group, const Hint& hint) {
  constexpr double kPadding = 40;
  if (hint.text.empty()) return;
  auto text = drawText(group, hint.text, {.size = hint.textSize}).at(hint.message);
  fitWidth(text, kScreenWidth - kPadding);
  // The window is sized from the fitted text, so it is made second and the text then raised above
  // it.
  makeGeneralWindow(group, text->x, text->y, text->bounds().width + kPadding, text->height() + kPadding);
  text->toFront();
}

}  // namespace

void Spotlight::set(const Hint& hint) {
  // A hint set while another is up is dropped, not queued.
  if (isUp() || !live()) return;
  shown_ = addGroup();
  endFunc = hint.onEnd;
  auto dim = shown_->addGroup();
  auto shade = makeShade(dim, {0, 0, 0, 200}).withAlpha(0.1);
  if (hint.nomask) {
    shade->onTap([this] { dismiss(); });
  } else {
    setMask(dim, "image/mask/mask_c.png", hint.hole, hint.holeScale.x, hint.holeScale.y);
  }
  shade->to({.time = 100, .alpha = hint.alpha, .onComplete = [group = shown_, hint] { drawMessage(group, hint); }});
}

void Spotlight::dismiss(double ms) {
  // Both members are emptied before anything runs, so a second call during the fade does nothing
  // and `onEnd` can set the next hint without losing its callback.
  const Ref<Group> shown = std::exchange(shown_, nullptr);
  const Action onEnd = std::exchange(endFunc, nullptr);
  if (!shown) return;
  if (ms > 0) return tweenAway(shown, {.time = ms, .alpha = 0, .onComplete = onEnd});
  shown->remove();
  if (onEnd) onEnd();
}

}  // namespace tulvex
