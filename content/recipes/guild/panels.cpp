// The guild's frames, plates and icons.
#include "kit/look.h"
#include "kit/recipe.h"
#include "kit/scenery.h"

namespace tulvex::art {
namespace {

// The ornate frame goes on second, since the panel fills the same box and would cover it. The
// signature matches the paint callback, so the recipe passes this function by name, as it does
// with well.
void popupFrame(Canvas& c) {
  panel(c, c.box());
  ornateFrame(c, c.box());
}

void well(Canvas& c) { plate(c, c.box(), kWood.darker(0.45)); }

const Recipe kGuild([](Studio& studio) {
  const auto picture = [&](const std::string& name, int width, int height, const std::function<void(Canvas&)>& paint) {
    studio.picture("image/ui/guild/" + name + ".png", width, height, paint);
  };
  const auto icon = [&](const std::string& name, const std::string& emoji) {
    // The painter refers to the caller's emoji string, a temporary that lives only until the call
    // to icon ends, so it must not be kept for later. A size of 52 leaves 2 free on each side of
    // the 56.
    picture(name, 56, 56, [&](Canvas& c) { c.emoji(emoji, c.center(), 52); });
  };
  picture("title", 400, 72, [](Canvas& c) { ribbon(c, c.box(), kBlue.darker(0.2)); });
  picture("admin_frame", 320, 540, popupFrame);
  picture("iconset", 540, 600, popupFrame);
  picture("manifest_frame", 480, 350, popupFrame);
  picture("setting_frame", 520, 680, popupFrame);
  picture("list_frame", 580, 540, well);
  picture("member_frame", 404, 420, well);
  picture("mercenary_base", 550, 576, well);
  picture("dis_base", 324, 76, [](Canvas& c) { panel(c, c.box(), kBlue.darker(0.45)); });
  picture("intro_base", 236, 200, well);
  picture("str_base", 220, 56, [](Canvas& c) { plate(c, c.box(), kSlate); });
  picture("name_bar", 404, 36, [](Canvas& c) { plate(c, c.box(), kSand); });
  picture("member_bar", 300, 38, [](Canvas& c) { plate(c, c.box()); });
  picture("line2", 440, 40, [](Canvas& c) { band(c, c.box(), kWood.darker(0.15)); });
  picture("mercenary_bar", 492, 124, [](Canvas& c) { parchment(c, c.box()); });
  picture("mercenary_icon", 104, 104, [](Canvas& c) { plate(c, c.box(), kWood.darker(0.2), 14); });
  icon("camp", "⛺");
  icon("icon_mercenary", "⚔️");
  icon("icon_defense", "🛡️");
  icon("icon_chat", "💬");
  // This background belongs to the maps, outside the guild folder, so it bypasses the helper and
  // gives its full path.
  studio.picture("image/document/map/c2-1.png", 640, 960, [](Canvas& c) {
    landscape(c, {.land = Land::Ruins, .hour = Hour::Dusk});
    // Drawn after the landscape to stand in front of it, and centred: 120 are left on both sides
    // of its 400.
    castle(c, {120, 220, 400, 300});
  });
});

}  // namespace
}  // namespace tulvex::art
