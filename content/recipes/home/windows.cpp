// The player's badge and panel, the mailbox, the news and the login calendar.
#include <fmt/core.h>

#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

constexpr int kTopVip = 15;

// The usual and the VIP badge share this shape and differ in their two colours alone.
void badgeFrame(Canvas& c, Color ground, Color rim) { panel(c, c.box(), ground, rim, 14); }

void player(Studio& studio) {
  studio.picture("image/ui/home/avatar.png", 90, 90, [](Canvas& c) { badgeFrame(c, kBlue, kSilver); });
  studio.picture("image/ui/home/avatar_vip.png", 90, 90, [](Canvas& c) { badgeFrame(c, kRed, kGold); });
  studio.picture("image/ui/home/viplv_bar.png", 176, 34, [](Canvas& c) { plate(c, c.box(), kNight.alpha(0.85), 16); });
  studio.picture("image/ui/home/vip.png", 64, 32, [](Canvas& c) { wordArt(c, c.box(), "VIP"); });
  studio.picture("image/ui/home/name_bar.png", 204, 40, [](Canvas& c) { panel(c, c.box(), kWood, kGold, 16); });
  studio.picture("image/ui/mystatus/name_bar.png", 460, 36, [](Canvas& c) { band(c, c.box(), kWood); });
}

void newsBanner(Canvas& c) {
  // The clip keeps the ground and the rays, which reach far beyond the banner, inside the rounded
  // corners. The gift and the lettering are painted outside it, and the frame goes on last, over
  // the edge of the clip.
  c.clipped(roundRect(c.box(), 12), [&] {
    c.fill(radial(kOrange, kRed.darker(0.3)));
    rays(c, {80, 70}, 420, kYellow.alpha(0.5));
  });
  // The gift sits on the point from which the rays spread, so both must move together.
  c.emoji("🎁", {80, 70}, 104);
  wordArt(c, {150, 34, 350, 72}, "ログインボーナス");
  frame(c, c.box());
}

void calendar(Studio& studio) {
  studio.picture("image/ui/signin/bar.png", 560, 44, [](Canvas& c) { parchment(c, c.box()); });
  studio.picture("image/ui/signin/item_base.png", 112, 112, [](Canvas& c) { parchment(c, c.box()); });
  studio.picture("image/ui/signin/check.png", 80, 80, [](Canvas& c) {
    c.stroke(polyline({{14, 42}, {32, 62}, {66, 18}}), shaded(kLeaf), 13);
    // The outline goes round what is already on the canvas, so the tick has to be stroked first.
    c.outline(kInk, 3);
  });
  // One label for each level from 1 up to and including `kTopVip`. The level appears in the file
  // name and on the label alike: vip3.png reads "V3 2倍".
  for (int level = 1; level <= kTopVip; ++level) {
    // The label lies in the upper left, since the picture is placed below and right of the cell's centre.
    studio.picture(fmt::format("image/ui/signin/vip{}.png", level), 132, 132, [&](Canvas& c) {
      // The badge fills only a corner of 80 by 26; the rest of the picture stays transparent.
      badge(c, {0, 0, 80, 26}, fmt::format("V{} 2倍", level));
    });
  }
}

const Recipe kHomeWindows([](Studio& studio) {
  player(studio);
  calendar(studio);
  studio.picture("image/ui/mailbox/thumb_mail.png", 100, 100,
                 [](Canvas& c) { framedIcon(c, c.box(), "✉️", kTeal); });
  studio.picture("image/ui/event/eventstitle.png", 540, 108, [](Canvas& c) { parchment(c, c.box()); });
  studio.picture("image/document/news/login.png", 520, 140, newsBanner);
});

}  // namespace
}  // namespace tulvex::art
