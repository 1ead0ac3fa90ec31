#pragma once

// The parts of a hero's detail window, for the player's own heroes and for those of others. Each draws itself at its
// place on the screen.

#include "app/master_rows.h"
#include "menus/thumbnails.h"

namespace tulvex {

/// A hero with its masters. The master is a copy, so its name may be replaced.
struct HeroSheet {
  HeroMaster master;
  HeroRow hero;
  std::array<int, kHeroSlots> slotItems{};  ///< What each slot takes at the hero's grade.

  bool wears(size_t slot) const { return slotItems[slot] != 0 && hero.slots[slot].no == slotItems[slot]; }
};

HeroSheet heroSheetOf(const App& app, const HeroRow& hero);

enum class HeroTab { Equip, Skill, Ability };

/// The backing, which swallows input, and the framed picture with the names, the grade and the skills' icons.
void drawHeroHeader(Parent parent, App& app, const HeroSheet& sheet, Action onPictureTap);
/// The current tab is greyed and does nothing.
void drawHeroTabs(Parent parent, App& app, HeroTab current, const std::function<void(HeroTab)>& onSelect);
/// The whole illustration, until it is tapped. The header and the tabs are hidden for as long as it shows.
void showIllustration(Parent parent, App& app, const HeroMaster& master, bool withCredits);

/// The slot, counted from 0, with its stars; greyed while its item is not worn.
Ref<Thumbnail> drawEquipSlot(Parent parent, const App& app, const HeroSheet& sheet, size_t slot);
/// The level, power and experience, and the rank's stars.
void drawHeroProgress(Parent parent, const App& app, const HeroRow& hero);

}  // namespace tulvex
