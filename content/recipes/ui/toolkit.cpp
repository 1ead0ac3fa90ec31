// What the app's frame, its dialogs and its web panel draw.
#include "kit/look.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

// Serves both the upright and the wide logo, so everything is placed from the centre. The rays
// reach 80 + 230 = 310 above it, just inside the 320 that the wide one has.
void logo(Canvas& c) {
  c.fill(vertical(kWhite, kCream));
  const Point emblem = c.center() - Point{0, 80};
  rays(c, emblem, 230, kGold.alpha(0.45), 16);
  // Covers the middle of the rays, so it is drawn after them.
  medal(c, boxAround(emblem, 200, 200), "🐲", kNight);
  c.text("TULVEX", boxAround(c.center() + Point{0, 90}, 460, 90),
         {.size = 96, .fill = shaded(kSlate), .outlineWidth = 0, .weight = 900});
  divider(c, boxAround(c.center() + Point{0, 155}, 420, 12), kBronze);
}

/// Drawn one pixel to the point, around the content area.
void surround(Canvas& c) {
  backdrop(c, kNight);
  // Spans x 320 to 640 and y 120 to 600 in the 960 by 720 picture.
  const Box content = boxAround(c.center(), 320, 480);
  // A negative inset grows the box, here by 5 on each side, which keeps the frame outside the
  // content.
  frame(c, content.inset(-5), kGold, 3, 2);
  // Has to be last, since it cuts the hole through the backdrop painted above.
  c.erase(rect(content));
}

// Spreads the arcs evenly and draws 62% of each one's share: with 4 arcs, 55.8 of 90 degrees,
// which leaves gaps of 34.2.
void spinner(Canvas& c, double radius, int arcs, Color color) {
  for (int i = 0; i < arcs; ++i) {
    const Path arc = Path().arc(c.center(), radius, 360.0 * i / arcs, 360.0 * (i + 0.62) / arcs);
    // The wider dark stroke goes first and shows as a border of 3.5 on either side of the colour.
    // It reaches 10 beyond the radius, so 66 still fits in a half width of 80.
    c.stroke(arc, kInk, 20);
    c.stroke(arc, color, 13);
  }
}

void dialogButtons(Studio& studio) {
  studio.picture("image/ui/button_yes.png", 180, 64, [](Canvas& c) { button(c, c.box(), kBlue, "はい"); });
  studio.picture("image/ui/button_no.png", 180, 64, [](Canvas& c) { button(c, c.box(), kRed, "いいえ"); });
  studio.picture("image/ui/ok.png", 180, 64, [](Canvas& c) { button(c, c.box(), kBlue, "OK"); });
  studio.picture("image/ui/button.png", 110, 56, [](Canvas& c) { button(c, c.box()); });
  studio.picture("image/ui/batsu.png", 60, 60, [](Canvas& c) { roundButton(c, c.box(), kRed, "×"); });
  // Both files get the same picture.
  for (const char* name : {"1", "2"}) {
    studio.picture(std::string("image/navi/") + name + ".png", 90, 90,
                   [](Canvas& c) { c.emoji("🧚", c.center(), 84); });
  }
}

void webPanel(Studio& studio) {
  // Centred 35 points above the screen, so that its lower edge meets the page.
  studio.picture("image/home/top_window.png", 640, 300,
                 [](Canvas& c) { panel(c, c.box().inset(-8, 0), kSlate, kGold, 0); });
  studio.picture("image/home/title.png", 380, 64, [](Canvas& c) { ribbon(c, c.box()); });
  constexpr std::pair<const char*, const char*> kTitles[] = {
      {"support", "サポート"}, {"title_news", "お知らせ"}, {"community", "コミュニティ"}, {"enquete", "アンケート"}};
  for (const auto& title : kTitles) {
    studio.picture(std::string("image/home/") + title.first + ".png", 260, 40,
                   [&](Canvas& c) { c.text(title.second, c.box(), {.size = 30}); });
  }
}

const Recipe kToolkit([](Studio& studio) {
  studio.picture("extension/logo/logo_vertical.png", 640, 960, logo);
  studio.picture("extension/logo/logo_parallel.png", 960, 640, logo);
  studio.picture("image/frame.png", 960, 720, surround);
  studio.picture("image/ui/white.png", 32, 32, [](Canvas& c) { c.fill(kWhite); });
  studio.picture("image/ui/white_sheet.png", 256, 256, [](Canvas& c) { c.fill(kWhite); });
  studio.picture("image/loading/1.png", 160, 160, [](Canvas& c) { spinner(c, 66, 4, kGold); });
  // Fits inside the first spinner: it reaches out to 46, while the other's inner edge is at 56.
  studio.picture("image/loading/2.png", 160, 160, [](Canvas& c) { spinner(c, 36, 3, kSky); });
  studio.picture("image/effect/fever_screenB.png", 48, 48, [](Canvas& c) { sparkle(c, c.center(), 23, kYellow); });
  studio.picture("image/ui/guild/line1.png", 440, 40, [](Canvas& c) { band(c, c.box(), kWood); });
  studio.picture("image/ui/event/events_d.png", 620, 260, [](Canvas& c) { parchment(c, c.box(), kSand); });
  // Ground and rim are both translucent, so what lies behind the bar shows through.
  studio.picture("image/document/battle/bar.png", 120, 20,
                 [](Canvas& c) { band(c, c.box(), kNight.alpha(0.8), kGold.alpha(0.7)); });
  dialogButtons(studio);
  webPanel(studio);
});

}  // namespace
}  // namespace tulvex::art
