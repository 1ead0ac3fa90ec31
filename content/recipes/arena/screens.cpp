// The two arenas and the rankings.
#include "kit/look.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

/// Paints into one folder of "image/ui/".
struct Folder {
  Studio& studio;
  std::string path;

  // With the path "arena", the name "frame" becomes "image/ui/arena/frame.png".
  void operator()(const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) const {
    studio.picture("image/ui/" + path + "/" + name + ".png", width, height, paint);
  }

  // Inside this method the plain name `button` means the member itself, hence the `art::` before
  // the free function. The color is captured by value, so the painter does not depend on the
  // caller's argument.
  void button(const std::string& name, int width, int height, Color color) const {
    (*this)(name, width, height, [color](Canvas& c) { art::button(c, c.box(), color); });
  }
};

void arena(const Folder& picture) {
  // Painted from back to front: the room, a night veil that mutes it, then the plate, which stays
  // clear of the veil because it comes later.
  picture("frame", 640, 800, [](Canvas& c) {
    interior(c, {.wall = kWood, .horizon = 0.7});
    c.fill(kNight.alpha(0.72));
    // 18 + 604 = 622, which leaves the same margin of 18 on the right of the 640 as on the left.
    plate(c, {18, 30, 604, 174}, kNight.darker(0.3));
  });
  // Faded to 0.16, the medal is a faint mark rather than a solid badge.
  picture("emblem", 220, 220, [](Canvas& c) { c.faded(0.16, [&] { medal(c, c.box(), "⚔️", kRed); }); });
  picture("user_select", 364, 150, [](Canvas& c) { parchment(c, c.box()); });
  picture("name_bar", 200, 44, [](Canvas& c) { plate(c, c.box(), kWood.darker(0.45), 14); });
  picture.button("setting_select", 112, 48, kGreen);
  picture.button("myrank_select", 88, 64, kBlue);
  picture.button("myrank_select2", 116, 64, kOrange.darker(0.1));
  picture.button("renew", 200, 64, kTeal);
  picture.button("jem_select", 190, 48, kPurple);
  picture("win_base", 88, 60, [](Canvas& c) { panel(c, c.box(), kRed); });
  picture("lose_base", 88, 60, [](Canvas& c) { panel(c, c.box(), kSlate, kSilver); });
  picture("win", 72, 40, [](Canvas& c) { c.text("WIN", c.box(), {.size = 28, .fill = kYellow}); });
  picture("lose", 72, 40, [](Canvas& c) { c.text("LOSE", c.box(), {.size = 24}); });
  // The last argument turns the arrow by 90 degrees to make it point down.
  picture("down_arrow", 26, 30, [](Canvas& c) { arrow(c, c.box(), kBlue, 90); });
}

void grandArena(const Folder& picture) {
  picture("frame", 636, 776, [](Canvas& c) { frame(c, c.box(), kGold, 6); });
  picture("myrankbase", 220, 118, [](Canvas& c) { panel(c, c.box(), kPurple.darker(0.5)); });
  picture("unitselectionback", 604, 396, [](Canvas& c) {
    panel(c, c.box(), kSlate.darker(0.2));
    c.text("防衛チーム", {20, 10, 300, 40}, {.align = Align::Left});
  });
  picture("unitbase", 502, 106, [](Canvas& c) { plate(c, c.box(), kNight); });
  picture("base", 570, 660, [](Canvas& c) { backdrop(c, kPurple.darker(0.45)); });
  picture("baseback", 540, 520, [](Canvas& c) { plate(c, c.box(), kNight); });
  picture("o_frame", 580, 670, [](Canvas& c) { ornateFrame(c, c.box()); });
  picture("userbase", 520, 160, [](Canvas& c) { parchment(c, c.box()); });
  picture("r_frame", 504, 270, [](Canvas& c) { ornateFrame(c, c.box()); });
  picture("coin_base", 420, 64, [](Canvas& c) { plate(c, c.box(), kSlate); });
}

void rankings(const Folder& picture) {
  picture("frame", 636, 776, [](Canvas& c) {
    // Drawn before the frame, so that the border lies on top. The plate ends at x = 626 and y =
    // 764, inside the 636 by 776 picture.
    plate(c, {160, 96, 466, 668}, kNight.darker(0.3));
    frame(c, c.box(), kGold, 6);
  });
  picture("title", 380, 72, [](Canvas& c) { ribbon(c, c.box()); });
  picture.button("148x58_button", 148, 58, kRed);
  picture.button("136x42_button", 136, 42, kSlate);
  // As large as "136x42_button", so the two can lie exactly on top of each other; change both
  // sizes together.
  picture("136x42_button_frame", 136, 42, [](Canvas& c) { frame(c, c.box(), kYellow, 5, 12); });
  picture("my_bar", 440, 116, [](Canvas& c) { panel(c, c.box(), kBlue.darker(0.4)); });
  picture("light", 40, 40, [](Canvas& c) { sparkle(c, c.center(), 19); });
  // Only the first entry spells out `std::pair`; the type of the list is deduced from it and the
  // others follow.
  for (int place = 1; const auto& [name, hue] : {std::pair{"1st", kGold}, {"2nd", kSilver}, {"3rd", kBronze}}) {
    // The counter moves on here, so "1st" gets the digit "1" and "3rd" gets "3".
    const std::string label = name, digit = std::to_string(place++);
    const Color color = hue;
    picture(label + "_bar", 436, 128, [color](Canvas& c) { panel(c, c.box(), color.darker(0.5), color); });
    // Refers to `digit`, which lasts for one turn of the loop, so the painting has to be over when
    // this call returns.
    picture(label, 88, 88, [&](Canvas& c) { coin(c, c.box(), color, digit); });
    picture(label + "_mark", 44, 34, [color](Canvas& c) {
      // A crown with three tips, mirrored about x = 22, the middle of the 44: the outer tips lie
      // at 3 and 41, the notches at 14 and 30, the feet at 6 and 38.
      c.shape(polygon({{6, 31}, {3, 8}, {14, 18}, {22, 3}, {30, 18}, {41, 8}, {38, 31}}), metal(color));
    });
  }
}

// Each of the three folders gets its own "frame.png"; only the folder name keeps them apart.
const Recipe kArenas([](Studio& studio) {
  arena({studio, "arena"});
  grandArena({studio, "grandArena"});
  rankings({studio, "ranking"});
});

}  // namespace
}  // namespace tulvex::art
