/*
 * Shows a row of banners through a clipped window one banner wide and moves the whole row to
 * change them. hold() waits and calls slideTo(), whose end calls hold() again. banner_trans stands
 * for whichever of the two is under way, so a tap on an arrow can cut it short. A single banner
 * gets neither arrows nor a timer.
 */
#include "scenes/mode_home/banner_strip.h"

#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

constexpr Point kCenter{70, 60};
constexpr double kPitch = 100;
constexpr double kHoldMs = 5000;

void nudge(const Ref<Node>& arrow, double by) {
  arrow->to({.time = 500, .x = arrow->x + by, .ease = Ease::OutQuad});
  // The target is read now, before the first motion has begun, so the arrow returns to where it
  // started and does not creep away with each nudge.
  arrow->to({.time = 500, .delay = 500, .x = arrow->x, .ease = Ease::InQuad});
}

}  // namespace

BannerStrip::BannerStrip(Group& parent, const std::vector<Entry>& entries)
    : Group(parent), count_(std::ssize(entries)) {
  setImage(this, "image/ui/home/banner/banner_bg.png").at(kCenter).stretched(110, 50);
  auto window = addGroup();
  clipTo(window, Box::around(kCenter, {kPitch, 42}));
  strip_ = window->addGroup();
  for (int i = 0; i < count_; ++i) {
    auto picture = setImage(strip_, entries[i].img).at(kCenter.x + i * kPitch, kCenter.y).stretched(kPitch, 40);
    if (entries[i].flashes) flashing(picture);
    picture->onTap([this, i, action = entries[i].onTap] {
      // current_ changes as a slide begins, so the banner sliding in already answers taps and the
      // one leaving does not.
      if (i == current_ && action) action();
    });
  }
  if (count_ < 2) return;
  drawArrows();
  hold();
}

void BannerStrip::drawArrows() {
  banner_right = setImage(this, "image/ui/home/banner/arrow.png", 130, kCenter.y);
  banner_left = setImage(this, "image/ui/home/banner/arrow.png", 10, kCenter.y).scaled(-0.5, 0.5).withAlpha(0);
  banner_right->onTap([this] { slideTo(current_ + 1); });
  banner_left->onTap([this] { slideTo(current_ - 1); });
  nudgeArrows();
}

void BannerStrip::nudgeArrows() {
  nudge(banner_right, 5);
  nudge(banner_left, -5);
  after(2500, [this] { nudgeArrows(); });
}

void BannerStrip::slideTo(int index) {
  banner_trans.cancel();
  current_ = index;
  banner_right->alpha = current_ + 1 < count_ ? 1 : 0;
  banner_left->alpha = current_ > 0 ? 1 : 0;
  // Banner 2 needs x = -200, which brings its picture from 270 back to the centre at 70.
  banner_trans =
      strip_->to({.time = 500, .x = -current_ * kPitch, .ease = Ease::OutCirc, .onComplete = [this] { hold(); }});
}

void BannerStrip::hold() {
  // After the last banner the row runs back to the first: with three, 2 is followed by 0.
  banner_trans = after(kHoldMs, [this] { slideTo((current_ + 1) % count_); });
}

}  // namespace tulvex::home
