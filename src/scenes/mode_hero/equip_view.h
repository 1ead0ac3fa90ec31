#pragma once

#include "app/game_rules.h"
#include "chara/preview.h"
#include "scenes/mode_hero/hero_scene.h"

namespace tulvex::heroes {

inline constexpr const char* kRaisedButton = "image/ui/hero/equip/raised.png";

/// Green for what can be worn now, yellow for what needs a higher level, and none for what cannot be had.
void drawPlusMark(Parent parent, Composition state, Point center);

/// The body of the equipment tab.
class EquipView : public Group {
 public:
  EquipView(Group& parent, HeroScene& scene, HeroSheet sheet);

  /// The figure plays its victory in a moment.
  void cheer();

 private:
  void drawSlot(size_t slot);
  void drawPromotionButton();
  void drawInformation();
  void showTutorial();
  bool isComplete() const;

  HeroScene& scene_;
  App& app_;
  HeroSheet sheet_;
  std::vector<Ref<Node>> slots_;
  std::optional<Point> wearable_;  ///< The last slot whose item is at hand.
  Ref<chara::Preview> avatar;
};

}  // namespace tulvex::heroes
