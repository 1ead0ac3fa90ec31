/*
 * Counts seconds on a repeating one-second stage timer and overwrites the count whenever the
 * server's database time arrives.
 */
#include "app/server_clock.h"

#include "app/app.h"

namespace tulvex {

void ServerClock::start(int64_t now) {
  TimeMaster = now;
  tmObj.cancel();
  tmObj = app_.stage.root->every(1000, [this] { ++TimeMaster; });
}

void ServerClock::SuspendtimeCheckFnc() {
  app_.server.getDBtime([this](const Answer<int64_t>& time) {
    if (time) TimeMaster = *time;
  });
}

}  // namespace tulvex
