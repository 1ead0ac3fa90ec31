// The diamond shop and the gold exchange.
#include <fmt/core.h>

#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

// The pictures run from gem1.png to gem7.png. Pack 7 uses all six places of kHeap, so a further
// pack needs another point there.
constexpr int kPacks = 7;
// The heap's points and the daily pass's gem box are pixels within a tile of this size.
constexpr int kTile = 124;

/// A heap that grows with the pack; the first pack is the daily pass.
void packPicture(Canvas& c, int pack) {
  // The gem's box spans 54 to 114 both ways, over the crown's lower right. Returning here skips
  // the blue tile that the other packs get.
  if (pack == 1) {
    c.emoji("👑", c.center() - Point{8, 8}, 84);
    return gem(c, boxAround({84, 84}, 60, 60));
  }
  // From the bottom row of three up to the single gem on top.
  constexpr Point kHeap[] = {{62, 78}, {34, 82}, {90, 82}, {47, 54}, {77, 54}, {62, 32}};
  c.fill(roundRect(c.box().inset(3), 12), radial(kBlue, kNight));
  if (pack == 2) return gem(c, c.box().inset(26));
  // Draws pack - 1 gems, the last point first, so that the lower rows overlap the ones above.
  // Packs 3 and 4 fill only the bottom row, which is raised by 12 to sit nearer the middle: y 78
  // becomes 66.
  for (int i = pack - 2; i >= 0; --i) gem(c, boxAround(kHeap[i] - Point{0, pack < 5 ? 12.0 : 0}, 54, 54));
  sparkles(c, c.box().inset(14), pack, kCream, pack);
}

void row(Canvas& c, Color paper, Color rim) {
  parchment(c, c.box(), paper);
  // The rim goes on after the paper, which would otherwise cover it.
  frame(c, c.box(), rim, 3);
}

void shop(Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/gem_shop/" + name + ".png", width, height, paint);
  };
  picture("title", 270, 52, [](Canvas& c) { plate(c, c.box(), kBlue.darker(0.4), 24); });
  picture("bg1", 550, 116, [](Canvas& c) { row(c, kParchment, kBronze); });
  picture("bg2", 550, 120, [](Canvas& c) { row(c, kCream, kSilver); });
  picture("bg3", 550, 140, [](Canvas& c) { row(c, kYellow.lighter(0.55), kGold); });
  picture("bar", 534, 40,
          [](Canvas& c) { c.fill(roundRect(c.box(), 6), horizontal(kWood.darker(0.3), kWood.alpha(0.55))); });
  picture("iconbase", kTile, kTile, [](Canvas& c) { c.fill(roundRect(c.box().inset(3), 12), radial(kYellow, kRed)); });
  picture("thum_frame", kTile, kTile, [](Canvas& c) { frame(c, c.box()); });
  picture("once", kTile, kTile, [](Canvas& c) { badge(c, {2, 90, 120, 32}, "1回限り"); });
  for (int pack = 1; pack <= kPacks; ++pack) {
    // Outside the gem_shop folder, so the helper above does not fit.
    studio.picture(fmt::format("image/document/product/gem{}.png", pack), kTile, kTile,
                   [&](Canvas& c) { packPicture(c, pack); });
  }
}

void exchange(Studio& studio) {
  studio.picture("image/ui/gold_charge/midas_bar.png", 480, 54, [](Canvas& c) { band(c, c.box(), kBronze); });
  studio.picture("image/ui/gold_charge/arrow.png", 48, 40, [](Canvas& c) { arrow(c, c.box()); });
  studio.picture("image/ui/gold_charge/button.png", 164, 56, [](Canvas& c) { button(c, c.box()); });
  studio.picture("image/ui/gold_charge/button_y.png", 164, 56, [](Canvas& c) { button(c, c.box(), kOrange); });
  studio.picture("image/ui/gold_charge/frame.png", 536, 146, [](Canvas& c) { panel(c, c.box()); });
  studio.picture("image/document/daily/goldCnt.png", 100, 100, [](Canvas& c) { framedIcon(c, c.box(), "💰"); });
}

const Recipe kCurrency([](Studio& studio) {
  shop(studio);
  exchange(studio);
});

}  // namespace
}  // namespace tulvex::art
