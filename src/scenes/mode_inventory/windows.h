#pragma once

// The windows that open from the detail panel, and what they are made of.

#include "scenes/mode_inventory/inventory_scene.h"
#include "ui/toolkit.h"

namespace tulvex::inventory {

void makeSellView(InventoryScene& scene, const InventoryItem& item);
/// What an item makes, who wears it and where it drops.
void makeInfoView(InventoryScene& scene, int itemNo);

/// Experience that a hero has just gained, for the list to play back.
struct Gain {
  HeroRow before;
  int64_t exp = 0;
  std::vector<int> levelledUp;
};

/// The heroes that a potion can be given to.
void makeCharaList(InventoryScene& scene, int potionNo, const std::optional<Gain>& gain = {});
void usePotionView(InventoryScene& scene, const InventoryItem& potion, const HeroRow& hero);

inline constexpr auto kAtLevelCap = "仲間の最大レベルです";
inline constexpr Color kWindowFill{51, 0, 0, 180};

/// A shade, a frame and a close button. The shade and the button remove the window.
void drawWindowFrame(Group& window, App& app, Box frame, Point closeAt);
Ref<GeneralButton> makeActionButton(Parent parent, Point at, std::string_view label);

/// A window in which a count of one item is chosen, from 1 to all that are held.
class CountWindow : public Group {
 protected:
  /// The bar under the count row says `totalCaption`; `rowX` is the middle of that row.
  CountWindow(Group& parent, InventoryScene& scene, const InventoryItem& item, double height, double rowX,
              std::string_view totalCaption);

  void setCount(int count);
  /// Shows what the count comes to, in `total_` and wherever else.
  virtual void preview() = 0;

  InventoryScene& scene_;
  App& app_;
  InventoryItem item_;  ///< Its count follows the tables.
  const double top_;
  int count_ = 1;
  Ref<GeneralButton> minus_, plus_;
  Ref<Text> total_;

 private:
  /// Draws the count held again after a read, as after a command whose outcome was not known. A count that came
  /// down to nothing stays, so that the player can still ask again for what went unanswered.
  void onItemsRead();

  Ref<Text> heldText_, countText_;
};

}  // namespace tulvex::inventory
