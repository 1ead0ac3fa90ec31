// The pieces that windows, title bars and gauges are put together from.
#include "kit/look.h"
#include "kit/recipe.h"

namespace tulvex::art {
namespace {

constexpr int kLineHeight = 8;

void paintLine(Canvas& c, Color color) {
  // Dark ground that stays visible as 1.5 pixels above and below the 5 pixel gradient. The sides
  // are not inset, so copies set side by side join without a gap.
  c.fill(color.darker(0.82));
  c.fill(rect(c.box().inset(0, 1.5)), vertical(color.lighter(0.55), color.darker(0.2)));
}

/// The window's own corner lies `inset` points up and left of the picture's centre.
void paintCorner(Canvas& c, Color color, double inset) {
  // Doubled because the picture has two pixels to a point: inset 13 puts the corner at 34 - 26 =
  // 8.
  const Point corner = c.center() - Point{2 * inset, 2 * inset};
  const Color dark = color.darker(0.82);
  // The shape is drawn for an inset of 13 and scaled for others, so 9 makes it about 0.69 times as
  // large.
  c.transformed({corner, 0, inset / 13, inset / 13}, [&] {
    // Symmetrical about the diagonal: {32, -5} matches {-5, 32}, so points have to be changed in
    // pairs.
    c.shape(Path()
                .move({-5, -5})
                .line({32, -5})
                .line({38, 0})
                .line({30, 5})
                .quad({8, 8}, {5, 30})
                .line({0, 38})
                .line({-5, 32})
                .close(),
            linear({0, 0}, {0.7, 0.7}, {{0, color.lighter(0.65)}, {1, color.darker(0.15)}}), dark, 1.6);
    c.shape(circle({4, 4}, 4.5), shaded(color.lighter(0.1).mix(kRed, 0.7)), dark, 1.2);
  });
}

void paintEndCap(Canvas& c, Color color) {
  const Box b = c.box().inset(1.5);
  // The tip points left at half height and the flat side stands at 0.75, which leaves the right
  // quarter of the box empty.
  c.shape(polygon({b.at(0.75, 0), b.at(0.4, 0), b.at(0.32, 0.3), b.at(0, 0.5), b.at(0.32, 0.7), b.at(0.4, 1),
                   b.at(0.75, 1)}),
          metal(color), color.darker(0.82), 1.6);
}

// Line, corner and end cap share the colour and the name's ending; inset matters only to the
// corner.
void windowStyle(Studio& studio, const std::string& style, Color color, double inset) {
  studio.picture("image/ui/window/line_" + style + ".png", 1, kLineHeight, [&](Canvas& c) { paintLine(c, color); });
  studio.picture("image/ui/window/corner_" + style + ".png", 68, 68, [&](Canvas& c) { paintCorner(c, color, inset); });
  studio.picture("image/ui/window/edge_" + style + ".png", 28, 60, [&](Canvas& c) { paintEndCap(c, color); });
}

void gaugeSkin(Studio& studio, const std::string& skin, Color bar) {
  const std::string folder = "image/ui/" + skin + "/";
  studio.picture(folder + "edge.png", 12, 36,
                 [](Canvas& c) { c.shape(roundRect(c.box().inset(1, 5), 4), metal(), kInk, 1.6); });
  studio.picture(folder + "gauge_line.png", 100, 4, [](Canvas& c) { c.fill(metal()); });
  studio.picture(folder + "gauge_bar.png", 100, 20, [&](Canvas& c) { gaugeBar(c, c.box(), bar); });
}

const Recipe kWindows([](Studio& studio) {
  windowStyle(studio, "1", kGold, 13);
  windowStyle(studio, "2", kSilver, 9);
  windowStyle(studio, "green", kGreen.lighter(0.15), 13);
  windowStyle(studio, "blue", kBlue.lighter(0.2), 13);
  windowStyle(studio, "purple", kPurple.lighter(0.2), 13);
  windowStyle(studio, "orange", kOrange, 13);
  gaugeSkin(studio, "gauge", kGreen);
  // Shares its folder with the pictures of shop() in currency.cpp; none of the three names made
  // here occurs there.
  gaugeSkin(studio, "gem_shop", kOrange);
});

}  // namespace
}  // namespace tulvex::art
