/*
 * Shows two columns of buttons, each labelled with the name of the scene it opens. The left column
 * sets the menu up before switching, and the right column switches without it.
 */
#include "scenes/mode_title/developer_panel.h"

#include "app/app.h"
#include "menus/menu.h"
#include "ui/toolkit.h"

namespace tulvex::title {
namespace {

constexpr std::array kScreens{"mode_home", "mode_map", "mode_hero", "mode_gacha", "mode_battle"};
constexpr std::array kBenches{"mode_advtest", "mode_dltest", "mode_post_test", "mode_sqlite_test", "mode_test"};

// The array type fixes both lists at five names, placed from y = 140 to 340. The taps keep a
// reference to the app, which must outlive the panel.
void addColumn(Parent panel, App& app, const std::array<const char*, 5>& scenes, double x, bool withMenu) {
  for (double y = 140; const char* scene : scenes) {
    const auto button = makeGeneralButton(panel, "image/ui/general/button_276x78.png", x, y, scene, {.xScale = 0.45});
    onClick(app.ui, button, [&app, scene, withMenu] {
      if (withMenu) makeMenu(app, MenuCase::Set);
      app.gm.setView(scene);
    });
    y += 50;
  }
}

}  // namespace

void showDeveloperPanel(Parent parent, App& app) {
  makeShade(parent);
  makeGeneralWindow(parent, 160, 240, 290, 270);
  addColumn(parent, app, kScreens, 92, true);
  addColumn(parent, app, kBenches, 228, false);
}

}  // namespace tulvex::title
