#pragma once

#include "api/heroes.h"
#include "app/app.h"
#include "menus/hero_sheet.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::heroes {

class Roster;
class SkillPointCounter;

/// The roster, and over it the detail window of one hero. The views draw into its layers.
class HeroScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override;
  void final() override;

  Ref<Roster> roster;
  Ref<Group> charaGroup;  ///< The detail window's frame.
  Ref<SkillPointCounter> skillptGroup;
  Ref<Group> topMenuGroup;  ///< The body of its tab.
  Ref<Group> statusGroup;   ///< Rising stats.
  Ref<Group> generalGroup;  ///< The item card.
  Ref<Group> rankupGroup, popupGroup;
  Ref<Spotlight> tuto;
  Ref<Group> rankup;  ///< A promotion's presentation, which lies over the header.

  /// Opens the detail window of an owned hero at that tab, from the local tables as they are now.
  void setTopView(HeroTab tab, int heroNo);
  /// The same at the equipment tab, where the figure cheers.
  void celebrate(int heroNo);
  void closeWindow();
  bool windowIsOpen() const { return !charaGroup->empty(); }

  /// Lights a tutorial's target in a moment, unless `view`, which holds it, is gone by then.
  void pointAt(const Ref<Node>& view, Hint hint, Action onShown = {});
  /// Lets the gains rise over the figure one after another.
  void floatGains(const api::StatGains& gains);

 private:
  void makeWindow(HeroTab tab, const HeroSheet& sheet);
  void makeAbilityView(const HeroSheet& sheet);
  /// The roster and the open window, from the tables as they are now.
  void drawAgain();

  HeroTab shownTab_ = HeroTab::Equip;
  int shownHero_ = 0;
};

}  // namespace tulvex::heroes
