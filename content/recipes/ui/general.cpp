// The buttons, plates and icons that many screens share.
#include <fmt/core.h>

#include "kit/look.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

// Turns a short name into the full path. The name may hold a subfolder, as anim/diamond_1 does.
void general(Studio& studio, const std::string& name, int width, int height,
             const std::function<void(Canvas&)>& paint) {
  studio.picture("image/ui/general/" + name + ".png", width, height, paint);
}

void buttons(Studio& studio) {
  // Each size is also part of the file name, so {120, 40} makes button_120x40.png and changing a
  // number renames the picture.
  constexpr std::pair<int, int> kSizes[] = {{120, 40}, {47, 47},  {102, 60}, {104, 61}, {123, 55},
                                            {148, 68}, {162, 60}, {178, 80}, {276, 78}};
  for (const auto& [width, height] : kSizes) {
    // The painter reads its size from c.box(), so it captures nothing and serves all the sizes.
    general(studio, fmt::format("button_{}x{}", width, height), width, height, [](Canvas& c) { button(c, c.box()); });
  }
  general(studio, "button_123x55_b", 123, 55, [](Canvas& c) { button(c, c.box(), kRed); });
  // The angle follows the colour in pointer's arguments, so the left arrow has to name kGold to
  // pass its half turn; the right one uses the defaults.
  general(studio, "button_L_arrow", 44, 56, [](Canvas& c) { pointer(c, c.box(), kGold, 180); });
  general(studio, "button_R_arrow", 44, 56, [](Canvas& c) { pointer(c, c.box()); });
  // The three close buttons have one size and one sign and differ only in colour.
  general(studio, "close_button", 60, 60, [](Canvas& c) { roundButton(c, c.box(), kRed, "×"); });
  general(studio, "close_button_red", 60, 60, [](Canvas& c) { roundButton(c, c.box(), kRed.darker(0.15), "×"); });
  general(studio, "close_button_gold", 60, 60, [](Canvas& c) { roundButton(c, c.box(), kBronze, "×"); });
  general(studio, "help_button", 56, 56, [](Canvas& c) { roundButton(c, c.box(), kTeal, "?"); });
}

void plates(Studio& studio) {
  general(studio, "base", 640, 1000, [](Canvas& c) { backdrop(c); });
  general(studio, "base_1", 480, 100, [](Canvas& c) { parchment(c, c.box()); });
  general(studio, "base_2", 520, 130, [](Canvas& c) { parchment(c, c.box()); });
  general(studio, "base_3", 540, 116, [](Canvas& c) { parchment(c, c.box(), kParchment.mix(kSand, 0.4)); });
  general(studio, "base_4", 520, 360, [](Canvas& c) { parchment(c, c.box(), kParchment, 2); });
  general(studio, "base_5", 540, 220, [](Canvas& c) { parchment(c, c.box()); });
  general(studio, "base_6", 520, 110, [](Canvas& c) { parchment(c, c.box()); });
  general(studio, "bar_110x50", 110, 50, [](Canvas& c) { plate(c, c.box(), kWood, 20); });
  general(studio, "bar_400x110", 400, 110, [](Canvas& c) { panel(c, c.box()); });
  general(studio, "brown_220x60", 220, 60, [](Canvas& c) { plate(c, c.box()); });
  general(studio, "brown_230x50", 230, 50, [](Canvas& c) { plate(c, c.box()); });
  general(studio, "brown_370x130", 370, 130, [](Canvas& c) { plate(c, c.box()); });
  general(studio, "red_bar", 480, 56, [](Canvas& c) { band(c, c.box(), kRed.darker(0.15)); });
  general(studio, "red_rect", 64, 64, [](Canvas& c) { c.fill(kRed); });
  general(studio, "title_bar", 400, 68, [](Canvas& c) { panel(c, c.box(), kRed.darker(0.1), kGold, 22); });
  general(studio, "line", 460, 10, [](Canvas& c) { divider(c, c.box(), kBronze); });
  // Both level frames keep the same size and corner value, so one can take the other's place.
  general(studio, "lv_frame", 56, 40, [](Canvas& c) { panel(c, c.box(), kNight, kSilver, 12); });
  general(studio, "lv_frame_vip", 56, 40, [](Canvas& c) { panel(c, c.box(), kRed.darker(0.3), kGold, 12); });
}

