#pragma once

#include "battle/unit.h"
#include "platform/drawables.h"

namespace tulvex::battle {

/// The chests that enemies drop and the gold they leave, with the two counters at the top of the screen.
class Loot {
 public:
  explicit Loot(Battle& battle);
  ~Loot() { counters_->remove(); }

  void startWave();
  /// An item counts from when its chest falls, whether or not that is collected.
  void dropChestFunc(Point from, const std::vector<int>& items);
  void collectAllChestsFunc();
  void addGold(int64_t gold);

 private:
  struct Chest {
    Ref<FieldObject> node;
    int no;
    bool collected = false;
  };

  void collectChestFunc(size_t listIndex, bool tapped);
  void flyToCounter(const Ref<Node>& node, double delay);
  void goldCountFunc();

  Battle& battle_;
  Ref<Group> counters_;
  Ref<Text> chestCount_, goldCount_;
  std::vector<Chest> chestList_;
  int chestsDropped_ = 0, chestsCollected_ = 0;
  int64_t goldShown_ = 0;
  Job goldCountLoop_;
};

}  // namespace tulvex::battle
