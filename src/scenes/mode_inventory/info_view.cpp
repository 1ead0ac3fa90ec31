/*
 * Builds the information window of one item: what it is an ingredient of, which heroes wear it and
 * where it drops. Three functions collect pictures with captions, and drawSection lays each
 * collection out in two columns under a heading. drawSheet stacks the sections by passing on the y
 * at which the last one ended, and makeInfoView turns the final y into the scroll range.
 */
#include <algorithm>

#include "menus/thumbnails.h"
#include "scenes/mode_inventory/windows.h"

namespace tulvex::inventory {
namespace {

/// A picture and its caption, not yet placed.
struct Entry {
  Ref<Node> picture;
  std::string text;
};

std::vector<Entry> productsOf(Parent sheet, const App& app, int itemNo) {
  std::vector<const ItemMaster*> products;
  for (const auto& [no, item] : app.masters.items()) {
    // Counting instead of joining lists a product once, even if its recipe names the item in
    // several places.
    if (std::ranges::count(item.recipe, itemNo, &ItemRow::no) > 0) products.push_back(&item);
  }
  std::ranges::sort(products, {}, &ItemMaster::id);
  std::vector<Entry> entries;
  for (const ItemMaster* item : products) entries.push_back({makeItemThum(sheet, app, item->no), item->name});
  return entries;
}

std::vector<Entry> wearersOf(Parent sheet, const App& app, const ItemMaster& item) {
  std::vector<Entry> entries;
  for (const int no : item.equip) {
    // Heroes that the tables lack are left out, so the result can be empty although the item names
    // wearers.
    if (!app.masters.getHEROMASTER(no)) continue;
    // A hero is known once owned or once its information item is held. Others keep their place in
    // the list, but with a changed picture and question marks for a name.
    const bool known = app.local.hero(no) || app.local.itemCount(infoItemOf(no)) > 0;
    const auto thumbnail = makeHeroThum(sheet, app, no, HeroBadge{});
    if (!known) thumbnail->changeEffect();
    entries.push_back({thumbnail, known ? app.masters.heroName(no) : "？？？"});
  }
  return entries;
}

std::vector<Entry> dropPlacesOf(Parent sheet, const Masters& masters, const ItemMaster& item) {
  std::vector<Entry> entries;
  for (const StagePlace& place : item.drop) {
    const std::vector<StageMaster> stages = masters.stagesAt(place);
    // Only the first normal stage of a place is shown. A place without one, or whose map point is
    // missing, gives no entry.
    const auto stage = std::ranges::find_if(stages, &StageMaster::isNormal);
    if (stage == stages.end()) continue;
    if (const auto point = masters.mapPoint(stage->mapno))
      entries.push_back({setImage(sheet, point->picture()), stage->name});
  }
  return entries;
}

/// Draws a heading at y and the entries in two columns below it, and gives the y at which their block ends.
double drawSection(Parent sheet, double y, std::string_view heading, double padding,
                   const std::vector<Entry>& entries) {
  constexpr double kRowPitch = 45, kPictureWidth = 35;
  // Three entries take two rows. At least one row is counted, so that an empty section still gets
  // a panel of proper height.
  const int rows = std::max((static_cast<int>(entries.size()) + 1) / 2, 1);
  const double top = y + 15, height = 2 * padding + (rows - 1) * kRowPitch;
  drawText(sheet, heading, {.size = 14}).at(160, y);
  makeGeneralWindow(sheet, 160, top + height / 2, 260, height, {kWindowFill, "2", "image/ui/general/base_4.png"});
  for (int k = 0; const auto& [picture, text] : entries) {
    // Even entries go left and odd ones right. The integer division comes first, so entries 2 and
    // 3 share the second row, 45 points down.
    const Point at{k % 2 == 0 ? 55.0 : 175.0, top + padding + k / 2 * kRowPitch};
    // The pictures were created before this section's panel and would lie hidden behind it without
    // toFront. The lower bound of 1 avoids a division by zero for a picture without width.
    picture.at(at).scaled(kPictureWidth / std::max(picture->width(), 1.0))->toFront();
    flexibleLengthText(sheet, text, {9.5, kBlack, Outline::None}, 23).leftAt(at.x + 20, at.y);
    ++k;
  }
  return top + height;
}

/// Gives the y at which the sheet ends.
double drawSheet(Parent sheet, const App& app, const ItemMaster& item) {
  constexpr double kGap = 50;
  makeItemThum(sheet, app, item.no).at(160, 110);
  double end = 130;
  if (const auto products = productsOf(sheet, app, item.no); !products.empty())
    end = drawSection(sheet, end + kGap, "材料", 25, products);
  // Tests the item's own list and not the entries made from it, so a heading can stand over an
  // empty panel.
  if (!item.equip.empty()) end = drawSection(sheet, end + kGap, "装備キャラクター", 30, wearersOf(sheet, app, item));
  if (!item.drop.empty()) end = drawSection(sheet, end + kGap, "入手場所", 30, dropPlacesOf(sheet, app.masters, item));
  return end + 15;
}

}  // namespace

void makeInfoView(InventoryScene& scene, int itemNo) {
  constexpr Box kVisible = Box::around({160, 230}, {290, 320});
  const ItemMaster* item = scene.app.masters.getITEMMASTER(itemNo);
  // Returns before the group is cleared, so an unknown item leaves an open window as it is.
  if (!item) return;
  scene.infoGroup->clear();
  const auto window = scene.infoGroup->addGroup();
  drawWindowFrame(*window, scene.app, Box::around(kVisible.center(), {290, 335}), {300, 55});
  const auto sc = window->add<ScrollView>(ScrollOptions{.control = kVisible});
  // The visible box ends at y 390, so a sheet that ends at 450 can be scrolled by 60.
  sc->setViewHeight(drawSheet(sc->content, scene.app, *item) - (kVisible.y + kVisible.height));
}

}  // namespace tulvex::inventory
