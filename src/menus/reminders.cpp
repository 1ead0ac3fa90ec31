/*
 * Keeps a saved flag for each reminder hour and turns the flags into local notifications for the
 * next seven days. `renew` drops everything pending, reads the flags and schedules the wanted
 * hours; the handles stored by hour let `cancel` take back a single hour. Nothing here prolongs
 * the week by itself, so `renew` or `schedule` has to be called again before it runs out.
 */
#include "menus/reminders.h"

#include <ctime>

#include "app/app.h"
#include "core/text.h"

namespace tulvex {
namespace {

constexpr auto kSwitchFile = "notification";
constexpr int kDaysAhead = 7;
constexpr int64_t kSecondsPerDay = 86400;

// Works on the device's local calendar. The result may already lie in the past.
int64_t todayAt(int hour, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = hour;
  local.tm_min = local.tm_sec = 0;
  return std::mktime(&local);
}

}  // namespace

StaminaReminders::Switches StaminaReminders::switches() const {
  Switches wanted{true, true, true};
  const std::string saved = app_.files.dataLoadSys(kSwitchFile).value_or("");
  if (saved.empty()) {
    saveSwitches(wanted);
    return wanted;
  }
  const std::vector<std::string> flags = split(saved, ",");
  // A missing flag or one other than 1 counts as off: "1,0" gives on, off, off.
  for (size_t i = 0; i < wanted.size(); ++i) wanted[i] = i < flags.size() && toInteger(flags[i]) == 1;
  return wanted;
}

void StaminaReminders::saveSwitches(const Switches& wanted) const {
  app_.files.dataSaveSys(kSwitchFile, join(std::vector<int>(wanted.begin(), wanted.end()), ","));
}

void StaminaReminders::renew() {
  app_.platform.notifications.cancelAll();
  NOTIFICATION.clear();
  const Switches wanted = switches();
  for (size_t i = 0; i < kHours.size(); ++i) {
    if (wanted[i]) schedule(kHours[i], "時のスタミナボーナスを受け取ろう！");
  }
}

void StaminaReminders::schedule(int hour, const std::string& words) {
  // Scheduling an hour again replaces its notifications instead of doubling them.
  cancel(hour);
  const int64_t now = app_.platform.deviceTime();
  for (int day = 0; day < kDaysAhead; ++day) {
    const int64_t due = todayAt(hour, now) + day * kSecondsPerDay;
    // At 13:00 today's 12 o'clock is skipped, leaving six notifications for that hour, while 18
    // still gets seven.
    if (due <= now) continue;
    NOTIFICATION[hour].push_back(app_.platform.notifications.schedule(
        {.due = due, .alert = std::to_string(hour) + words, .badge = 1, .sound = "sound/win.wav"}));
  }
}

void StaminaReminders::cancel(int hour) {
  for (const Notifications::Handle handle : std::exchange(NOTIFICATION[hour], {}))
    app_.platform.notifications.cancel(handle);
}

}  // namespace tulvex
