// The inventory's detail panel and buttons.
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

// Every painter takes its box from the canvas, so a size can be changed here without touching any
// coordinates. The sell and sort buttons are painted without words, and bar2 and the panel use
// their default colours.
const Recipe kInventory([](Studio& studio) {
  const std::string folder = "image/ui/inventory/";
  studio.picture(folder + "back.png", 620, 396, [](Canvas& c) { panel(c, c.box()); });
  studio.picture(folder + "bar1.png", 460, 50, [](Canvas& c) { band(c, c.box(), kRed.darker(0.15)); });
  studio.picture(folder + "bar2.png", 240, 42, [](Canvas& c) { plate(c, c.box()); });
  studio.picture(folder + "bar3.png", 580, 198, [](Canvas& c) { parchment(c, c.box()); });
  studio.picture(folder + "sell.png", 120, 31, [](Canvas& c) { button(c, c.box(), kOrange.darker(0.1)); });
  studio.picture(folder + "button_sort.png", 116, 76, [](Canvas& c) { button(c, c.box(), kTeal); });
});

}  // namespace
}  // namespace tulvex::art
