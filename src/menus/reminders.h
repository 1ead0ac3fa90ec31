#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/notifications.h"

namespace tulvex {

class App;

/// The local notifications that tell of the daily stamina bonuses: `app.state<StaminaReminders>()`.
class StaminaReminders {
 public:
  static constexpr std::array kHours{12, 18, 21};
  /// Whether each of `kHours` is wanted.
  using Switches = std::array<bool, kHours.size()>;

  explicit StaminaReminders(App& app) : app_(app) {}

  /// All are on until the player changes that.
  Switches switches() const;
  void saveSwitches(const Switches& wanted) const;

  /// Cancels every notification of the app, and schedules the coming week of each wanted hour.
  void renew();
  /// The coming week of one hour. The alert is the hour followed by `words`.
  void schedule(int hour, const std::string& words);
  void cancel(int hour);

 private:
  App& app_;
  std::map<int, std::vector<Notifications::Handle>> NOTIFICATION;
};

}  // namespace tulvex
