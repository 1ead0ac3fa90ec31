/*
 * Shows a hero's texts and stats as one scrollable page inside a framed window. The constructor
 * draws the frame, and show() fills it once the parameters are at hand. A page cursor moves down
 * with each text drawn, and its final position decides how far the list can scroll.
 */
#include "menus/hero_status.h"

#include <cmath>

#include "app/game_rules.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

// The order here is the order on the page. Each key is looked up in both params.sum and
// params.add.
constexpr std::array kShownStats{
    "STR", "AGI",         "INT",           "maxhp",     "atk",           "matk",         "def",     "mr",
    "eva", "atkCritical", "magicCritical", "hpRecover", "energyRecover", "hpAbsorption", "passAtk", "passMatk"};
constexpr Point kCenter{160, 297.5};
constexpr double kLeft = 40, kLastVisibleLine = 365;
constexpr Color kDarkGrey{50, 50, 50};

/// Lays texts out one below the other.
struct Page {
  Ref<Group> group;
  // The height at which the next text goes; each method below moves it on.
  double y = 240;

  void heading(std::string_view text) {
    drawText(group, text, {.size = 13, .color = kDarkGrey, .outline = Outline::None}).at(160, y);
    y += 15;
  }

  // The step depends on the wrapped height: a paragraph 40 high moves y by 55.
  void paragraph(std::string_view text) {
    const TextStyle style{.size = 11, .color = kDarkGrey, .outline = Outline::None, .boxWidth = 240};
    y += drawText(group, text, style).anchored(0, 0).at(kLeft, y - 4)->height() + 15;
  }

  // Label, value and bonus are written left to right, each starting 2 past the end of the one
  // before. A bonus of 0 or less is left out.
  void stat(std::string_view label, std::string_view value, double bonus = 0) {
    double x = kLeft;
    const auto write = [&](std::string_view text, Color color, Outline outline) {
      x = drawText(group, text, {.size = 10, .color = color, .outline = outline}).leftAt(x, y)->bounds().right() + 2;
    };
    write(fmt::format("{} : ", label), {139, 0, 0}, Outline::None);
    // Dark: white, even with a shadow, is lost on the parchment of this window.
    write(value, kDarkGrey, Outline::None);
    if (bonus > 0) write("+" + numberText(std::floor(bonus)), {0, 140, 0}, Outline::None);
    y += 11.5;
  }
};

}  // namespace

HeroStatus::HeroStatus(Group& parent, HeroMaster master) : Group(parent), master_(std::move(master)) {
  makeGeneralWindow(this, kCenter.x, kCenter.y, 300, 165, {.bgImage = "image/ui/general/base_4.png"});
}

void HeroStatus::show(const api::HeroParamReply& params) {
  Page page{addGroup()};
  page.heading("戦闘スタイル");
  page.paragraph(master_.talent);
  page.heading("ストーリー");
  page.paragraph(master_.intro);
  page.heading("能力値");
  page.stat("LvUPでの力上昇", params.STRGrowth);
  page.stat("LvUPでの知力上昇", params.INTGrowth);
  page.stat("LvUPでの素早さ上昇", params.AGIGrowth);
  for (const char* key : kShownStats) {
    page.stat(statLabel(key), numberText(std::floor(params.sum.at(key))), params.add.at(key));
  }
  // The list is made last because page.y is final only now. A page that ends at 600 can scroll by
  // 600 - 365 = 235.
  const auto list = add<ScrollView>(ScrollOptions{
      .control = Box::around(kCenter, {300, 150}), .height = page.y - kLastVisibleLine, .scroll = ScrollBar{.x = 288}});
  list->content->insert(page.group);
}

}  // namespace tulvex
