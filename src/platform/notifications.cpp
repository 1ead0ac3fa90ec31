/*
 * Keeps notifications under rising handles until a delivery pass finds them due, then drops each
 * one, shown or not.
 */
#include "platform/notifications.h"

namespace tulvex {

Notifications::Handle Notifications::schedule(Notification notification) {
  scheduled_[++last_] = std::move(notification);
  return last_;
}

void Notifications::deliverDue(int64_t now) {
  std::erase_if(scheduled_, [&](const auto& entry) {
    if (entry.second.due > now) return false;
    if (show) show(entry.second);
    return true;
  });
}

}  // namespace tulvex
