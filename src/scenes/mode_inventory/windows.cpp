/*
 * Builds the frame and the count picker that the sell and potion windows share. The constructor
 * lays everything out from the top edge and leaves the count and total texts empty, so a derived
 * class must call setCount once its own members are ready. From then on each change of count, by
 * button or by a fresh read of the items, passes through setCount, which limits it and calls
 * preview.
 */
#include "scenes/mode_inventory/windows.h"

#include <algorithm>

#include "menus/popups.h"
#include "menus/thumbnails.h"

namespace tulvex::inventory {
namespace {

constexpr Point kCountWindowCenter{160, 220};

}  // namespace

void drawWindowFrame(Group& window, App& app, Box frame, Point closeAt) {
  const Action close = [&window] { window.remove(); };
  onClick(app.ui, makeContentShade(&window), close);
  // The frame takes the taps that land on it. Otherwise they would reach the shade behind, which
  // closes the window.
  makeGeneralWindow(&window, frame.center().x, frame.center().y, frame.width, frame.height, {.fill = kWindowFill})
      ->blockInput();
  makeCloseButton(app.ui, &window, closeAt.x, closeAt.y, close);
}

Ref<GeneralButton> makeActionButton(Parent parent, Point at, std::string_view label) {
  return makeGeneralButton(parent, "image/ui/inventory/sell.png", at.x, at.y, label, {15, 0.9});
}

// The window is centred on y 220, so a height of 320 puts top_ at 60 and a height of 260 puts it
// at 90.
CountWindow::CountWindow(Group& parent, InventoryScene& scene, const InventoryItem& item, double height, double rowX,
                         std::string_view totalCaption)
    : Group(parent), scene_(scene), app_(scene.app), item_(item), top_(kCountWindowCenter.y - height / 2) {
  constexpr const char* kBar = "image/ui/general/base_1.png";
  constexpr const char* kSquare = "image/ui/general/button_47x47.png";
  drawWindowFrame(*this, app_, Box::around(kCountWindowCenter, {215, height}), {265, top_});
  setImage(this, kBar).stretched(180, 25).at(160, top_ + 25);
  fitWidth(flexibleLengthText(this, item.name, {13, {50, 50, 50}, Outline::None}, 60).at(160, top_ + 25), 172);
  makeItemThum(this, app_, item.no, {.rank = item.rank}).at(103, top_ + 77).scaled(1.3);
  heldText_ = drawText(this, fmt::format("所持数  {}", item.qty), {13}).leftAt(146, top_ + 63);
  app_.server.onReread(this, Change::Items, [this](Changes) { onItemsRead(); });

  drawText(this, "個数を選択", {13}).at(160, top_ + 124);
  minus_ = makeGeneralButton(this, kSquare, rowX - 50, top_ + 150, "－", {13, 0.6});
  countText_ = drawText(this, "", {13}).at(rowX, top_ + 150);
  plus_ = makeGeneralButton(this, kSquare, rowX + 50, top_ + 150, "＋", {13, 0.6});

  setImage(this, kBar).stretched(185, 35).at(160, top_ + 190);
  drawText(this, totalCaption, {13, kBlack, Outline::None}).leftAt(80, top_ + 190);
  total_ = drawText(this, "", {15, {218, 11, 0}, Outline::None}).rightAt(240, top_ + 190);
}

void CountWindow::onItemsRead() {
  const int held = app_.local.itemCount(item_.no);
  if (held <= 0 || held == item_.qty) return;
  item_.qty = held;
  heldText_->setText(fmt::format("所持数  {}", held));
  // Limits the old choice to the new stock: 8 chosen with 5 now held becomes 5/5.
  setCount(count_);
}

void CountWindow::setCount(int count) {
  // std::clamp requires item_.qty to be at least 1, which is why onItemsRead does not store a
  // count of zero.
  count_ = std::clamp(count, 1, item_.qty);
  countText_->setText(fmt::format("{}/{}", count_, item_.qty));
  preview();
}

}  // namespace tulvex::inventory
