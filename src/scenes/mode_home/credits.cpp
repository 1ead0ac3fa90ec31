/*
 * Shows the credits that came with the login data as titled sections with rows of two cells, in a
 * scrolling panel. The text is laid out first, because the length of the scroll depends on its
 * height.
 */
#include "app/app.h"
#include "menus/menu.h"
#include "scenes/mode_home/home_scene.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

void drawSections(Parent list, const std::vector<CreditSection>& sections) {
  constexpr TextStyle kLine{12, kWhite, Outline::None}, kCell{11, kWhite, Outline::None};
  double y = 50;
  for (const CreditSection& section : sections) {
    // y is moved on before each line is drawn, so the first title lies at 105 and its text, if
    // there is one, at 130.
    drawText(list, section.title, kLine).at(160, y += 55);
    if (section.text) drawText(list, *section.text, kLine).at(160, y += 25);
    for (const auto& [left, right] : section.rows) {
      // A row without a right cell follows more closely, 15 instead of 25 below the line before.
      y += right.empty() ? 15 : 25;
      fitWidth(drawText(list, left, kCell).leftAt(50, y), 100);
      fitWidth(drawText(list, right, kCell).leftAt(180, y), 100);
    }
  }
}

}  // namespace

void creditView(HomeScene& scene) {
  setupBackKey(scene.app, "mode_home");
  auto window = beginPanelWindow(scene, Box::around({160, 225}, {270, 360}), {295, 60}, kBlack);
  setImage(window, "image/ui/guild/line1.png", 160, 60);
  drawText(window, "クレジット", {12, kWhite, Outline::None}).at(160, 60);
  // The list starts outside the scroll view, whose options need its finished height, and is moved
  // into the view's content afterwards.
  auto list = window->addGroup();
  drawSections(list, scene.app.login.APPMASTERS.credit);
  auto view = window->add<ScrollView>(ScrollOptions{.control = Box::around({160, 225}, {265, 355}),
                                                    .height = list->height() - 200,
                                                    .scroll = ScrollBar{.x = 11, .width = 3},
                                                    .clip = Box::around({160, 235}, {320, 330})});
  view->content->insert(list);
}

}  // namespace tulvex::home
