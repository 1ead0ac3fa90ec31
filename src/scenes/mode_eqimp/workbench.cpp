/*
 * Lets the player pile up materials for one equipment slot and shows what they would bring before
 * anything is spent. Each pick or withdrawal goes through `changePick`, which updates the count on
 * the cell, the gauge with its stars, and the price on the buttons. `progressOf` turns the
 * experience gathered so far into a level and a remainder. Nothing is sent from here: the buttons
 * hand the picks, or the wish for the top level, to the `Orders` given by the owner.
 */
#include "scenes/mode_eqimp/workbench.h"

#include <algorithm>
#include <cmath>

#include "menus/currency_windows.h"
#include "menus/thumbnails.h"
#include "scenes/mode_eqimp/thumbnail_grid.h"

namespace tulvex::eqimp {
namespace {

// Centre of the gauge, and also the point that picked materials fly to.
constexpr Point kGauge{95, 210};
constexpr double kStarWidth = 20;

constexpr bool isPowder(int no) { return no >= 100000 && no <= 109999; }
constexpr bool isEquipment(int no) { return no >= 10000 && no <= 19999; }

// Three tweens follow each other through their delays: shrink for 100, swell for 200, then settle
// for 100. A lost star settles at nothing and uncovers the dark one beneath.
void pulse(const Ref<Node>& star, bool vanishes) {
  const double rest = star->xScale;
  star->to({.time = 100, .scale = rest * 0.8});
  star->to({.time = 200, .delay = 100, .scale = rest * 1.6});
  star->to({.time = 100, .delay = 300, .scale = vanishes ? 0 : rest, .alpha = vanishes ? 0 : 1});
}

}  // namespace

// Adds the cost of the levels already gained to get a total, then counts up again from level 0.
// With a table of 10, 20, 40, a slot at level 1 with 5 experience and 18 added has a total of 33,
// which pays 10 and 20 and ends at level 2 with 3 left. At the top level the surplus stays in
// `rest`.
Progress progressOf(const api::ImproveSlot& slot, double added) {
  Progress progress{.rest = slot.exp + added};
  for (int i = 0; i < slot.lv && i < std::ssize(slot.table); ++i) progress.rest += slot.table[i];
  while (progress.level < slot.table.size() && progress.rest >= slot.table[progress.level]) {
    progress.rest -= slot.table[progress.level++];
  }
  return progress;
}

Workbench::Workbench(Group& parent, App& app, api::ImproveHeroReply hero, api::ImproveSlot slot, Orders orders)
    : Group(parent), app_(app), hero_(std::move(hero)), slot_(std::move(slot)), orders_(std::move(orders)) {
  // The materials come before the buttons, whose price is summed over `cells_`.
  drawItemPanel();
  drawMaterials();
  gauge_ = addGroup();
  buttons_ = addGroup();
  drawGauge(0);
  drawButtons();
}

void Workbench::drawItemPanel() {
  setImage(this, "image/ui/general/base_4.png").at(247.5, 119).stretched(130, 145);
  // Without master data the panel stays blank, but the rest of the workbench still works.
  const ItemMaster* item = app_.masters.getITEMMASTER(slot_.no);
  if (!item) return;
  setImage(this, "image/ui/general/brown_230x50.png").at(247.5, 63).stretched(120, 22);
  fitWidth(flexibleLengthText(this, item->name, {}, 100).at(247.5, 63), 112);
  double y = 86;
  for (const auto& [stat, amount] : item->stats) {
    if (amount <= 0) continue;
    const auto line = addGroup();
    const std::string text = fmt::format("{}+{}", stat.label, numberText(amount));
    const auto base = drawText(line, text, {.size = 10, .color = {50, 50, 50}, .outline = Outline::None}).leftAt(0, 0);
    // The bonus is the same on each line: at level 3 with an `up` of 4, every stat shown gets +12
    // in green.
    if (slot_.lv > 0) {
      drawText(line, "+" + numberText(slot_.lv * slot_.up),
               {.size = 10, .color = {0, 140, 0}, .outline = Outline::None})
          .leftAt(base->width() + 2, 0);
    }
    fitWidth(line.at(190, y), 116);
    y += 14;
  }
}

void Workbench::drawMaterials() {
  for (const ItemRow& row : app_.local.items()) {
    const ItemMaster* item = app_.masters.getITEMMASTER(row.no);
    if (item && row.qty > 0 && (isPowder(row.no) || isEquipment(row.no))) cells_.push_back({*item, row.qty});
  }
  // Powders come before equipment, each by rising colour. The count is negated so that, among
  // equipment of one colour, 9 pieces come before 4.
  std::ranges::stable_sort(cells_, {}, [](const Cell& cell) {
    const bool equipment = isEquipment(cell.item.no);
    return std::tuple(equipment, cell.item.color, equipment ? -cell.owned : 0);
  });
  const auto grid = makeGrid(this, cells_.size());
  // The handlers keep references to the cells, so `cells_` must be complete and sorted by now and
  // must not grow or be reordered later.
  for (size_t i = 0; Cell & cell : cells_) {
    cell.group = grid->content->addGroup().at(cellCenter(i++));
    onClick(app_.ui, makeItemThum(cell.group, app_, cell.item.no), [this, &cell] { pick(cell); });
    newRect(cell.group, -24, 14, 48, 11, {0, 0, 0, 180});
    cell.count = drawText(cell.group, fmt::format("0/{}", cell.owned), {.size = 8}).at(0, 19.5);
  }
}

// Gives 0 for an item that has no cell. The count is the one read when the workbench was built and
// is not lowered by picks.
int Workbench::owned(int no) const {
  const auto cell = std::ranges::find(cells_, no, [](const Cell& each) { return each.item.no; });
  return cell == cells_.end() ? 0 : cell->owned;
}

void Workbench::pick(Cell& cell) {
  if (picked(cell) == cell.owned) return makeNoticeWindow(app_.ui, "全て消費しています");
  if (atTop()) return makeNoticeWindow(app_.ui, "これ以上レベルを上げられません");
  changePick(cell, 1);
  const auto landed = [this, gain = hero_.experienceOf(cell.item)] {
    tweenAway(setImage(this, "image/document/battle/ring.png", kGauge.x, kGauge.y, 0.2),
              {.time = 100, .scale = 0.8, .alpha = 0});
    floatExperience(gain);
  };
  // The cell sits in a scrolled list, so its place is converted to the workbench's coordinates;
  // the copy then starts where the player sees the cell.
  const auto copy = makeItemThum(this, app_, cell.item.no).at(contentToLocal(cell.group->localToContent()));
  tweenAway(copy, {.time = 200, .x = kGauge.x, .y = kGauge.y, .scale = 0.3, .alpha = 0, .onComplete = landed});
  // The minus button stays while anything of this cell is picked, so later picks reuse the first
  // one.
  if (cell.minus) return;
  cell.minus = makeGeneralButton(cell.group, "image/ui/general/button_47x47.png", 19, -19, "─").scaled(0.7);
  onClick(app_.ui, cell.minus, [this, &cell] {
    changePick(cell, -1);
    floatExperience(-hero_.experienceOf(cell.item));
  });
}

void Workbench::changePick(Cell& cell, int by) {
  const int count = picks_[cell.item.no] += by;
  cell.count->setText(fmt::format("{}/{}", count, cell.owned));
  // An entry with count 0 would make `picks_` look filled, and `drawButtons` relies on it being
  // empty when nothing is chosen.
  if (count == 0) {
    picks_.erase(cell.item.no);
    del(cell.minus);
  }
  const double change = by * hero_.experienceOf(cell.item);
  // The gauge is drawn before `pending_` takes in the change, because it compares the levels
  // before and after. The other way round the change would count twice.
  drawGauge(change);
  pending_ += change;
  drawButtons();
}

void Workbench::floatExperience(double change) {
  const TextStyle style{.size = 15, .color = change < 0 ? Color{200, 90, 255} : Color{0, 255, 0}};
  const auto text =
      drawText(this, (change < 0 ? "-" : "+") + numberText(std::abs(change)), style).at(kGauge.x, kGauge.y - 10);
  tweenAway(text, {.time = 800, .y = text->y - 10, .alpha = 0.1, .ease = Ease::OutCubic});
}

void Workbench::drawGauge(double change) {
  const Progress after = progressOf(slot_, pending_ + change);
  gauge_->clear();
  const auto bar = makeImgGauge(gauge_, 140, 13).at(kGauge);
  // At the top there is no next entry in the table, so this case must be split off before the
  // table is read.
  if (after.level == slot_.table.size()) {
    drawText(gauge_, "MAX", {.size = 11, .color = {255, 0, 0}, .outline = Outline::FullWhite}).at(kGauge);
  } else {
    const int need = slot_.table[after.level];
    bar->updateGauge(after.rest, need);
    // Rounded down, so that 9.7 of 10 reads as 9 and not as a level already reached.
    drawText(gauge_, fmt::format("{}/{}", numberText(std::floor(after.rest)), need), {.size = 11}).at(kGauge);
  }
  drawStars(progressOf(slot_, pending_).level, after.level);
}

void Workbench::drawStars(size_t before, size_t after) {
  const size_t count = slot_.table.size();
  for (size_t k = 1; k <= count; ++k) {
    // The row is centred on the gauge: of five stars the third stands at 95 and the first at 55.
    const Point center{kGauge.x + kStarWidth * (k - (count + 1) / 2.0), 227.5};
    setImageOfWidth(gauge_, "image/ui/general/star_dark.png", kStarWidth).at(center);
    if (k > std::max(before, after)) continue;
    const auto star = setImageOfWidth(gauge_, "image/ui/general/star.png", kStarWidth).at(center);
    // Stars between the two levels pulse. Going from 1 to 3, stars 2 and 3 swell and stay; going
    // from 3 to 1, the same two are drawn lit and then vanish.
    if (k > std::min(before, after)) pulse(star, k > after);
  }
}

Ref<GeneralButton> Workbench::drawButton(double x, const char* label, const char* icon, double price) {
  setImage(buttons_, "image/ui/general/bar_110x50.png").at(x, 206).stretched(62, 18);
  setImageOfWidth(buttons_, fmt::format("image/ui/general/{}.png", icon), 14).at(x - 22, 206);
  fitWidth(drawText(buttons_, numberText(price), {.size = 10}).rightAt(x + 27, 206), 40);
  return makeGeneralButton(buttons_, "image/ui/general/button_123x55.png", x, 231, label).scaled(0.9);
}

void Workbench::drawButtons() {
  double price = 0;
  for (const Cell& cell : cells_) price += picked(cell) * hero_.priceOf(cell.item, slot_);
  buttons_->clear();
  const auto improve = drawButton(216, "装備強化", "icon_gold", price);
  // This asks for the level the slot really has, not the one the picks would reach: picks that
  // fill the gauge to MAX must still be payable.
  if (picks_.empty() || slot_.lv >= std::ssize(slot_.table)) {
    improve->changeEffect();
  } else {
    // The price can be kept in the handler because each change of picks rebuilds the buttons. The
    // money is read at the tap, and if it falls short no order goes out.
    onClick(app_.ui, improve, [this, price] {
      if (price <= static_cast<double>(app_.player.MONEY)) return orders_.improve(picks_);
      makeNoticeWindow(app_.ui, "ゴールドが足りません");
      makeGoldChargeView(app_);
    });
  }
  const auto toTop = drawButton(280, "最大強化", "icon_gem", slot_.gem);
  atTop() ? toTop->changeEffect() : onClick(app_.ui, toTop, orders_.improveToTop);
}

}  // namespace tulvex::eqimp
