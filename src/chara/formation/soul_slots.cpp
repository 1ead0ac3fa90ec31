/*
 * Keeps a party's dragon souls as a list of numbers and shows it in two places: a row of slots,
 * and a picker with a filtered, scrolling list. showSouls sets the list and draws the row, and a
 * tap on a frame there builds the picker. In the picker, toggle and removeDragonSoul change the
 * list at once, and the thumbnails move after it. The maps from soul number to node describe the
 * picker as last built, so each rebuild empties them first. The back button clears the picker and
 * draws the row again from the changed list.
 */
#include "chara/formation/soul_slots.h"

#include <algorithm>

#include "app/app.h"
#include "app/game_rules.h"
#include "chara/formation/party_board.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::formation {
namespace {

constexpr int kAttributes = 6;
constexpr double kRowPitch = 85;
constexpr int kRowsInView = 3;

Point slotPlace(size_t slot) { return {kFirstSoulSlot.x + slot * 68.0, kFirstSoulSlot.y}; }

}  // namespace

bool ownsDragonSoul(const App& app) {
  return std::ranges::any_of(app.local.souls(), [](const SoulRow& soul) { return soul.lv > 0; });
}

void shadeAsTaken(Parent cell, double size) { newRect(cell, -size / 2, -size / 2, size, size, {10, 10, 10, 150}); }

SoulSlots::SoulSlots(Group& parent, App& app, Options options)
    : Group(parent),
      app_(app),
      options_(std::move(options)),
      soulGroup(addGroup()),
      popupGroup(addGroup()),
      dsDetailGroup(addGroup()) {}

// With no slots the list is stored untouched, so souls() hands back what came in. Otherwise
// neighbouring repeats go before the cut, so that a repeat uses up no slot: {4, 4, 9} with two
// slots becomes {4, 9}.
void SoulSlots::showSouls(const std::vector<int>& souls) {
  nowDragonSoul = souls;
  if (options_.dsSlotNum == 0) return;
  nowDragonSoul.erase(std::unique(nowDragonSoul.begin(), nowDragonSoul.end()), nowDragonSoul.end());
  if (std::ssize(nowDragonSoul) > options_.dsSlotNum) nowDragonSoul.resize(options_.dsSlotNum);
  makeDragonSoulSlots();
}

void SoulSlots::makeDragonSoulSlots() {
  soulGroup->clear();
  for (const auto& frame : drawSlotFrames(soulGroup)) {
    onClick(app_.ui, frame, [this] {
      if (options_.onOpen) options_.onOpen();
      makeDragonSoulSelectView();
    });
  }
  for (size_t slot = 0; const int no : nowDragonSoul) makeItemThum(soulGroup, app_, no).at(slotPlace(slot++));
}

std::vector<Ref<Image>> SoulSlots::drawSlotFrames(Parent parent) const {
  setImage(parent, "image/ui/set_party/dragonsoul_frame.png", 160, 375);
  std::vector<Ref<Image>> frames;
  for (int slot = 0; slot < options_.dsSlotNum; ++slot) {
    frames.push_back(setImage(parent, "image/ui/set_party/dragonsoul_thum_frame.png").at(slotPlace(slot)).scaled(0.5));
  }
  return frames;
}

void SoulSlots::makeDragonSoulSelectView() {
  popupGroup->clear();
  listed_.clear();
  equipped_.clear();
  marks_.clear();
  makeContentShade(popupGroup);
  makeGeneralWindow(popupGroup, 160, 185, 310, 290, {.fill = kBlack});
  drawFilterButtons();
  drawSlotFrames(popupGroup);
  // The list must be drawn before the equipped souls, because drawEquipped puts its mark on a cell
  // that it looks up in listed_.
  drawList(getOwnDragonSouls(dsAttributeFilter));
  for (size_t slot = 0; const int no : nowDragonSoul) drawEquipped(no).at(slotPlace(slot++));
  addBackButton(app_.ui, popupGroup, [this] {
    popupGroup->clear();
    makeDragonSoulSlots();
  });
}

void SoulSlots::drawFilterButtons() {
  for (int filter = 0; filter <= kAttributes; ++filter) {
    const std::string label = filter == 0 ? "全て" : fmt::format("{}属性", attributeName(filter));
    const auto button =
        makeGeneralButton(popupGroup, "image/ui/general/button_104x61.png", 280, 70 + filter * 35, label, {11});
    button->setGreyed(filter == dsAttributeFilter);
    if (filter == dsAttributeFilter) continue;
    onClick(app_.ui, button, [this, filter] {
      dsAttributeFilter = filter;
      makeDragonSoulSelectView();
    });
  }
}

