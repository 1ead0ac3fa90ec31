#pragma once

#include "api/gem_store.h"
#include "ui/buttons.h"
#include "ui/texts.h"

namespace tulvex {

class App;

/// The benefits of one VIP level, with buttons to the levels beside it.
class VipPages : public Group {
 public:
  VipPages(Group& parent, App& app, int level);

  int level() const { return level_; }

 private:
  void turnTo(int level);
  void addTurnButton(Parent page, int level, double x);

  App& app_;
  int level_ = 0;
};

/// The tall window that the shop and the VIP pages share. Its close button empties `front_message`.
void drawVipFrame(App& app, Parent parent, const std::string& title);
/// The button in that window's top row.
void addVipFrameButton(Ui& ui, Parent parent, const std::string& label, Action action);
/// The player's level and the gauge of the points towards the next.
void drawVipStatus(Parent parent, const api::VipStatus& status, Outline pointsOutline);

}  // namespace tulvex
