#pragma once

#include <string>
#include <vector>

#include "platform/tween.h"

namespace tulvex {

class App;

namespace legacy {

/// Presents newly opened campaigns by their map pictures, one for each tap, in place of an earlier presentation.
void newCampaignAppear(App& app, std::vector<std::string> pictures, Action onDone = {});

}  // namespace legacy
}  // namespace tulvex
