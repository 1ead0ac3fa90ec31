#pragma once

#include "api/battle_report.h"
#include "menus/thumbnails.h"
#include "platform/node.h"

namespace tulvex {

class App;

/// A hero before and after a rise in rank or in grade.
struct HeroRise {
  std::string title;  ///< The name of its picture.
  int hero = 0;
  HeroBadge before, after;
  int powerBefore = 0, powerAfter = 0;
};

/// The window without its lower box and its close button.
void drawRiseWindow(Parent popup, App& app, const HeroRise& rise);
/// The lower box, as the group to draw its scrolling content into.
Ref<Group> makeRiseBox(Parent popup, double scrollRange);
/// The lower box with a line for each stat that was gained.
void drawRiseGains(Parent popup, const std::vector<std::pair<std::string, double>>& gains);

/// The popup that shows a hero before and after its rise in rank, with the stats it gained.
void rankUpView(Parent parent, App& app, const api::HeroRankUp& rise, Action onDone);

}  // namespace tulvex
