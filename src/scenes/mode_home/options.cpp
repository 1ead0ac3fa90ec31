/*
 * Draws the options window with its switches for music, sound effects and the stamina reminders.
 * All are made by drawSwitch, which flips its own look and then hands the new state to a callback
 * that applies and stores it. A change takes effect at once; there is no step to confirm.
 */
#include "app/app.h"
#include "menus/reminders.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

/// A label over an ON/OFF button.
void drawSwitch(Ui& ui, Parent window, const std::string& label, double labelSize, Point at, bool on,
                std::function<void(bool)> onChange) {
  drawText(window, label, {labelSize, kWhite, Outline::None}).at(at.x, at.y - 24);
  auto button =
      makeGeneralButton(window, "image/ui/general/button_120x40.png", at.x, at.y, on ? "ON" : "OFF", {13, 0.6});
  button->setGreyed(!on);
  onClick(ui, button, [button, onChange] {
    // The label is the switch's only memory of its state, so its text must stay exactly ON or OFF.
    const bool nowOn = button->label->text() == "OFF";
    button->label->setText(nowOn ? "ON" : "OFF");
    button->setGreyed(!nowOn);
    onChange(nowOn);
  });
}

void switchReminder(StaminaReminders& reminders, size_t index, bool on) {
  const int hour = StaminaReminders::kHours[index];
  on ? reminders.schedule(hour, "時のスタミナ受け取りチャンス") : reminders.cancel(hour);
  // The switches are read afresh and one entry is changed, so changes made to the others since the
  // window opened are kept.
  StaminaReminders::Switches wanted = reminders.switches();
  wanted[index] = on;
  reminders.saveSwitches(wanted);
}

}  // namespace

void optionView(HomeScene& scene) {
  App& app = scene.app;
  auto window = beginPanelWindow(scene, Box::around({160, 192}, {275, 165}), {295, 120});
  drawSwitch(app.ui, window, "BGM音量", 12.5, {100, 160}, app.bgm.volume > 0, [&app](bool on) {
    app.bgm.volume = on ? 1 : 0;
    app.bgm.volchange(app.bgm.volume);
    app.files.dataSaveSys("bgmVol", on ? "1" : "0");
  });
  drawSwitch(app.ui, window, "SE/ボイス音量", 12.5, {220, 160}, app.sound.volume > 0, [&app](bool on) {
    app.sound.volume = on ? 1 : 0;
    app.files.dataSaveSys("seVol", on ? "1" : "0");
  });

  drawText(window, "スタミナ無料回復通知", {12.5, kWhite, Outline::None}).at(160, 195);
  auto& reminders = app.state<StaminaReminders>();
  const StaminaReminders::Switches wanted = reminders.switches();
  for (size_t i = 0; i < wanted.size(); ++i) {
    // Places the switches 80 apart: index 0 at x 80, index 1 at 160.
    drawSwitch(app.ui, window, fmt::format("{}時通知", StaminaReminders::kHours[i]), 12, {80.0 + 80 * i, 243},
               wanted[i], [&reminders, i](bool on) { switchReminder(reminders, i, on); });
  }
}

}  // namespace tulvex::home
