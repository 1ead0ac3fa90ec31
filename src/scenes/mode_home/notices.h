#pragma once

#include "api/home.h"
#include "platform/node.h"
#include "platform/random.h"

namespace tulvex::home {

/// Whether that news has yet to open by itself today; if so, it counts as opened from now on.
bool claimDailyNews(App& app, int newsId);

/// The strip of the questionnaire and the banners. Missing pictures are fetched for a later visit.
void drawBanners(App& app, Parent layer, const api::HomeStatus& status);

/// Shows the tips in turn without end, from a random one on.
void runTips(Parent layer, const std::vector<std::string>& tips, Random& random);

}  // namespace tulvex::home
