// The pictures of items and dragon souls. The client lays the frames over them.
#include <fmt/format.h>

#include "masters/items.h"
#include "masters/table.h"

namespace tulvex::art {
namespace {

constexpr int kSize = 100;
// Indexed by an item's colour less one, so colours run from 1 to 5 and `at` throws for others. The
// elements below work alike, from 1 to 6.
constexpr std::array kItemColors{kStone, kGreen, kBlue, kPurple, kOrange};
constexpr std::array kElementColors{kRed, kBlue, kGreen, kBronze, kGold, kPurple};
constexpr int kSoulRanks = 3;

// `count` may be 4 at most, the number of places, as the index is not checked. Colour 5 asks for 4
// and soul rank 3 for 2. Each star is a little smaller than the one before.
void sparkles(Canvas& c, int count) {
  constexpr std::array kPlaces{Point{80, 20}, Point{19, 76}, Point{22, 24}, Point{82, 70}};
  for (int i = 0; i < count; ++i) c.fill(star(kPlaces[i], 10 - i, 2.2, 4), kCream.alpha(0.95));
}

/// `subject` with a dark rim and a drop shadow.
void standOut(Canvas& c, const std::function<void(Canvas&)>& subject) {
  // Rim and shadow follow everything on a canvas, so the subject gets an empty one of its own; on
  // `c` they would go round the background instead.
  Canvas layer(c.width(), c.height());
  subject(layer);
  layer.outline(kInk, 1.5);
  layer.halo(kBlack.alpha(0.5), 3, {1, 3});
  c.draw(layer, c.box());
}

void paintItem(Canvas& c, const Item& item) {
  const Color color = kItemColors.at(item.color - 1);
  c.fill(roundRect(c.box().inset(2), 10), radial(color.lighter(0.45), color.darker(0.55)));
  if (item.color >= 4) c.fill(star(c.center(), 46, 20, 12), kWhite.alpha(0.2));
  standOut(c, [&](Canvas& layer) { layer.emoji(item.emoji, c.center(), 68); });
  // A second call gives the emblem its own rim, which sets it off from the picture beneath.
  if (!item.emblem.empty()) standOut(c, [&](Canvas& layer) { layer.emoji(item.emblem, {58, 56}, 42); });
  sparkles(c, item.color - 1);
}

/// An egg at first, then the young dragon, then the grown one.
void paintSoul(Canvas& c, const Line& soul, int rank) {
  const Color color = kElementColors.at(soul.number("element") - 1);
  c.shape(circle(c.center(), 45), radial(color.lighter(0.25 * rank), color.darker(0.5)), color.darker(0.7), 3);
  standOut(c, [&](Canvas& layer) {
    layer.emoji(rank == 1 ? "🥚" : rank == 2 ? "🐲" : "🐉", c.center(), 52 + 6 * rank);
    // The greyscale has to come before the tint, or it would take the tint away too. `atop`
    // colours only what is already painted, so the ground around the dragon stays clear.
    layer.greyscale();
    layer.atop([&] { layer.fill(color.lighter(0.15).alpha(0.55)); });
  });
  // The emblem has a layer of its own and so escapes the tint.
  standOut(c, [&](Canvas& layer) { layer.emoji(soul.text("emblem"), {29, 30}, 26); });
  sparkles(c, rank - 1);
}

const Recipe kIcons(
    [](Studio& studio) {
      for (const Item& item : allItems(studio)) {
        studio.picture(fmt::format("image/document/item/{}.png", item.no), kSize, kSize,
                       [&](Canvas& c) { paintItem(c, item); });
      }
      for (const Line& soul : readTable(studio, "souls")) {
        for (int rank = 1; rank <= kSoulRanks; ++rank) {
          Canvas picture(kSize, kSize);
          paintSoul(picture, soul, rank);
          studio.picture(fmt::format("image/document/soul/{}_{}.png", soul.number("no"), rank), picture);
          // Souls are listed among the items too, so the egg doubles as the item's picture. Soul
          // and item numbers share one folder and must not overlap.
          if (rank == 1) studio.picture(fmt::format("image/document/item/{}.png", soul.number("no")), picture);
        }
      }
    },
    {"content/tables/equipment.txt", "content/tables/items.txt", "content/tables/souls.txt"});

}  // namespace
}  // namespace tulvex::art
