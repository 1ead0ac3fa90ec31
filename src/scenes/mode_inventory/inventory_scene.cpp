/*
 * Shows the player's items as a filtered grid with a detail panel above it. itemTable is the full
 * list built from the local tables, and viewItem is the copy that sortItem filters by the current
 * category and viewList draws. After any change to itemTable both have to run again, in that
 * order, or the grid shows old counts. A tap on a cell fills the panel through set_detail, whose
 * buttons open the sell, hero or information window. Spent items and reread tables come back
 * through spend, reread and drawAgain.
 */
#include "scenes/mode_inventory/inventory_scene.h"

#include <algorithm>

#include "app/game_rules.h"
#include "menus/menu.h"
#include "menus/thumbnails.h"
#include "scenes/mode_inventory/windows.h"

namespace tulvex::inventory {
namespace {

Category categoryOf(ItemType type) {
  switch (type) {
    case ItemType::Equipment:
    case ItemType::Material: return Category::Equip;
    case ItemType::Potion:
    case ItemType::SoulShard:
    case ItemType::SkipTicket:
    case ItemType::ForSale:
    case ItemType::Improvement: return Category::Item;
    // Every type not named above is listed as information, including any that is added to the
    // enumeration later.
    default: return Category::Info;
  }
}

std::vector<InventoryItem> heldItems(const App& app) {
  std::vector<InventoryItem> items;
  for (const ItemRow& row : app.local.items()) {
    const ItemMaster* master = app.masters.getITEMMASTER(row.no);
    // Rows with no quantity, dragon souls and items without a master entry never reach the grid.
    // The check also guards the uses of master below.
    if (row.qty <= 0 || isDragonSoul(row.no) || !master) continue;
    const bool isPotion = master->type == ItemType::Potion;
    items.push_back({.no = row.no,
                     .qty = row.qty,
                     .name = master->name,
                     .comment = makeDescription(*master),
                     .salePrice = master->salePrice(),
                     .rank = master->color,
                     .type = categoryOf(master->type),
                     .use = isPotion,
                     .exp = isPotion ? master->soul : 0});
  }
  return items;
}

}  // namespace

void InventoryScene::init(const Post&) {
  app.gm.BUTTONCASE = "inventory";
  setupBackKey(app, "mode_home");
  setImage(this, "image/ui/general/base.png", 160, 240);
  // Creation order is stacking order: the grid lies lowest and the level-up window on top.
  for (Ref<Group>* layer : {&listGroup, &sortGroup, &detailGroup, &sellGroup, &infoGroup, &herolistGroup, &lvupGroup}) {
    *layer = addGroup();
  }
  // The table has to be filled before sortItem copies it, and the buttons have to exist before
  // they are coloured.
  itemTable = heldItems(app);
  makeSortButtons();
  buttonColorFunc();
  sortItem(Category::All);
  viewList();
  app.server.onReread(this, Change::Items, [this](Changes) { drawAgain(); });
}

void InventoryScene::final() { app.gm.BUTTONCASE = ""; }

const InventoryItem* InventoryScene::held(int no) const {
  const auto found = std::ranges::find(itemTable, no, &InventoryItem::no);
  // The pointer leads into itemTable, so it must not be kept across spend, reread or drawAgain,
  // which erase from the table or replace it.
  return found == itemTable.end() ? nullptr : &*found;
}

// The tables may have been read again while the command went unanswered, and this grid drawn from them: the count is
// taken as the tables hold it, never lowered a second time.
void InventoryScene::spend(int no) {
  const auto item = std::ranges::find(itemTable, no, &InventoryItem::no);
  if (item == itemTable.end()) return;
  // Read from the local tables, which must therefore be up to date before spend is called.
  item->qty = app.local.itemCount(no);
  if (item->qty > 0) {
    set_detail(*item, true);
  } else {
    // The iterator is invalid from here on. The panel goes too, as its buttons would act on an
    // item no longer held.
    itemTable.erase(item);
    detailGroup->clear();
  }
  // Keeps the chosen category. viewItem is a copy, so the new count reaches the grid only through
  // this call.
  sortItem(view_type);
  viewList();
}

void InventoryScene::reread() {
  // Unlike drawAgain, this closes the panel even if its item is still held.
  detailGroup->clear();
  itemTable = heldItems(app);
  sortItem(view_type);
  viewList();
}

void InventoryScene::drawAgain() {
  itemTable = heldItems(app);
  sortItem(view_type);
  viewList();
  // detailNo_ keeps its number after the panel is cleared, so only the group itself tells whether
  // a panel is open.
  if (detailGroup->empty()) return;
  const InventoryItem* shown = held(detailNo_);
  shown ? set_detail(*shown, true) : detailGroup->clear();
}

void InventoryScene::makeSortButtons() {
  constexpr std::pair<Category, const char*> kLabels[] = {
      {Category::All, "全部"}, {Category::Equip, "装備品"}, {Category::Item, "消耗品"}, {Category::Info, "情報"}};
  for (double y = 268.75; const auto& [category, label] : kLabels) {
    sortButtons_[category] =
        makeGeneralButton(sortGroup, "image/ui/inventory/button_sort.png", 287.5, y, label, {14, 0.5});
    // The category is copied into the handler, because the label array is local and is gone by the
    // time a button is tapped.
    onClick(app.ui, sortButtons_[category], [this, chosen = category] {
      sortItem(chosen);
      viewList();
      // Comes after sortItem, since the colours follow view_type.
      buttonColorFunc();
    });
    y += 42.5;
  }
}

void InventoryScene::sortItem(Category category) {
  view_type = category;
  // Starts from the full table each time, so switching from one category to another loses nothing.
  viewItem = itemTable;
  if (category != Category::All) std::erase_if(viewItem, [&](const auto& item) { return item.type != category; });
}

void InventoryScene::buttonColorFunc() {
  for (const auto& [category, button] : sortButtons_) {
    // The chosen category's button is greyed, picture and label alike, and the others are set back
    // to white.
    button->picture->fill = button->label->fill = category == view_type ? Color{150, 150, 150} : kWhite;
  }
}

void InventoryScene::viewList() {
  constexpr int kColumns = 4, kVisibleRows = 3;
  constexpr double kPitch = 60;
  constexpr Point kCenter{130, 335};
  // Rounds up, so 13 items make 4 rows. Three are visible, which leaves 60 points to scroll.
  const int rows = (static_cast<int>(viewItem.size()) + kColumns - 1) / kColumns;
  listGroup->clear();
  const auto sc = listGroup->add<ScrollView>(ScrollOptions{.control = Box::around(kCenter, {250, 185}),
                                                           .height = (rows - kVisibleRows) * kPitch,
                                                           .scroll = ScrollBar{.x = 1.5, .width = 3},
                                                           .clip = Box::around(kCenter, {260, 185})});
  for (int i = 0; const InventoryItem& item : viewItem) {
    const auto cell = makeItemThum(sc->content, app, item.no, {.rank = item.rank, .qty = item.qty});
    // Item 5 stands in the second column of the second row, at x 99 and y 335.
    onClick(app.ui, cell.at(39 + i % kColumns * kPitch, 275 + i / kColumns * kPitch),
            [this, item] { set_detail(item); });
    ++i;
  }
}

void InventoryScene::set_detail(const InventoryItem& item, bool redraw) {
  detailNo_ = item.no;
  detailGroup->clear();
  const auto panel = detailGroup;
  setImage(panel, "image/ui/inventory/back.png", 160, 137.5);
  makeItemThum(panel, app, item.no, {.rank = item.rank}).at(42, 72);
  setImage(panel, "image/ui/inventory/bar1.png", 189, 59);
  flexibleLengthText(panel, item.name, {.size = 15}, 35).at(189, 59);
  drawText(panel, fmt::format("所持数:{}", item.qty), {}).leftAt(78, 86);
  setImage(panel, "image/ui/inventory/bar2.png", 244, 86);
  drawText(panel, fmt::format("価格  {}", item.salePrice), {}).at(244, 86);
  drawComment(item.comment);

  onClick(app.ui, makeActionButton(panel, {95, 216}, "売却"), [this, item] { makeSellView(*this, item); });
  // A potion opens the hero list, which takes only the number and looks the count up itself. Any
  // other item opens the information window.
  onClick(app.ui, makeActionButton(panel, {225, 216}, item.use ? "使用" : "詳細"),
          [this, item] { item.use ? makeCharaList(*this, item.no) : makeInfoView(*this, item.no); });
  // A redraw after a change of count leaves the panel in place. Only a tap plays the opening
  // below.
  if (redraw) return;
  // A second tap may come while the panel is still growing, and the earlier tween would pull
  // against the new one.
  panel->cancelTweens();
  // Starting at half its own width and height while small makes the panel grow out of its middle
  // as it moves to the origin.
  panel.at(panel->width() / 2, panel->height() / 2).scaled(0.1);
  panel->to({.time = 300, .x = 0, .y = 0, .scale = 1, .ease = Ease::OutCirc});
}

void InventoryScene::drawComment(const std::string& comment) {
  constexpr double kMargin = 10;
  const Box box = setImage(detailGroup, "image/ui/inventory/bar3.png", 160, 150)->bounds();
  const auto text = drawText(detailGroup, comment, {.color = kInk, .outline = Outline::None, .boxWidth = 277});
  // 138.5 is half the text width of 277, which centres the block in the box.
  text.anchored(0, 0).at(box.center().x - 138.5, box.center().y - 45.75);
  // The view is 10 points lower than the box, so a text 120 high in a box of 100 overflows by 30.
  // A text that fits stays where it is and gets no scroll view.
  const double overflow = text->height() - box.height + kMargin;
  if (overflow <= 0) return;
  const auto view = detailGroup->add<ScrollView>(
      ScrollOptions{.control = Box::around(box.center(), {box.width, box.height - kMargin}),
                    .height = overflow,
                    .scroll = ScrollBar{.x = 3, .color = {120, 120, 120, 255}, .width = 3}});
  // Moves the text already drawn into the scroll view instead of drawing it a second time.
  view->content->insert(text);
}

}  // namespace tulvex::inventory

namespace tulvex::scenes {

Ref<Scene> mode_inventory(Group& camera, App& app) { return camera.add<inventory::InventoryScene>(app); }

}  // namespace tulvex::scenes
