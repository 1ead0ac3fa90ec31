/*
 * Takes the old mark off before it looks at the heroes, so repeated calls leave at most one.
 */
#include "menus/hero_tab_badge.h"

#include <algorithm>

#include "app/app.h"
#include "app/game_rules.h"
#include "ui/pictures.h"

namespace tulvex {
namespace {

struct HeroTabBadge {
  Ref<Image> sign_hero;
};

}  // namespace

void equipCheckFunc(App& app) {
  Ref<Image>& badge = app.state<HeroTabBadge>().sign_hero;
  del(badge);
  const auto canAdvance = [&](const HeroMaster& hero) { return heroCanAdvance(app.masters, app.local, hero.no); };
  if (std::ranges::any_of(app.masters.playerHeroes(), canAdvance)) {
    // The hero tab's centre (99, 452.5), moved 18 right and 18 up.
    badge = setImage(app.gm.front_ui, "image/ui/general/notice.png", 117, 434.5);
  }
}

}  // namespace tulvex
