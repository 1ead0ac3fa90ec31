#pragma once

#include "api/battle_report.h"
#include "platform/node.h"

namespace tulvex {

class App;

/// The popup that shows a hero before and after its rise in rank, with the stats it gained.
void rankUpView(Parent parent, App& app, const api::HeroRankUp& rise, Action onDone);

}  // namespace tulvex
