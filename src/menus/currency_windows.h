#pragma once

#include <string>

#include "platform/tween.h"

namespace tulvex {

class App;

// Each of these takes the place of whatever `front_message` holds, and can outlive the scene.

/// The diamond shop. A purchase leads to the home screen, with the shop open again.
void makeGemChargeView(App& app);
/// The gold exchange. `onClose` runs only for its close button; wrap it in `ifLive`.
void makeGoldChargeView(App& app, Action onClose = {});
void makeStaminaChargeView(App& app);
/// Explains that something needs a higher VIP level, and offers to show what that level grants.
void makeVipSales(App& app, const std::string& text, int level);

/// The toast for too few diamonds, and the shop.
void offerDiamonds(App& app);

}  // namespace tulvex
