#pragma once

#include "scenes/mode_hero/hero_scene.h"

namespace tulvex::heroes {

/// The list of the owned heroes and of those not met yet, with its filters.
class Roster : public Group {
 public:
  Roster(Group& parent, HeroScene& scene);

  /// Reads the tables again after a change to a hero. The list stays where it was scrolled to.
  void refresh();
  /// Points at the list or at the dragon soul button, if that is due and nothing covers them.
  void showTutorials();
  /// The owned hero that many rows on, around the ends of the filtered list.
  int neighbour(int heroNo, int step) const;

 private:
  /// A hero not met yet, and how much of its information is held and needed.
  struct Unmet {
    HeroMaster master;
    int infoNum = 0, soul = 0;

    double share() const { return soul > 0 ? static_cast<double>(infoNum) / soul : 0; }
  };

  void drawButtons();
  void sortList();
  void makeHeroList(double scrollPosition);
  void drawOwned(Parent row, const HeroSheet& sheet);
  void drawUnmet(Parent row, const Unmet& hero);

  HeroScene& scene_;
  App& app_;
  std::string nowSortType = "all";
  std::vector<HeroSheet> listData;
  std::vector<Unmet> noHeroData;
  Ref<ScrollView> list_;
  Ref<Image> soulButton_;
  Ref<Group> hints_;
};

}  // namespace tulvex::heroes
