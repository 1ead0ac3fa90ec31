#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace tulvex {

struct Notification {
  int64_t due = 0;  ///< On the device's clock, in UNIX seconds.
  std::string alert;
  int badge = 0;
  std::string sound;
};

/// Local notifications. They are kept in memory, so they show only while the app runs.
class Notifications {
 public:
  using Handle = int;

  /// Shows one that has come due; unset when there is no desktop.
  std::function<void(const Notification&)> show;

  Handle schedule(Notification notification);
  void cancel(Handle handle) { scheduled_.erase(handle); }
  void cancelAll() { scheduled_.clear(); }
  void deliverDue(int64_t now);
  const std::map<Handle, Notification>& scheduled() const { return scheduled_; }

 private:
  std::map<Handle, Notification> scheduled_;
  Handle last_ = 0;
};

}  // namespace tulvex
