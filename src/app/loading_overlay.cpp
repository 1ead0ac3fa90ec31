/*
 * Runs the waiting display as a self-renewing timer loop: playFunc schedules rotateFunc, which
 * turns the images opposite ways and calls playFunc again. stopFunc breaks the loop by cancelling
 * the pending job. Both share count, which measures the wait until the player is asked about it.
 */
#include "app/loading_overlay.h"

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kTickMs = 50;
constexpr int kWatchdogTicks = 600;

}  // namespace

LoadingOverlay::LoadingOverlay(Parent layer, App& app) : app_(app), group_(layer.withAlpha(0)) {
  makeShade(group_, kInvisible);
  auto loading = group_->addGroup().at(kScreenCenter);
  makeGeneralWindow(loading, 0, 0, 200, 60, {.fill = {100, 100, 100, 200}});
  imgA = setImage(loading, "image/loading/1.png", -50, 0, 0.2);
  imgB = setImage(loading, "image/loading/2.png", -50, 0, 0.2);
  drawText(loading, "Now Loading...", {.size = 10, .color = kBlack}).at(20, 0);
}

void LoadingOverlay::playFunc() {
  // A call while the loop already runs replaces the pending job; otherwise two loops would turn
  // the images and advance count.
  transObj.cancel();
  group_->alpha = 1;
  count = app_.ALERT() ? 0 : count + 1;
  // 600 ticks of 50 ms are about 30 seconds. Testing for equality asks once, and onClose restarts
  // the count for another full wait.
  if (count == kWatchdogTicks) askWhetherToWait();
  transObj = group_->after(kTickMs, [this] { rotateFunc(); });
}

void LoadingOverlay::rotateFunc() {
  imgA->to({.time = kTickMs, .rotation = imgA->rotation + 5});
  imgB->to({.time = kTickMs, .rotation = imgB->rotation - 5});
  playFunc();
}

void LoadingOverlay::stopFunc() {
  transObj.cancel();
  imgA->rotation = imgB->rotation = 0;
  count = 0;
  group_->alpha = 0;
}

void LoadingOverlay::askWhetherToWait() {
  showAlert(app_.stage, {.title = app_.getTextData(215),
                         .message = app_.getTextData(216),
                         .buttons = {app_.getTextData(217), app_.getTextData(218)},
                         .onClose = [this](int button) {
                           count = 0;
                           if (button == 1) app_.gm.setView("mode_title_server");
                         }});
}

}  // namespace tulvex
