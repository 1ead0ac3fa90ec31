// The figures and backgrounds of stories. Each is as high as the screen.
#include <cairo.h>
#include <fmt/core.h>

#include <algorithm>

#include "cast/cast.h"
#include "chara/portrait.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

/// The part of the width that has anything painted on it.
Box paintedColumns(const Canvas& sheet) {
  cairo_surface_t* surface = cairo_get_target(sheet.cairo());
  cairo_surface_flush(surface);
  const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
  double left = sheet.width(), right = 0;
  for (int i = 0; i < sheet.width() * sheet.height(); ++i) {
    if (pixels[i] == 0) continue;
    left = std::min<double>(left, i % sheet.width());
    right = std::max<double>(right, i % sheet.width() + 1);
  }
  return {left, 0, right - left, sheet.box().h};
}

/// A figure is half as wide as the screen, and stands on the message window. The dragon takes the whole width.
void figure(Studio& studio, int id) {
  const bool dragon = id == cast::kDragon;
  studio.picture(fmt::format("image/document/adv/chara_{}.png", id), dragon ? 640 : 320, 960, [&](Canvas& c) {
    Canvas sheet(1100, 960);
    figures::paintFigure(sheet, id, {550, 900}, 440);
    const Box ink = paintedColumns(sheet);
    const double scale = std::min(1.0, (c.width() - 8) / ink.w);
    c.transformed({{c.center().x, 750}, 0, scale, scale},
                  [&] { c.draw(sheet, sheet.box().moved(-ink.center().x, -900)); });
  });
}

const Recipe kFigures(
    [](Studio& studio) {
      const auto members = cast::everyone();
      inParallel(std::ssize(members), [&](int index) { figure(studio, members[index].id); });
    },
    {"content/chara"});

const Recipe kBackgrounds([](Studio& studio) {
  constexpr std::pair<const char*, Land> kLands[] = {
      {"meadow", Land::Meadow},   {"forest", Land::Forest}, {"desert", Land::Desert}, {"snow", Land::Snow},
      {"volcano", Land::Volcano}, {"coast", Land::Coast},   {"ruins", Land::Ruins},   {"cave", Land::Cave}};
  for (const auto& land : kLands) {
    studio.picture(fmt::format("image/document/adv/bg_{}.png", land.first), 640, 960,
                   [&](Canvas& c) { landscape(c, {.land = land.second, .horizon = 0.56, .seed = 21}); });
  }
  studio.picture("image/document/adv/bg_hall.png", 640, 960, [](Canvas& c) { interior(c, {}); });
});

}  // namespace
}  // namespace tulvex::art
