/*
 * Paints the gacha and shop pictures from two recipes, each built around a lambda that receives
 * the Studio. For a picture the lambda passes a path, a size and a paint function to
 * studio.picture, and the paint function draws on the Canvas it is given. The gacha recipe adds
 * its folder and the extension in a local helper, while the shop recipe writes out its paths.
 */
#include "chara/portrait.h"
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

const Recipe kGacha([](Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/gacha/" + name + ".png", width, height, paint);
  };
  for (const auto& [name, color] : {std::pair{"base_window_Normal", kBronze}, {"base_window", kBlue}}) {
    picture(name, 580, 370, [color = color](Canvas& c) {
      parchment(c, {10, 40, 560, 326});
      frame(c, {10, 40, 560, 326}, color);
      // Comes last and spans y 10 to 76, so it lies across the window's upper edge at y 40.
      ribbon(c, {90, 10, 400, 66}, color.darker(0.2));
    });
  }
  picture("ber2", 250, 80, [](Canvas& c) { plate(c, c.box()); });
  picture("ber", 200, 52, [](Canvas& c) { plate(c, c.box(), kNight); });
  picture("ber4", 196, 48, [](Canvas& c) { plate(c, c.box(), kNight); });
  picture("open_button", 190, 64, [](Canvas& c) { button(c, c.box(), kRed); });
  picture("arrow", 60, 70, [](Canvas& c) { arrow(c, c.box(), kGold, 180); });
  for (const auto& [kind, wood, light] : {std::tuple{"get_bronze/", kWood, kOrange}, {"get_gold/", kBlue, kYellow}}) {
    // Plain copies, because C++17 does not let a lambda capture a structured binding. The painters
    // below borrow them by reference, so they are valid only during this pass of the loop.
    const std::string folder = kind;
    const Color body = wood, glow = light;
    picture(folder + "chest1", 440, 400, [&](Canvas& c) { chest(c, c.box(), body); });
    picture(folder + "chest2", 440, 400, [&](Canvas& c) { chest(c, c.box(), body, 1); });
    picture(folder + "e01", 520, 520, [&](Canvas& c) { rays(c, c.center(), 260, glow); });
    picture(folder + "e02", 520, 520, [&](Canvas& c) { magicCircle(c, c.center(), 240, glow); });
    picture(folder + "e03", 400, 400, [&](Canvas& c) { c.glow(c.center(), 200, kCream); });
    picture(folder + "e4", 300, 300, [](Canvas& c) { sparkle(c, c.center(), 148); });
    picture(folder + "star", 80, 80, [&](Canvas& c) { starIcon(c, c.box(), glow); });
  }
});

const Recipe kShops(
    [](Studio& studio) {
      studio.picture("image/ui/shop/item_base.png", 258, 194, [](Canvas& c) { parchment(c, c.box()); });
      for (const auto& [clerk, id] :
           {std::pair{"merchant", 10030}, {"merchant_b", 10024}, {"merchant_c", 10009}, {"arenashop", 10006}}) {
        studio.picture(std::string("image/ui/shop/") + clerk + ".png", 130, 130, [id = id](Canvas& c) {
          figures::paintFigure(c, id, {62, 126}, 96);
        });
      }
    },
    {"content/chara"});

}  // namespace
}  // namespace tulvex::art