// Seven corners, listed clockwise as fractions of the box, make a lightning bolt. In a 64 pixel
// icon the box is 58 wide, so at(0.42, 0) falls near x 27, y 3.
void staminaIcon(Canvas& c) {
  // The inset leaves room for the outline, which is 3 wide.
  const Box b = c.box().inset(3);
  c.shape(polygon({b.at(0.42, 0), b.at(0.8, 0), b.at(0.6, 0.36), b.at(0.88, 0.36), b.at(0.3, 1), b.at(0.43, 0.56),
                   b.at(0.14, 0.56)}),
          vertical(kYellow.lighter(0.4), kLeaf), kGreen.darker(0.65), 3);
}

void icons(Studio& studio) {
  constexpr int kIcon = 64, kSpinFrames = 10;
  // icon_gold and icon_money are the same coin under two names.
  general(studio, "icon_gold", kIcon, kIcon, [](Canvas& c) { coin(c, c.box()); });
  general(studio, "icon_money", kIcon, kIcon, [](Canvas& c) { coin(c, c.box()); });
  // The four special coins share a shape and are told apart by colour and sign.
  general(studio, "icon_arenaCoin", kIcon, kIcon, [](Canvas& c) { coin(c, c.box(), kRed.lighter(0.15), "闘"); });
  general(studio, "icon_crusadeCoin", kIcon, kIcon, [](Canvas& c) { coin(c, c.box(), kGreen.lighter(0.15), "討"); });
  general(studio, "icon_grandCoin", kIcon, kIcon, [](Canvas& c) { coin(c, c.box(), kPurple.lighter(0.15), "覇"); });
  general(studio, "icon_guildCoin", kIcon, kIcon, [](Canvas& c) { coin(c, c.box(), kBlue.lighter(0.2), "盟"); });
  general(studio, "icon_gem", kIcon, kIcon, [](Canvas& c) { gem(c, c.box()); });
  // Passed by name, since it already takes just a Canvas.
  general(studio, "icon_stamina", kIcon, kIcon, staminaIcon);
  general(studio, "icon_raid", kIcon, kIcon, [](Canvas& c) { c.emoji("🎫", c.center(), 60); });
  // Files count from 1 but the last argument of gem from 0: diamond_1 gets 0.0 and diamond_10 gets
  // 0.9. The factor 1.0 is needed because i / kSpinFrames alone is an integer division and would
  // give 0 for every frame.
  for (int i = 0; i < kSpinFrames; ++i) {
    general(studio, fmt::format("anim/diamond_{}", i + 1), kIcon, kIcon,
            [&](Canvas& c) { gem(c, c.box(), kSky, 1.0 * i / kSpinFrames); });
  }
  general(studio, "notice", 36, 36, [](Canvas& c) { badge(c, c.box(), "!"); });
  general(studio, "arrow", 80, 80, [](Canvas& c) { arrow(c, c.box()); });
  general(studio, "star", 40, 40, [](Canvas& c) { starIcon(c, c.box()); });
  general(studio, "star_dark", 40, 40, [](Canvas& c) {
    starIcon(c, c.box(), kSlate);
    // Has to follow the star, as it works on what the canvas already holds.
    c.greyscale();
  });
  general(studio, "thum_star", 32, 32, [](Canvas& c) { starIcon(c, c.box()); });
  general(studio, "team_exp", 64, 36, [](Canvas& c) { badge(c, c.box(), "EXP", kGreen); });
  general(studio, "clearmark", 124, 56, [](Canvas& c) { stamp(c, c.box(), "CLEAR"); });
  general(studio, "teamLvUp", 480, 84, [](Canvas& c) { wordArt(c, c.box(), "チームレベルアップ!"); });
  general(studio, "unit_lvup", 100, 30, [](Canvas& c) { wordArt(c, c.box(), "Lv UP!", kYellow); });
}

// No name occurs in two of the groups, so none of them paints over another's picture.
const Recipe kGeneral([](Studio& studio) {
  buttons(studio);
  plates(studio);
  icons(studio);
});

}  // namespace
}  // namespace tulvex::art
