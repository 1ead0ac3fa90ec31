// The header's values and the stamina clock.
#include <algorithm>

#include "api/status.h"
#include "app/app.h"
#include "menus/menu.h"
#include "menus/menu_state.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr int kStaminaStepSeconds = 360;
/// A little under a second, so that the countdown never skips one.
constexpr double kTickMs = 990;

/// Swells the value and lets it shrink back to its fitted width. It swells no wider than its room, so that a value
/// near the room's width does not cover its "+" button while it pulses.
void pulsate(const Ref<Text>& text, double room) {
  const double fitted = text->xScale;
  const double swollen = std::min(1.3 * fitted, room / text->width());
  text->to({.time = 500, .xScale = swollen, .yScale = 1.3, .ease = Ease::OutCubic, .onComplete = [text, fitted] {
              text->to({.time = 500, .xScale = fitted, .yScale = 1, .ease = Ease::OutCubic});
            }});
}

/// Squeezes a long value sideways so that it keeps clear of its "+" button.
void showValue(const Ref<Text>& text, const std::string& value, double room) {
  text->cancelTweens();
  text->setText(value);
  text->xScale = text->yScale = 1;
  fitWidth(text, room);
}

void askForStamina(App& app) {
  app.state<MenuState>().staminaAsked = true;
  api::staminaStep(app.server, app.clock.TimeMaster, [&app](const Answer<api::StaminaStep>& step) {
    app.state<MenuState>().staminaAsked = false;
    if (step) {
      app.player.STAMINA = step->stamina;
      app.player.STAMINA_TIME = step->staminaTime;
      if (step->recovered) drawTopValue(app, {TopValue::Stamina});
    }
    app.clock.SuspendtimeCheckFnc();
  });
}

void TimeFnction(App& app) {
  MenuState& menu = app.state<MenuState>();
  const int64_t remaining = app.player.STAMINA_TIME + kStaminaStepSeconds - app.clock.TimeMaster;
  if (remaining <= 0 && !menu.staminaAsked) askForStamina(app);
  del(menu.timeobj);
  if (app.player.STAMINA >= app.player.STAMINA_MAX || !menu.isSet) return;
  menu.timeobj = drawText(app.gm.front_ui, "あと" + makeCountDown(remaining), {.size = 10, .outline = Outline::None})
                     .rightAt(310, 30);
}

void restartStaminaClock(App& app) {
  Job& clock = app.state<MenuState>().TimeFnc;
  clock.cancel();
  clock = app.stage.root->every(kTickMs, [&app] { TimeFnction(app); });
  TimeFnction(app);
}

}  // namespace

void drawTopValue(App& app, const std::vector<TopValue>& pulse) {
  const MenuState& menu = app.state<MenuState>();
  if (!menu.myMoney) return;
  showValue(menu.myMoney, std::to_string(app.player.MONEY), menu.moneyRoom);
  showValue(menu.myGem, std::to_string(app.player.GEM), menu.gemRoom);
  showValue(menu.myStamina, fmt::format("{}/{}", app.player.STAMINA, app.player.STAMINA_MAX), menu.staminaRoom);
  for (const TopValue value : pulse) {
    if (value == TopValue::Money) pulsate(menu.myMoney, menu.moneyRoom);
    if (value == TopValue::Gem) pulsate(menu.myGem, menu.gemRoom);
    if (value == TopValue::Stamina) pulsate(menu.myStamina, menu.staminaRoom);
  }
}

void storeMainStatus(App& app, const api::MainStatus& status, Redraw redraw) {
  Player& player = app.player;
  std::vector<TopValue> changed;
  if (std::exchange(player.MONEY, status.money) != status.money) changed.push_back(TopValue::Money);
  if (std::exchange(player.GEM, status.gem) != status.gem) changed.push_back(TopValue::Gem);
  if (std::exchange(player.STAMINA, status.stamina) != status.stamina) changed.push_back(TopValue::Stamina);
  player.STAMINA_MAX = status.staminaMax;
  player.STAMINA_TIME = status.staminaTime;
  restartStaminaClock(app);
  if (redraw == Redraw::Still) drawTopValue(app);
  if (redraw == Redraw::PulseChanged) drawTopValue(app, changed);
}

void setTopValue(App& app, Redraw redraw) {
  api::mainStatus(app.server, [&app, redraw](const api::MainStatus& status) { storeMainStatus(app, status, redraw); });
}

}  // namespace tulvex
