/*
 * Shows the benefits of the VIP levels and the player's progress towards the next one.
 * makeVipSales puts up a small prompt, and its first button lets showPages replace the prompt with
 * the tall window and a VipPages node. That node requests one level at a time and rebuilds itself
 * at each turn. A server reply may come after its target has been removed, so the callbacks test
 * the group they hold before drawing into it.
 */
#include "menus/vip_pages.h"

#include "app/app.h"
#include "menus/currency_windows.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

// Bounds both the turning of pages and the level named as the next one in drawVipStatus.
constexpr int kTopLevel = 15;
constexpr const char* kButton = "image/ui/general/button_120x40.png";

void drawPage(Parent page, const api::VipPage& reply) {
  constexpr Box kArea = Box::around({160, 260}, {305, 280});
  // The list starts out on the page because the scroll view's options need the measured heights;
  // it moves into the view at the end.
  auto list = page->addGroup();
  auto heading = drawText(list, "-- VIP " + reply.lv + " 待遇 --", {17, {255, 255, 0}, Outline::None}).at(160, 130);
  auto text = drawText(list, reply.text, {12, kWhite, Outline::None, 280}).anchored(0, 0).at(20, 142);
  auto view = page->add<ScrollView>(ScrollOptions{.control = kArea,
                                                  .height = heading->height() + text->height() - kArea.height,
                                                  .scroll = ScrollBar{.x = 10, .color = kWhite, .width = 2},
                                                  .clip = Box::around(kArea.center(), {300, 285})});
  view->content->insert(list);
}

void showPages(App& app, Parent ubase, int level) {
  ubase->clear();
  drawVipFrame(app, ubase, "ＶＩＰ待遇");
  addVipFrameButton(app.ui, ubase, "ダイヤ購入へ", [&app] { makeGemChargeView(app); });
  ubase->add<VipPages>(app, level);
  api::gemStoreCheck(app.server, [ubase = ubase](const api::GemShop& reply) {
    // The status goes on the window and not on the page, so turning to another level leaves it in
    // place.
    if (ubase) drawVipStatus(ubase, reply.vip, Outline::None);
  });
}

}  // namespace

VipPages::VipPages(Group& parent, App& app, int level) : Group(parent), app_(app) { turnTo(level); }

void VipPages::turnTo(int level) {
  level_ = level;
  // Dropping the old page before the new request keeps replies apart: if level 3 answers after the
  // player has gone on to level 4, its page is gone and nothing is drawn.
  clear();
  auto page = addGroup();
  // The first level has only the forward button and the last only the backward one, so turning
  // cannot leave the range from 1 to 15.
  if (level > 1) addTurnButton(page, level - 1, 62);
  if (level < kTopLevel) addTurnButton(page, level + 1, 258);
  api::vipPage(app_.server, level, [page](const api::VipPage& reply) {
    if (page) drawPage(page, reply);
  });
}

void VipPages::addTurnButton(Parent page, int level, double x) {
  auto button = makeGeneralButton(page, kButton, 0, 0, fmt::format("VIP{}へ", level)).at(x, 430).scaled(1.1);
  onClick(app_.ui, button, [this, level] { turnTo(level); });
}

void drawVipFrame(App& app, Parent parent, const std::string& title) {
  makeGeneralWindow(parent, 160, 250, 300, 415);
  Push(app.ui, setImage(parent, "image/ui/general/close_button.png", 302, 50),
       [&app] { app.gm.front_message->clear(); });
  setImage(parent, "image/ui/gem_shop/title.png", 82, 55);
  setImage(parent, "image/ui/general/icon_gem.png").at(32, 55).stretched(25, 25);
  drawText(parent, title, {.size = 15}).leftAt(47, 55);
}

void addVipFrameButton(Ui& ui, Parent parent, const std::string& label, Action action) {
  onClick(ui, makeGeneralButton(parent, kButton, 220, 55, label, {12.5, 1, 0.6}), std::move(action));
}

void drawVipStatus(Parent parent, const api::VipStatus& status, Outline pointsOutline) {
  // vipNext counts the points still missing, not the threshold itself. With 300 points and 200
  // missing the goal is 500, and the gauge shows 300/500. Once nothing is missing, the goal equals
  // the points and the label says that the level rises no further.
  const int64_t goal = status.vipPoint + status.vipNext;
  drawText(parent, fmt::format("VIP{}", status.vipLevel), {15, kWhite, Outline::None}).at(52, 85);
  makeImgGauge(parent, 182, 15, "gem_shop")
      .at(182, 85)
      ->updateGauge(static_cast<double>(status.vipPoint), static_cast<double>(goal));
  drawText(parent, fmt::format("{}/{}", status.vipPoint, goal), {13, kWhite, pointsOutline}).at(182, 85);
  const std::string next =
      status.vipNext > 0 ? fmt::format("VIP{}まで あと{}", std::min(status.vipLevel + 1, kTopLevel), status.vipNext)
                         : "これ以上は上がりません";
  drawText(parent, next, {12.5, kWhite, Outline::None}).at(182, 101.5);
}

void makeVipSales(App& app, const std::string& text, int level) {
  const Ref<Group>& layer = app.gm.front_message;
  // Whatever the layer held gives way to the prompt.
  layer->clear();
  makeShade(layer);
  auto ubase = layer->addGroup();
  makeGeneralWindow(ubase, 160, 220, 260, 150);
  drawText(ubase, text, {13.5, kWhite, Outline::None, 235}).at(160, 202);
  onClick(app.ui, makeGeneralButton(ubase, kButton, 112, 270, fmt::format("VIP{}待遇を見る", level), {13.5, 1.1, 0.65}),
          [&app, ubase, level] { showPages(app, ubase, level); });
  // Capturing layer copies the Ref behind the local alias, so the handler does not depend on this
  // function's scope.
  onClick(app.ui, makeGeneralButton(ubase, kButton, 235, 270, "閉じる", {13.5, 0.65}), [layer] { layer->clear(); });
}

}  // namespace tulvex
