// Thumbnails, avatars, illustrations, cut-ins and skill icons.
#include <fmt/core.h>

#include "chara/data_set.h"
#include "chara/portrait.h"
#include "chara/sprites.h"
#include "chara/weapons.h"
#include "kit/look.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::figures {
namespace {

using art::Box;
using art::Canvas;

// Colours come from look.magic, while the land behind an illustration is chosen by
// member().element. A change of element needs both.
art::Color elementOf(const Character& character) { return art::rgb(character.look.magic); }

void fillGround(Canvas& c, const art::Path& shape, art::Color color) {
  c.fill(shape, art::vertical(color.darker(0.55), color.lighter(0.15)));
}

// The face is clipped to the same rounded shape as its ground, so nothing sticks out past the
// corners.
void faceOnGround(Canvas& c, const Character& character, Box box, double corner) {
  fillGround(c, art::roundRect(box, corner), elementOf(character));
  c.clipped(art::roundRect(box, corner), [&] { paintFace(c, character.id, box); });
}

/// The land of the hero's element, with the hero standing in a burst of light.
void illustration(Canvas& c, const Character& hero, Point feet, double height) {
  // Ordered by element number, which starts at 1: element 1 gets the volcano at dusk, element 6
  // the ruins at night. The index isn't checked, so a seventh element needs an entry here first.
  constexpr std::pair<art::Land, art::Hour> kHomes[] = {
      {art::Land::Volcano, art::Hour::Dusk}, {art::Land::Coast, art::Hour::Day},  {art::Land::Forest, art::Hour::Day},
      {art::Land::Desert, art::Hour::Day},   {art::Land::Meadow, art::Hour::Day}, {art::Land::Ruins, art::Hour::Night}};
  const auto [land, hour] = kHomes[static_cast<int>(hero.member().element) - 1];
  art::landscape(c, {.land = land, .hour = hour, .horizon = 0.66, .seed = hero.id});
  // Drawn from back to front: circle, shadow, figure, sparkles. The circle is centred a little
  // above the middle of the body. For feet at y 636 and height 470 its centre is at y 363 and its
  // radius 235.
  art::magicCircle(c, feet - Point{0, height * 0.58}, height * 0.5, elementOf(hero).lighter(0.5).alpha(0.7), hero.id);
  c.fill(art::ellipse(feet, height * 0.27, height * 0.05), art::kInk.alpha(0.35));
  paintFigure(c, hero.id, feet, height);
  art::sparkles(c, c.box(), 12, elementOf(hero).lighter(0.7), hero.id);
}

/// The figure bursting out of a slanted streak of its element.
void cutIn(Canvas& c, const Character& character) {
  const Box box = c.box();
  const art::Color color = elementOf(character);
  // Corners are fractions of the canvas, so the same streak fits both sizes that paintHero asks
  // for. It slants upward to the right, from 0.46 to 0.24 along its top edge.
  const art::Path streak = art::polygon({box.at(0, 0.46), box.at(1, 0.24), box.at(1, 0.78), box.at(0, 0.99)});
  c.fill(streak, color.darker(0.45).alpha(0.9));
  c.clipped(streak, [&] { art::rays(c, box.at(0.5, 0.55), box.w * 0.7, color.lighter(0.2), 16); });
  // The upper edge is drawn before the figure, which then overlaps it and seems to break out.
  c.line(box.at(0, 0.46), box.at(1, 0.24), color.lighter(0.7), 5);
  const bool upright = character.look.plan != Plan::Dragon;
  // This clip shares the lower edge of the streak but reaches up to the top of the canvas. The
  // head may rise above the streak, while the legs are cut off along its slant.
  c.clipped(art::polygon({box.at(0, 0), box.at(1, 0), box.at(1, 0.78), box.at(0, 0.99)}), [&] {
    // The feet lie below the canvas. At 430 high an upright figure stands at y 525 and is 451
    // tall, so about the lowest fifth falls outside. The dragon is drawn larger and further left.
    paintFigure(c, character.id, upright ? box.at(0.54, 1.22) : box.at(0.42, 1.22), box.h * (upright ? 1.05 : 1.2),
                true);
  });
  // Comes after the figure to cover the cut left by the clip.
  c.line(box.at(0, 0.99), box.at(1, 0.78), color.lighter(0.7), 5);
}

void skillIcon(Canvas& c, const Character& hero, const std::string& stem, bool special) {
  const Sprite sprite = spriteOf(stem, hero.look.magic);
  const art::Color ground = elementOf(hero).mix(art::rgb(hero.look.cloth), 0.35).darker(0.45);
  c.fill(art::roundRect(c.box().inset(2), 12), art::radial(ground.lighter(0.1), ground.darker(0.6)));
  Pen pen(c);
  c.clipped(art::roundRect(c.box().inset(3), 12), [&] {
    // The longer side of the sprite takes 80 percent of the icon's width: a 120 by 60 sprite on a
    // 96 icon is scaled by 0.8 * 96 / 120 = 0.64.
    const double scale = 0.8 * c.width() / std::max(sprite.width, sprite.height);
    // Sprites more than one and a half times as wide as high are tilted, which fills the square
    // better than a flat strip.
    const double turn = sprite.width > sprite.height * 1.5 ? -35 : 0;
    // Half of last picks a frame from the middle of the effect. The weapon, if wanted, goes over
    // it at the lower left.
    pen.at({c.center().x, c.center().y, turn, scale}, [&] { drawSprite(pen, sprite, sprite.last / 2); });
    if (special) pen.at({c.width() * 0.24, c.height() * 0.84, 32, 0.68}, [&] { drawWeapon(pen, hero.look); });
  });
  art::frame(c, c.box(), special ? art::kGold : art::kSilver, 5, 12);
}

void paintHero(art::Studio& studio, const Character& hero) {
  smallPicture(studio, fmt::format("image/document/illust/il_{}.png", hero.id), 480, 720, [&](Canvas& c) {
    illustration(c, hero, {244, 636}, 470);
  });
  // The feet, at y 420, are below the 328 high canvas, so this wide picture shows the hero without
  // the lower legs.
  smallPicture(studio, fmt::format("image/document/illust_thum/thum_{}.png", hero.id), 600, 328, [&](Canvas& c) {
    illustration(c, hero, {320, 420}, 440);
  });
  smallPicture(studio, fmt::format("image/document/chara_b/{}.png", hero.id), 512, 430,
               [&](Canvas& c) { cutIn(c, hero); });
  smallPicture(studio, fmt::format("image/document/chara_catin/{}.png", hero.id), 256, 215,
               [&](Canvas& c) { cutIn(c, hero); });
  // The increment happens while the file name is built, before smallPicture is called, so the
  // lambda already sees the new number. The first icon is therefore number 1 and gets the weapon
  // and the golden frame.
  int number = 0;
  for (const std::string& stem : wordsOf(hero.icons)) {
    smallPicture(studio, fmt::format("image/document/skill_thum/{}_skill{}.png", hero.id, ++number), 96, 96,
                 [&](Canvas& c) { skillIcon(c, hero, stem, number == 1); });
  }
}

void paintPortraits(art::Studio& studio, const Character& character) {
  // The dragon has a cut-in under a fixed name instead of an id, and none of the pictures below.
  if (character.id == cast::kDragon) {
    return smallPicture(studio, "image/document/chara_b/dragon.png", 512, 430, [&](Canvas& c) { cutIn(c, character); });
  }
  smallPicture(studio, fmt::format("image/document/chara_thum/{}.png", character.id), 112, 112,
               [&](Canvas& c) { faceOnGround(c, character, c.box(), 8); });
  smallPicture(studio, fmt::format("image/document/avatar/avatar_{}.png", character.id), 110, 110,
               [&](Canvas& c) { faceOnGround(c, character, c.box().inset(8), 10); });
  // Unlike the two above, this one has no ground: outside the circle of radius 28 the picture
  // stays empty, with a margin of 4 on each side.
  smallPicture(studio, fmt::format("image/document/chara/{}.png", character.id), 64, 64, [&](Canvas& c) {
    c.clipped(art::circle(c.center(), 28), [&] { paintFace(c, character.id, c.box()); });
  });
  if (character.member().isHero()) paintHero(studio, character);
}

const art::Recipe kPortraits(
    [](art::Studio& studio) {
      // Workers share only the character list. Their file names carry the character's id, so they
      // don't write to the same picture.
      art::inParallel(static_cast<int>(characters().size()),
                      [&](int index) { paintPortraits(studio, characters()[index]); });
    },
    {"content/chara"});

}  // namespace
}  // namespace tulvex::figures
