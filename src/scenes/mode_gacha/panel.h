#pragma once

#include "api/gacha.h"
#include "platform/drawables.h"

namespace tulvex::gacha {

Ref<Image> art(Parent parent, std::string_view name, double x, double y, double scale = 0.5);
/// The amount on its box with the mark of the gacha's currency `markLeft` points left of the box's centre, or "無料"
/// without an amount.
void drawPrice(Parent parent, std::string_view box, Point at, api::GachaKind kind, std::optional<int64_t> price,
               double markLeft = 35);

/// One gacha: a page that describes it, and beside that a page with its two rolls.
class Panel : public Group {
 public:
  struct Events {
    Action onTap, onOpened, onFreeAgain;
    std::function<void(int count)> onRoll;
  };

  Panel(Group& parent, App& app, api::GachaKind kind, const api::GachaState& state, Events events);

  bool isOpened() const { return opened_; }
  void stopCountDown() { countDownTimer.cancel(); }

 private:
  void drawFront();
  void drawFreeStatus();
  void drawRoll(int count, double x, bool greyed);
  void slide(bool open);

  App& app_;
  api::GachaKind kind_;
  api::GachaPanel record_;
  Events events_;
  Ref<Group> scl;
  bool opened_ = false, moveFlag = false;
  Job countDownTimer;
};

}  // namespace tulvex::gacha
