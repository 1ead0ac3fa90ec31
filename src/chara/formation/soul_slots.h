#pragma once

#include <functional>
#include <map>
#include <vector>

#include "menus/soul_detail.h"
#include "ui/scroll_view.h"

namespace tulvex::formation {

inline constexpr int kMostSouls = 2;
inline constexpr Point kFirstSoulSlot{125.5, 375};

/// Whether any of the player's dragon souls is complete.
bool ownsDragonSoul(const App& app);
/// Darkens a cell of that size whose hero or soul belongs to another team.
void shadeAsTaken(Parent cell, double size);

/// The dragon souls of a party: the slot row, and the picker that a tap on it opens.
class SoulSlots : public Group {
 public:
  struct Options {
    int dsSlotNum = 0;  ///< With none nothing shows, and the souls stay as they are.
    bool listsIncomplete = false;
    std::function<bool(int no)> isInOtherTeam;
    Action onOpen;
  };

  SoulSlots(Group& parent, App& app, Options options);

  void showSouls(const std::vector<int>& souls);
  const std::vector<int>& souls() const { return nowDragonSoul; }

 private:
  void makeDragonSoulSlots();
  std::vector<Ref<Image>> drawSlotFrames(Parent parent) const;
  void makeDragonSoulSelectView();
  void drawFilterButtons();
  std::vector<DragonSoulEntry> getOwnDragonSouls(int filter) const;
  void drawList(const std::vector<DragonSoulEntry>& entries);
  void drawEntry(const DragonSoulEntry& entry, Point center);
  void toggle(int no);
  Ref<Node> drawEquipped(int no);
  void removeDragonSoul(int no);

  App& app_;
  Options options_;
  std::vector<int> nowDragonSoul;
  int dsAttributeFilter = 0;
  Ref<Group> soulGroup, popupGroup, dsDetailGroup;
  Ref<ScrollView> list_;
  std::map<int, Ref<Group>> listed_;
  std::map<int, Ref<Node>> equipped_, marks_;
};

}  // namespace tulvex::formation
