/*
 * Shows a grid of heroes to choose from above a row of party slots, and keeps nowMember, the
 * thumbnails, the check marks and the power total in line. showParty sets the party from outside;
 * after that a tap on a cell or a member goes through partyOrder, which calls join or leave, sorts
 * the party by range and slides the thumbnails to their slots. drawList rebuilds the grid for the
 * chosen filter, and cells_ holds the hero cells of the present grid alone.
 */
#include "chara/formation/party_board.h"

#include <algorithm>

#include "app/app.h"
#include "chara/library.h"
#include "ui/toolkit.h"

namespace tulvex::formation {
namespace {

constexpr size_t kColumns = 4;
constexpr double kCellPitch = 55, kSlotPitch = 50;
constexpr double kMemberScale = 0.9;
// How long further taps are ignored after a change of the party.
constexpr double kLockMs = 210;
// The value of sort_type that picks the optional extra tab; the other filters are compared with a
// hero's line.
constexpr const char* kExtraFilter = "mer";

}  // namespace

std::vector<PartyCandidate> ownCandidates(const App& app, bool withoutMales) {
  std::vector<PartyCandidate> candidates;
  for (const HeroRow& hero : app.local.heroesByLevel()) {
    const HeroMaster* master = app.masters.getHEROMASTER(hero.no);
    // A hero without master data is left out, as the line, range and voice would be missing.
    if (!master || (withoutMales && master->gender == "m")) continue;
    candidates.push_back({hero.no, hero.power, master->line, master->defRange, master->voice});
  }
  return candidates;
}

Ref<Image> addMemberMark(Parent cell, double scale) {
  return setImage(cell, "image/document/battle/skill_max.png", 0, 0, scale);
}

Ref<Image> addSlotFrame(Parent parent, double x) {
  return setImage(parent, "image/ui/set_party/100.png", x, kSlotY, 0.45);
}

void addBackButton(Ui& ui, Parent parent, Action action) {
  onClick(ui, setImage(parent, "image/ui/set_party/backbutton.png").at(45, 375).scaled(-0.5, 0.5), std::move(action));
}

PartyBoard::PartyBoard(Group& parent, App& app, std::vector<PartyCandidate> candidates, Options options)
    : Group(parent), app_(app), options_(std::move(options)), heroTable(std::move(candidates)) {
  drawFrame();
  drawFilterButtons();
  for (size_t slot = 0; slot < kPartySize; ++slot) addSlotFrame(this, slotX(slot));
  addBackButton(app.ui, this, options_.onBack);
  onClick(app.ui, setImage(this, "image/document/battle/button_start.png", 275, 375), options_.onStart);
  power_ = drawText(this, "", {11, kBlack, Outline::None}).at(160, 316);
  // Made before the member group, so that thumbnails on their way between cell and slot pass over
  // the grid.
  gridGroup_ = addGroup();
  memberGroup_ = addGroup();
}

void PartyBoard::drawFrame() {
  setImage(this, "image/ui/general/base.png", 160, 230);
  setImage(this, "image/ui/set_party/frame.png", 160, 230);
  makeGeneralWindow(this, 160, 230, 316, 385, {.fill = kInvisible});
  setImage(this, "image/ui/general/base_3.png").at(160, 288).scaled(0.55, 0.75);
  setImage(this, "image/ui/window/edge_1.png").at(5, 235).scaled(-0.5, 0.5);
  setImage(this, "image/ui/window/edge_1.png", 315, 235);
}

void PartyBoard::drawFilterButtons() {
  std::vector<std::pair<std::string, std::string>> filters{
      {"all", "全員"}, {"front", "前衛"}, {"middle", "中衛"}, {"back", "後衛"}};
  if (options_.extra) filters.emplace_back(kExtraFilter, options_.extra->label);
  std::vector<Ref<GeneralButton>> buttons;
  // The buttons stand at 65, 102.5, 140 and 177.5, and an extra one at 215.
  for (double y = 65; const auto& [filter, label] : filters) {
    buttons.push_back(makeGeneralButton(this, "image/ui/general/button_104x61.png", 275, y, label, {15, 0.65, 0.6}));
    y += 37.5;
  }
  // The callback holds its own copy of the filters, because it runs long after this function has
  // returned.
  makeTabRow(app_.ui, buttons, 0, [this, filters](int chosen) {
    sort_type = filters[chosen].first;
    drawList();
  });
}

void PartyBoard::showParty(const std::vector<int>& members) {
  nowMember.clear();
  memberGroup_->clear();
  slotThumbnails_.clear();
  for (const int no : members) {
    // Unknown heroes, duplicates and those beyond kPartySize are skipped, so later code may rely
    // on a candidate and one thumbnail for each member. The given order is kept, without sorting
    // by range.
    if (!candidate(no) || slotThumbnails_.contains(no) || nowMember.size() == kPartySize) continue;
    drawMember(no).at(slotX(nowMember.size()), kSlotY);
    nowMember.push_back(no);
  }
  drawPower();
  // Comes after nowMember is filled, since the cells read it for their check marks.
  drawList();
}

std::vector<int> PartyBoard::rangeSort(std::vector<int> members) const {
  // Longest range first; equal ranges keep their order. Ranges 100, 300, 100 put the second hero
  // in front and leave the other two as they were.
  std::ranges::stable_sort(members, std::greater{}, [this](int no) {
    const PartyCandidate* hero = candidate(no);
    return hero ? hero->range : 0;
  });
  return members;
}

std::optional<Point> PartyBoard::cellPlace(int no) const {
  const auto found = cells_.find(no);
  if (found == cells_.end()) return {};
  // Takes off the scroll position, which gives the place where the cell is seen and not its place
  // in the content. Empty when the filter hides the hero.
  return Point{found->second.group->x, found->second.group->y - grid_->getYpos()};
}

void PartyBoard::drawList() {
  std::vector<int> viewList;
  for (const PartyCandidate& hero : heroTable) {
    if (sort_type == "all" || sort_type == hero.line) viewList.push_back(hero.no);
  }
  const bool extra = sort_type == kExtraFilter;
  const size_t count = extra ? options_.extra->count() : viewList.size();
  const double pitch = extra ? options_.extra->rowPitch : kCellPitch;
  // Rounds up: 9 heroes in 4 columns make (9 + 3) / 4 = 3 rows, and 8 heroes make 2.
  const size_t rows = (count + kColumns - 1) / kColumns;

  gridGroup_->clear();
  // The old cells go with the old grid, so their entries must not stay behind for cellPlace or the
  // marks.
  cells_.clear();
  grid_ = gridGroup_->add<ScrollView>(ScrollOptions{.control = Box::around({122.5, 137.5}, {227.5, 185}),
                                                    .height = rows * pitch - options_.rowsInView});
  for (size_t i = 0; i < count; ++i) {
    const auto cell = addCell(i, pitch);
    // Cells of the extra tab are not entered in cells_, so a member who leaves while it shows
    // flies to the fallback place.
    extra ? options_.extra->draw(cell, i) : drawHeroCell(cell, viewList[i]);
  }
  if (options_.onGridDrawn) options_.onGridDrawn();
}

Ref<Group> PartyBoard::addCell(size_t index, double rowPitch) {
  const size_t row = index / kColumns, column = index % kColumns;
  return grid_->content->addGroup().at(40 + column * kCellPitch, 75 + row * rowPitch);
}

void PartyBoard::drawHeroCell(Parent cell, int no) {
  const auto thumbnail = makeHeroThum(cell, app_, no);
  const std::string refusal = options_.dressCell ? options_.dressCell(cell, *thumbnail, no) : "";
  // Added after dressCell has run, so the mark lies on top of whatever that puts in the cell.
  const auto mark = addMemberMark(cell);
  mark->isVisible = setPartyCheck(no) != 0;
  cells_[no] = {cell, mark};
  // The refusal is fixed when the cell is drawn; a change of its reason needs a new drawList.
  thumbnail->onTap([this, no, refusal] {
    if (options_.onCellTap) options_.onCellTap();
    partyOrder(no, refusal);
  });
}

void PartyBoard::partyOrder(int no, const std::string& refusal) {
  // tapOK is true while taps are locked out. Unless alwaysClicks is set, the click sounds just for
  // a tap that is neither locked out nor refused.
  if (options_.alwaysClicks || (!tapOK && refusal.empty())) app_.sound.click();
  if (tapOK) return;
  if (!refusal.empty()) return makeNoticeWindow(app_.ui, refusal, options_.refusalSize);
  const bool isMember = setPartyCheck(no) != 0;
  // A full party takes nobody in, but a member can still leave it.
  if (!isMember && nowMember.size() >= kPartySize) return drawPower();

  isMember ? leave(no) : join(no);
  // isMember holds the state before the change, so the mark shows its opposite. The hero has no
  // cell if the filter hides him.
  if (cells_.contains(no)) cells_.at(no).mark->isVisible = !isMember;
  nowMember = rangeSort(nowMember);
  // Also moves and fades in the newcomer, whom join has placed over his cell with alpha 0. Those
  // who stay close the gaps.
  for (size_t slot = 0; const int member : nowMember) {
    slotThumbnails_.at(member)->to({.time = kMoveMs, .x = slotX(slot++), .y = kSlotY, .alpha = 1, .ease = kMoveEase});
  }
  tapOK = true;
  after(kLockMs, [this] { tapOK = false; });
  drawPower();
}

void PartyBoard::join(int no) {
  // If the hero has no cell in the present grid, the thumbnail starts from the middle of the
  // screen.
  drawMember(no).at(cellPlace(no).value_or(kScreenCenter)).withAlpha(0);
  nowMember.push_back(no);
  const chara::VoiceLists& voices = app_.state<chara::Library>().voices(candidate(no)->voice);
  // try_emplace keeps one speaker for each hero, so one who leaves and joins again uses the first.
  voiceList.try_emplace(no, voices, app_.sound, app_.platform.random).first->second.say(chara::Voice::Decide);
}

void PartyBoard::leave(int no) {
  const Point home = cellPlace(no).value_or(Point{122.5, 130 - grid_->getYpos()});
  // The thumbnail flies off on its own; the entry is then erased so that partyOrder does not pull
  // it back to a slot, and a new join can draw another.
  tweenAway(slotThumbnails_.at(no), {.time = kMoveMs, .x = home.x, .y = home.y, .alpha = 0, .ease = kMoveEase});
  slotThumbnails_.erase(no);
  std::erase(nowMember, no);
}

Ref<Group> PartyBoard::drawMember(int no) {
  auto member = slotThumbnails_[no] = memberGroup_->addGroup();
  makeHeroThum(member, app_, no).scaled(kMemberScale)->onTap([this, no] { partyOrder(no); });
  if (options_.dressMember) options_.dressMember(member, no);
  return member;
}

void PartyBoard::drawPower() {
  int64_t power = 0;
  // Needs a candidate for each member, which showParty checks and the taps on cells ensure.
  for (const int no : nowMember) power += candidate(no)->power;
  power_->setText(fmt::format("パワー：{}", power));
}

// Gives the place in the party counted from 1, and 0 for a hero outside it: in a party of 7 and
// 12, hero 12 gives 2.
size_t PartyBoard::setPartyCheck(int no) const {
  const auto found = std::ranges::find(nowMember, no);
  return found == nowMember.end() ? 0 : static_cast<size_t>(found - nowMember.begin()) + 1;
}

double PartyBoard::slotX(size_t slot) const { return options_.firstSlotX + slot * kSlotPitch; }

// Null for an unknown number. The pointer goes into heroTable and lasts as long as that is not
// changed.
const PartyCandidate* PartyBoard::candidate(int no) const {
  const auto found = std::ranges::find(heroTable, no, &PartyCandidate::no);
  return found == heroTable.end() ? nullptr : &*found;
}

}  // namespace tulvex::formation
