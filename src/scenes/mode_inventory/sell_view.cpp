/*
 * Shows a window that sells part or all of a held item. The count buttons go through
 * CountWindow::setCount, which calls preview to show the price of the whole lot. The answer to a
 * sale changes gold and items locally before it looks at the scene, so the sale is recorded even
 * if the player has left.
 */
#include "api/inventory.h"
#include "menus/menu.h"
#include "menus/screen_parts.h"
#include "scenes/mode_inventory/windows.h"

namespace tulvex::inventory {
namespace {

/// Sells a chosen count of one item for gold.
class SellView : public CountWindow {
 public:
  SellView(Group& parent, InventoryScene& scene, const InventoryItem& item)
      : CountWindow(parent, scene, item, 260, 134, "価格") {
    constexpr const char* kGold = "image/ui/general/icon_gold.png";
    drawText(this, "価格", {13}).leftAt(146, 180);
    setImage(this, kGold).stretched(25, 25).at(189, 180);
    drawText(this, std::to_string(item.salePrice), {13}).leftAt(205, 180);
    setImage(this, kGold, 128, total_->y);

    onClick(app_.ui, minus_, [this] { setCount(count_ - 1); });
    onClick(app_.ui, plus_, [this] { setCount(count_ + 1); });
    // The count held is read at the tap, so MAX follows a later change in item_.qty.
    makeButton(app_, this, "104x61", {228, plus_->y}, "MAX", {13, 0.46}, [this] { setCount(item_.qty); });
    makeButton(app_, this, "120x40", {160, 323}, "売却", {10}, [this] { sell(); }).scaled(1.25);
    // Comes last, since preview writes into total_ and the first text appears only through this
    // call.
    setCount(1);
  }

 private:
  void preview() override { total_->setText(std::to_string(item_.salePrice * count_)); }

  void sell() {
    // Fixes the item and count at the tap. The answer handler uses this copy and not the window,
    // which may have been closed by then.
    const ItemRow offer{item_.no, count_};
    api::sellItem(
        app_.server, offer,
        [&app = app_, scene = Ref(&scene_), offer, before = app_.local.itemCounts()](const api::Sale& sale) {
          app.gm.loading.stopFunc();
          // The number taken away is the one the server reports, not the one asked for.
          storeReward(app, {.money = sale.money, .items = {{offer.no, -sale.qty}}, .before = before});
          drawTopValue(app, {TopValue::Money});
          if (!scene) return;
          scene->sellGroup->clear();
          scene->spend(offer.no);
          app.sound.play("sound/sell.wav");
        },
        [scene = Ref(&scene_)] {
          if (scene) scene->reread();
        });
  }
};

}  // namespace

void makeSellView(InventoryScene& scene, const InventoryItem& item) {
  scene.sellGroup->clear();
  scene.sellGroup->add<SellView>(scene, item);
}

}  // namespace tulvex::inventory