std::vector<DragonSoulEntry> SoulSlots::getOwnDragonSouls(int filter) const {
  std::vector<DragonSoulEntry> entries;
  for (const SoulRow& soul : app_.local.souls()) {
    // A level of 0 or below means an incomplete soul, which is listed only on request.
    if (soul.lv <= 0 && !options_.listsIncomplete) continue;
    const auto master = app_.masters.soul(soul.no, soul.lv);
    if (master && (filter == 0 || master->usetype == filter)) entries.push_back({soul, *master});
  }
  return entries;
}

void SoulSlots::drawList(const std::vector<DragonSoulEntry>& entries) {
  if (entries.empty()) return;
  // Two entries share a row, and an odd last one gets its own: 7 entries make 4 rows, and so a
  // height of (4 - 3) * 85 - 20 = 65.
  const auto rows = (std::ssize(entries) + 1) / 2;
  list_ = popupGroup->add<ScrollView>(ScrollOptions{.control = Box::around({130, 185}, {245, 280}),
                                                    .height = (rows - kRowsInView) * kRowPitch - 20,
                                                    .scroll = ScrollBar{.x = 4, .width = 3}});
  for (int k = 0; const DragonSoulEntry& entry : entries) {
    const int row = k / 2, column = k++ % 2;
    drawEntry(entry, {72.5 + column * 115, 92 + row * kRowPitch});
  }
}

void SoulSlots::drawEntry(const DragonSoulEntry& entry, Point center) {
  const int no = entry.dragonSouls.no;
  setImage(list_->content, "image/ui/shop/item_base.png", center.x, center.y, 0.42);
  const auto cell = listed_[no] = list_->content->addGroup().at(center.x - 15, center.y);
  const auto thumbnail = makeItemThum(cell, app_, no).scaled(1.1);
  // Asked once, when the cell is drawn; the tap handler keeps this answer until the list is
  // rebuilt.
  const bool taken = options_.isInOtherTeam && options_.isInOtherTeam(no);
  if (taken) shadeAsTaken(cell, 55);
  onClick(app_.ui, thumbnail, [this, no, taken] {
    taken ? makeNoticeWindow(app_.ui, "既に他のチームがセットしています", {260, 40}) : toggle(no);
  });
  const auto info =
      makeGeneralButton(list_->content, "image/ui/general/button_47x47.png", cell->x + 45, cell->y - 12.5, "i", {15});
  onClick(app_.ui, info.scaled(0.9), [this, entry] { makeDragonSoulDetailView(dsDetailGroup, app_, entry); });
}

void SoulSlots::toggle(int no) {
  if (equipped_.contains(no)) return removeDragonSoul(no);
  if (std::ssize(nowDragonSoul) >= options_.dsSlotNum) return;
  // Taken before the soul is added, while the size is still the index of the first free slot.
  const Point slot = slotPlace(nowDragonSoul.size());
  nowDragonSoul.push_back(no);
  const Ref<Group>& cell = listed_.at(no);
  // The cell lies in the scrolled content but the thumbnail in the popup, so the scroll position
  // is subtracted: a cell at y 262 in a list scrolled by 65 starts its flight at 197.
  drawEquipped(no).at(cell->x, cell->y - list_->getYpos())->to({.time = kMoveMs, .x = slot.x, .y = slot.y});
}

Ref<Node> SoulSlots::drawEquipped(int no) {
  // A soul that the filter hides has no cell to mark, but it still gets its thumbnail in the slot
  // row.
  if (listed_.contains(no)) marks_[no] = addMemberMark(listed_.at(no), 0.55);
  Ref<Node> thumbnail = equipped_[no] = makeItemThum(popupGroup, app_, no);
  onClick(app_.ui, thumbnail, [this, no] { removeDragonSoul(no); });
  return thumbnail;
}

void SoulSlots::removeDragonSoul(int no) {
  // Holds the thumbnail for its fade after the map has let go of it.
  const Ref<Node> leaving = equipped_.at(no);
  equipped_.erase(no);
  std::erase(nowDragonSoul, no);
  del(marks_[no]);
  // Without this a second tap during the fade would come back here, and equipped_.at would throw.
  leaving->clearListeners();
  leaving->cancelTweens();
  tweenAway(leaving, {.time = kMoveMs, .y = leaving->y - 50, .alpha = 0});
  // The remaining souls close the gap: when the first of two leaves, the second slides from x
  // 193.5 to 125.5.
  for (size_t slot = 0; const int staying : nowDragonSoul) {
    const Point place = slotPlace(slot++);
    equipped_.at(staying)->cancelTweens();
    equipped_.at(staying)->to({.time = kMoveMs, .x = place.x, .y = place.y});
  }
}

}  // namespace tulvex::formation
