/*
 * Paints the ten digits, plus and minus in nine styles, 108 pictures in all, each named by its
 * set's prefix and the character: prefix "-" and 5 give image/font/-5.png.
 */
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

/// A set of pictures, one for each character, that numbers are spelled with.
struct DigitSet {
  std::string prefix;
  int width, height;
  Color color;
};

const Recipe kDigits([](Studio& studio) {
  const DigitSet sets[] = {{"", 24, 30, kWhite},    {"-", 24, 30, kRed.lighter(0.3)}, {"lv", 18, 24, kYellow},
                           {"lv_", 20, 26, kWhite}, {"class_", 36, 48, kGold},        {"damage_", 34, 44, kWhite},
                           {"lvb", 24, 30, kSky},   {"shop_", 24, 30, kYellow},       {"shop_l_", 30, 38, kYellow}};
  for (const DigitSet& set : sets) {
    for (const char character : std::string_view("0123456789+-")) {
      studio.picture("image/font/" + set.prefix + character + ".png", set.width, set.height, [&](Canvas& c) {
        c.text({character}, c.box(),
               {.size = set.height * 1.02,
                .fill = vertical(set.color.lighter(0.7), set.color.darker(0.08)),
                .outlineWidth = set.height / 10.0});
      });
    }
  }
});

}  // namespace
}  // namespace tulvex::art
