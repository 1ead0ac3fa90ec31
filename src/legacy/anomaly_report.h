#pragma once

#include "platform/tween.h"

namespace tulvex {

class App;

namespace legacy {

/// Reports an anomaly of the account, by its case number, to the server's table `black`.
void blackLog(App& app, int anomalyCase);

/// Calls `onOk` when the server still binds this device to the account, and reports the case when it does not.
/// `onRefused` runs then, and when the server cannot tell.
void udidCheckFunc(App& app, int anomalyCase, Action onOk = {}, Action onRefused = {});

}  // namespace legacy
}  // namespace tulvex
