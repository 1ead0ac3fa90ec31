#pragma once

#include "api/home.h"

namespace tulvex {

/// The last home status. Empty it (`HOMERELOAD = {}`) after anything that may open a facility; clear a mark in `data`
/// when its cause is gone.
struct HomeCache {
  int64_t time = 0;  ///< It is good until this server time.
  api::HomeStatus data;
};

/// What the home screen keeps between visits: `app.state<HomeState>()`.
struct HomeState {
  HomeCache HOMERELOAD;
  double HOMESCROLL = -40;  ///< Where the town stood when a facility was last tapped.
};

}  // namespace tulvex
