#pragma once

#include "app/app.h"
#include "ui/buttons.h"

namespace tulvex::inventory {

enum class Category { All, Equip, Item, Info };

/// One item that the player holds.
struct InventoryItem {
  int no = 0;
  int qty = 0;
  std::string name;
  std::string comment;
  int64_t salePrice = 0;
  int rank = 1;
  Category type = Category::Info;
  bool use = false;  ///< It is an experience potion.
  int exp = 0;       ///< What one potion gives.
};

/// The held items as a grid, under a panel for the one last tapped.
class InventoryScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override;
  void final() override;

  /// Null once the last one is spent.
  const InventoryItem* held(int no) const;
  /// Takes an item's count from the local tables once a command has spent some, and redraws the grid and the panel.
  void spend(int no);
  /// Draws the grid again from the local tables, after a command whose outcome is unknown: what it could have changed
  /// has been fetched again. The open window stays, since asking the same again is safe.
  void reread();

  // Each holds one window at most; a later one lies over the earlier ones.
  Ref<Group> sellGroup, infoGroup, herolistGroup, lvupGroup;

 private:
  void makeSortButtons();
  void sortItem(Category category);
  void viewList();
  void buttonColorFunc();
  void set_detail(const InventoryItem& item, bool redraw = false);
  /// The grid and the panel, from the items as they are now.
  void drawAgain();
  void drawComment(const std::string& comment);

  std::vector<InventoryItem> itemTable, viewItem;
  Category view_type = Category::All;
  int detailNo_ = 0;  ///< The item of the panel.
  std::map<Category, Ref<GeneralButton>> sortButtons_;
  Ref<Group> listGroup, sortGroup, detailGroup;
};

}  // namespace tulvex::inventory
