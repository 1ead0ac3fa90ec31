// The header, the bottom tabs and the story window.
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

void header(Canvas& c) {
  c.fill(vertical(kSlate.lighter(0.14), kSlate.darker(0.25)));
  // The bottom three rows of the 74 high header. The numbers are fixed, so they have to change
  // with the picture's size in kMenu.
  c.fill(rect({0, 71, 640, 3}), metal());
}

// One painter for three widths, as it takes its shape from the canvas.
void valueFrame(Canvas& c) { c.shape(roundRect(c.box().inset(1.5), 16), kNight.darker(0.55), kBronze, 2); }

void returnButton(Canvas& c) {
  button(c, c.box(), kRed);
  // In the 76 by 54 button these insets leave 40 by 32 for the arrow.
  arrow(c, c.box().inset(18, 11), kCream, 180);
}

void storyWindow(Canvas& c) {
  constexpr Color kRim = rgb(0xe5f8ab);  // the colour of the speech tails
  // Fills the whole picture; the panel drawn 6 pixels further in leaves this colour showing as the
  // rim.
  c.fill(kRim);
  c.shape(roundRect(c.box().inset(6), 8), vertical(kSlate.darker(0.2), kNight), kInk, 2);
  pointer(c, {596, 164, 26, 22}, kGold, 90);
}

const Recipe kMenu([](Studio& studio) {
  studio.picture("image/ui/top_menu/header.png", 640, 74, header);
  studio.picture("image/ui/top_menu/frame_gold.png", 164, 34, valueFrame);
  studio.picture("image/ui/top_menu/frame_gem.png", 150, 34, valueFrame);
  studio.picture("image/ui/top_menu/frame_stamina.png", 130, 34, valueFrame);
  studio.picture("image/ui/top_menu/button_plus.png", 44, 44, [](Canvas& c) { roundButton(c, c.box(), kGreen, "+"); });
  studio.picture("image/ui/top_menu/return.png", 76, 54, returnButton);
  studio.picture("image/ui/bottom_menu/footer.png", 640, 110, [](Canvas& c) {
    // Ten pixels too wide on either side and too low at the bottom, so those rims are cut off and
    // only the upper one shows.
    panel(c, {-10, 0, 660, 120}, kSlate, kGold, 0);
  });
  constexpr std::pair<const char*, const char*> kTabs[] = {
      {"home", "🏰"}, {"hero", "⚔️"}, {"inventory", "🎒"}, {"quest", "📜"}, {"daily", "🎯"}};
  for (const auto& tab : kTabs) {
    studio.picture(std::string("image/ui/bottom_menu/") + tab.first + ".png", 140, 120, [&](Canvas& c) {
      button(c, c.box(), kSky.lighter(0.25));
      // Raised by 14 to leave room for the plate, which starts at y 88.
      c.emoji(tab.second, c.center() - Point{0, 14}, 70);
      plate(c, {2, 88, 136, 32}, kNight);  // for the label
    });
  }
  studio.picture("image/ui/adv/window.png", 640, 216, storyWindow);
  studio.picture("image/ui/adv/skip.png", 104, 48, [](Canvas& c) { button(c, c.box(), kSlate, "SKIP"); });
});

}  // namespace
}  // namespace tulvex::art
