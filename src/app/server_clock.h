#pragma once

#include <cstdint>

#include "platform/tween.h"

namespace tulvex {

class App;

/// The server's time, advanced locally between the moments when it is asked for.
class ServerClock {
 public:
  explicit ServerClock(App& app) : app_(app) {}

  int64_t TimeMaster = 0;  ///< UNIX seconds; 0 until the first login.

  /// Sets the time and starts the ticker, in place of an earlier one.
  void start(int64_t now);
  /// Asks the server for the time; a failure leaves the clock alone.
  void SuspendtimeCheckFnc();

 private:
  App& app_;
  Job tmObj;
};

}  // namespace tulvex
