// The presentation of a new or promoted hero.
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

// Background and frame follow the canvas, but the circle's radius of 150 and the star's 130 are
// fixed. A canvas narrower than 300 would cut the circle. The frame is drawn last, over the edge
// of the background.
void cardBack(Canvas& c) {
  c.fill(roundRect(c.box(), 16), radial(kBlue, kNight));
  magicCircle(c, c.center(), 150, kYellow);
  starIcon(c, boxAround(c.center(), 130, 130));
  ornateFrame(c, c.box(), kGold, 12);
}

const Recipe kStaging([](Studio& studio) {
  const std::string folder = "image/ui/stagingHeroes/";
  // A JPEG holds no transparency, so the gradient has to cover the whole canvas.
  studio.picture(folder + "bg.jpg", 320, 480, [](Canvas& c) {
    c.fill(radial(kBlue.lighter(0.1), kNight));
    sparkles(c, c.box(), 26);
  });
  studio.picture(folder + "effect1.png", 640, 640, [](Canvas& c) { rays(c, c.center(), 320, kYellow, 14); });
  studio.picture(folder + "effect2.png", 400, 400, [](Canvas& c) { sparkle(c, c.center(), 190, kCream); });
  studio.picture(folder + "illust.png", 384, 576, cardBack);
  // As large as an illustration, whose scale it takes.
  studio.picture(folder + "richframe.png", 480, 720, [](Canvas& c) { ornateFrame(c, c.box(), kGold, 16); });
  studio.picture(folder + "unit_get.png", 540, 120, [](Canvas& c) { ribbon(c, c.box(), kRed, "新しい仲間！"); });
  studio.picture(folder + "rankup.png", 540, 120, [](Canvas& c) { ribbon(c, c.box(), kPurple, "ランクアップ！"); });
  // The panel takes y 8 to 100 of the 132, leaving a strip of 32 empty below it.
  studio.picture(folder + "unit_name.png", 460, 132, [](Canvas& c) { panel(c, {0, 8, 460, 92}, kNight, kGold, 18); });
});

}  // namespace
}  // namespace tulvex::art
