#pragma once

#include <string>

#include "platform/node.h"

namespace tulvex {
class App;
}

namespace tulvex::title {

/// The documents file with the id by which the server knows this device.
inline constexpr const char* kDeviceIdFile = "uuid";

std::string makeDeviceId(const App& app);

/// Warns, and then shows in `layer` the form that takes an account over from another device.
void offerTransfer(App& app, Parent layer);

/// Finishes or forgets a transfer whose outcome this device has not learnt, and then calls `then`. Call it once
/// `UDID` is read; it may replace that. While the server cannot tell, it shows the network alert instead.
void settleTransfer(App& app, Action then);

}  // namespace tulvex::title
