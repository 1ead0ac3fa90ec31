/*
 * Adds touch scrolling with a fading bar to a group, and builds the panel with the two sound
 * switches. While a finger moves, touched places the content and remembers the last distance; on
 * release, fling carries on with that distance through a timer. Both move the content through
 * place, which keeps it within the limits and sets the bar. The switches change the volumes of app
 * directly and store them by name.
 */
#include "legacy/older_widgets.h"

#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex::legacy {
namespace {

constexpr double kBarLength = 100, kBarEnd = 430;

class DragScroll : public Group {
 public:
  DragScroll(Group& parent, Parent content, ScrollLimits limits) : Group(parent), content_(content), limits_(limits) {
    newRect(this, 0, 0, kScreenWidth, kScreenHeight, kInvisible)->onTouch([this](const Touch& touch) {
      touched(touch);
      return true;
    });
    Dy = content->y - content->height() / 2 + kBarLength / 2;
    scrollBar = newRect(this, 0, 0, 3, kBarLength).at(317, Dy).withAlpha(0);
  }

 private:
  void touched(const Touch& touch) {
    // A new touch must halt a running fling, or both would move the content.
    autoScroll.cancel();
    if (touch.phase == TouchPhase::Began) {
      speed_ = 0;
      startY_ = content_->y;
    } else if (touch.phase == TouchPhase::Moved) {
      const double before = content_->y;
      place(startY_ + touch.y - touch.yStart);
      const double moved = content_->y - before;
      // The speed is the distance of the last move. Turning round sets it to 0 for one move: after
      // -6, a move of 4 gives 0, and the next one of 4 gives 4.
      speed_ = moved * speed_ < 0 ? 0 : moved;
    } else {
      fling();
    }
  }

  // Each call moves by the speed and then cuts it by a tenth, so 10 gives moves of 10, 9, 8.1 and
  // so on every 10 ms. It ends at a limit or once the speed is 0.1 or less, and then the bar
  // fades.
  void fling() {
    const double wanted = content_->y + speed_;
    speed_ *= 0.9;
    if (speed_ == 0 || !place(wanted) || std::abs(speed_) <= 0.1) return showBar(false);
    autoScroll = after(10, [this] { fling(); });
  }

  /// False at either end.
  bool place(double wanted) {
    if (!content_) return false;
    const double lowest = limits_.Ey - content_->height(), travel = limits_.Ty - lowest;
    // With Ty 0, Ey 400 and a height of 1000 the content may lie between -600 and 0, and at -300
    // the bar is halfway down. Content shorter than the window has its lowest above Ty; as the
    // minimum is taken last, it stays at Ty, and the bar at Dy.
    const double placed = std::min(std::max(wanted, lowest), limits_.Ty);
    if (placed != content_->y) showBar(true);
    content_->y = placed;
    scrollBar->y = Dy + (kBarEnd - kBarLength / 2 - Dy) * (travel > 0 ? (limits_.Ty - placed) / travel : 0);
    return wanted > lowest && wanted <= limits_.Ty;
  }

  void showBar(bool shown) {
    // Does nothing when the state is unchanged, so repeated moves do not restart the fade.
    if (std::exchange(barShown_, shown) == shown) return;
    scrollBar->cancelTweens();
    scrollBar->to({.time = 200, .alpha = shown ? 1 : 0});
  }

  Ref<Group> content_;
  ScrollLimits limits_;
  Ref<Shape> scrollBar;
  Job autoScroll;
  double Dy = 0, startY_ = 0, speed_ = 0;
  bool barShown_ = false;
};

// The volume is held by reference and changed on each tap, so it must outlive the button. Any
// value but 0 counts as on: 0.5 goes to 0, and the next tap gives 1, not 0.5.
void makeSwitch(App& app, Parent group, Point at, const std::string& name, double& volume, const Action& changed) {
  const auto picture = [name, &volume] {
    return fmt::format("image/ui/button_{}_{}.png", name, volume == 0 ? "off" : "on");
  };
  const auto button = setImage(group, picture(), at.x, at.y);
  Push(app.ui, button, [=, &app, &volume] {
    volume = volume == 0 ? 1 : 0;
    if (changed) changed();
    app.files.dataSaveSys(name + "Vol", numberText(volume));
    button->picture = loadPicture(app.stage, picture());
  });
}

}  // namespace

void setScrollFunc(Parent group, Parent content, ScrollLimits limits) { group->add<DragScroll>(content, limits); }

void makeOption(App& app, Parent group, double y) {
  setImage(group, "image/ui/window_s.png", 160, y);
  drawText(group, "SE・BGM音量", {.size = 14}).at(160, y - 30);
  makeSwitch(app, group, {105, y + 14}, "se", app.sound.volume, {});
  // The music needs volchange to pass the new volume on; the effects switch has no such step.
  makeSwitch(app, group, {215, y + 14}, "bgm", app.bgm.volume, [&app] { app.bgm.volchange(app.bgm.volume); });
}

}  // namespace tulvex::legacy
