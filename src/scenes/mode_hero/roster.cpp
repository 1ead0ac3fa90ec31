/*
 * Lists the owned heroes and, below them, those not met yet, narrowed by a filter on their line.
 * `refresh` runs the whole path: `sortList` fills `listData` and `noHeroData` from the masters and
 * local tables, and `makeHeroList` draws the rows from them and ends with the tutorial hints.
 * `listData` also sets the order in which the detail window's arrows move from hero to hero. A tap
 * on an owned hero opens that window, while a tap on a complete unmet one recruits the hero, plays
 * the stories and loads the screen again.
 */
#include "scenes/mode_hero/roster.h"

#include <algorithm>

#include "app/game_rules.h"
#include "app/rewards.h"
#include "chara/staging.h"
#include "menus/hero_tab_badge.h"
#include "menus/soul_detail.h"
#include "menus/stories.h"
#include "scenes/mode_hero/equip_view.h"

namespace tulvex::heroes {
namespace {

constexpr Box kListArea = Box::around({129.25, 230}, {280, 390});
constexpr double kRowPitch = 64, kSectionGap = 71.5, kThumbnailX = -92.25;
constexpr int kRosterStep = 1, kSlotStep = 2, kHomeStep = 5, kSoulButtonStep = 1201;
constexpr std::array<std::pair<const char*, const char*>, 4> kFilters{
    {{"all", "全て"}, {"front", "前衛"}, {"middle", "中衛"}, {"back", "後衛"}}};

void drawNames(Parent row, const std::string& nickname, const std::string& name) {
  fitWidth(
      drawText(row, nickname, {.size = 10, .color = kBlack, .outline = Outline::None}).leftAt(kThumbnailX + 32, -20),
      175);
  fitWidth(drawText(row, name, {.size = 10, .color = kBlack, .outline = Outline::None}).leftAt(kThumbnailX + 32, -7),
           175);
}

void playStory(App& app, std::optional<int> story, const Action& onEnd) {
  readCheckADV(app, story ? checkExistADV(app, *story) : std::nullopt, onEnd);
}

// Plays the first story, the staging of the new heroes, the further story and then the reload of
// the screen. The steps are built from last to first, because each needs its successor as its end
// action.
void welcome(HeroScene& scene, const api::Encounter& encounter) {
  std::vector<chara::StagingEntry> entries;
  for (const HeroRow& hero : encounter.Hero) entries.push_back({.no = hero.no});
  App& app = scene.app;
  // `ifLive` ties each step to the scene, so the chain does not go on, or throw the player back to
  // this screen, after they have left it.
  const Action restart = scene.ifLive([&app] { app.gm.setView("mode_hero"); });
  const Action afterwards =
      scene.ifLive([&app, story = encounter.plusAdv, restart] { playStory(app, story, restart); });
  playStory(app, encounter.Adv,
            scene.ifLive([&app, entries, afterwards] { chara::stagingHeroes(app, entries, afterwards); }));
}

void recruit(HeroScene& scene, int heroNo) {
  App& app = scene.app;
  app.gm.loading.playFunc();
  api::getHero(app.server, heroNo,
               [&app, visit = Ref(&scene), before = app.local.itemCounts()](const Answer<api::Encounter>& encounter) {
                 app.gm.loading.stopFunc();
                 if (!encounter) {
                   // The hero may have joined all the same: the heroes and the items have been fetched again.
                   showRequestFailed(app);
                   if (visit) visit->roster->refresh();
                   return;
                 }
                 Reward reward{.joinedHeroes = encounter->Hero, .before = before};
                 // Each hero is paid for with its own info item: one that takes 30 enters the
                 // reward as -30.
                 for (const HeroRow& hero : encounter->Hero) {
                   if (const ItemMaster* info = app.masters.getITEMMASTER(infoItemOf(hero.no)))
                     reward.items.push_back({info->no, -info->soul});
                 }
                 storeReward(app, reward);
                 // The reward is stored even if the player has left; only the welcome needs the
                 // screen, and at least one hero to show.
                 if (visit && !encounter->Hero.empty()) welcome(*visit, *encounter);
               });
}

}  // namespace

Roster::Roster(Group& parent, HeroScene& scene) : Group(parent), scene_(scene), app_(scene.app) { drawButtons(); }

void Roster::drawButtons() {
  std::vector<Ref<GeneralButton>> buttons;
  for (const auto& [kind, label] : kFilters) {
    // The height is read from the vector before the new button joins it, which gives 60.75,
    // 103.25, 145.75 and 188.25.
    buttons.push_back(makeGeneralButton(this, "image/ui/hero/list/button_sort.png", 286, 60.75 + 42.5 * buttons.size(),
                                        label, {.fontSize = 15, .xScale = 0.45, .yScale = 0.65}));
  }
  makeTabRow(app_.ui, buttons, 0, [this](int index) {
    nowSortType = kFilters[index].first;
    sortList();
    // Another filter gives another list, so the old scroll position means nothing and the list
    // starts at the top.
    makeHeroList(0);
  });

  // Without souls `soulButton_` stays null, which `showTutorials` checks before it points at the
  // button.
  if (dragonSoulNum(app_) < 1 || app_.local.souls().empty()) return;
  soulButton_ = setImage(this, "image/ui/dragonsoul/dorasobutton.png", 286, 390, 0.535);
  onClick(app_.ui, soulButton_, [this] {
    scene_.tuto->dismiss(0);
    app_.gm.setView("mode_dragonsoul");
  });
}

void Roster::refresh() {
  equipCheckFunc(app_);
  sortList();
  // Keeps the player's scroll position across a redraw; on the first call there is no list yet, so
  // it starts at 0.
  makeHeroList(list_ ? list_->getYpos() : 0);
}

void Roster::sortList() {
  listData.clear();
  noHeroData.clear();
  for (const HeroMaster& master : app_.masters.playerHeroes()) {
    if (nowSortType != "all" && master.line != nowSortType) continue;
    if (const auto hero = app_.local.hero(master.no)) {
      listData.push_back(heroSheetOf(app_, *hero));
    } else {
      const ItemMaster* info = app_.masters.getITEMMASTER(infoItemOf(master.no));
      // A hero without an info item gets a need of 0, which `drawUnmet` treats as no progress at
      // all.
      noHeroData.push_back({master, app_.local.itemCount(infoItemOf(master.no)), info ? info->soul : 0});
    }
  }
  // Highest first by level, then grade, then rank: at level 30 a hero of grade 2 stands before one
  // of grade 1, whatever their ranks. Full ties keep the order of the masters, so rows do not jump
  // between redraws.
  std::ranges::stable_sort(listData, std::greater{}, [](const HeroSheet& sheet) {
    return std::tuple(sheet.hero.lv, sheet.hero.color, sheet.hero.rank);
  });
  std::ranges::stable_sort(noHeroData, std::greater{}, &Unmet::share);
}

int Roster::neighbour(int heroNo, int step) const {
  const auto found = std::ranges::find(listData, heroNo, [](const HeroSheet& sheet) { return sheet.hero.no; });
  // A hero that the present filter hides has no neighbours here, so the arrows stay on that hero.
  if (found == listData.end()) return heroNo;
  const auto count = std::ssize(listData);
  // Adding `count` keeps the index from going negative, so the ends wrap: with five heroes, step
  // -1 from index 0 gives 4, and step 1 from index 4 gives 0.
  return listData[(found - listData.begin() + step + count) % count].hero.no;
}

void Roster::makeHeroList(double scrollPosition) {
  const double x = kListArea.center().x;
  const auto rows = addGroup();
  double y = 0;
  for (size_t i = 0; i < listData.size(); ++i) {
    y += i == 0 ? kSectionGap : kRowPitch;
    drawOwned(rows->addGroup().at(x, y), listData[i]);
  }
  // The heading moves `y` on as it is placed. With two owned heroes at 71.5 and 135.5 it stands at
  // 207, the first unmet hero at 257 and the next at 321.
  if (!noHeroData.empty()) drawText(rows, "出会っていない仲間たち", {.size = 15}).at(x, y += kSectionGap);
  for (size_t i = 0; i < noHeroData.size(); ++i) {
    y += i == 0 ? 50 : kRowPitch;
    drawUnmet(rows->addGroup().at(x, y), noHeroData[i]);
  }

  // Only what exceeds the visible height can be scrolled: a last row at 710 leaves 320, and a
  // short list leaves 0.
  const double range = std::max(y - kListArea.height, 0.0);
  del(list_);
  list_ =
      add<ScrollView>(ScrollOptions{.control = kListArea, .height = range, .scroll = ScrollBar{.x = 13, .width = 3}});
  list_->content->insert(rows);
  // The list may be shorter than the one the position was read from, so it is clamped to the new
  // range.
  list_->setYpos(std::clamp(scrollPosition, 0.0, range), 0);
  showTutorials();
}

void Roster::drawOwned(Parent row, const HeroSheet& sheet) {
  const HeroRow& hero = sheet.hero;
  onClick(app_.ui, setImage(row, "image/ui/hero/list/chara_bar.png", 0, 0), [this, no = hero.no] {
    // The pending hint's timer hangs on this group, so deleting it keeps the light from coming on
    // over the detail window.
    del(hints_);
    scene_.tuto->dismiss();
    scene_.setTopView(HeroTab::Equip, no);
  });
  makeHeroThum(row, app_, hero.no, HeroBadge{hero.lv, hero.rank, hero.color, sheet.master.atb})
      .at(kThumbnailX, 0)
      .scaled(0.9);
  drawNames(row, sheet.master.nickname, sheet.master.name);
  for (size_t i = 0; i < kHeroSlots; ++i) {
    const Point center{kThumbnailX + 45 + 30 * i, 12.5};
    if (hero.slots[i].no != 0) {
      setImageOfWidth(row, fmt::format("image/document/item/{}.png", hero.slots[i].no), 25).at(center);
    } else {
      setImage(row, "image/ui/hero/equip_100.png", center.x, center.y, 0.25);
      // The plus mark depends on the item this slot takes, on what is owned and on the hero's
      // level.
      drawPlusMark(row, compositionCheck(app_.masters, app_.local, sheet.slotItems[i], hero.lv), center);
    }
  }
}

void Roster::drawUnmet(Parent row, const Unmet& hero) {
  // Widened before the multiplication so that it cannot overflow, and guarded against a need of 0.
  // The division rounds down: 39 of 40 gives 97, so 100 is reached only with the full number.
  const int64_t percent = hero.soul > 0 ? int64_t{hero.infoNum} * 100 / hero.soul : 0;
  const auto bar = setImage(row, "image/ui/hero/list/chara_bar_dark.png", 0, 0);
  const auto thumbnail = makeHeroThum(row, app_, hero.master.no, HeroBadge{}).at(kThumbnailX, 0).scaled(0.9);
  if (percent <= 0) thumbnail->changeEffect();
  // The name shows from 1 percent, the nickname from 50: with 15 of 40, which is 37, only the name
  // can be read.
  drawNames(row, percent >= 50 ? hero.master.nickname : "？？？", percent > 0 ? hero.master.name : "？？？");
  // Owning more than needed is held at a full gauge, while the text below still shows the true
  // count, such as 60/40.
  makeImgGauge(row, 150, 12.5).at(25, 12.5)->updateGauge(std::clamp<double>(percent, 0, 100), 100);
  drawText(row, fmt::format("{}/{}", hero.infoNum, hero.soul), {.size = 10}).at(25, 12.5);
  if (percent < 100) return;
  flashing(bar);
  onClick(app_.ui, bar, [this, no = hero.master.no] { recruit(scene_, no); });
}

void Roster::showTutorials() {
  // Drops a hint that is still waiting, so repeated calls do not light several. The new group
  // serves as the lifetime of the next one.
  del(hints_);
  if (scene_.windowIsOpen()) return;
  hints_ = addGroup();
  LocalTables& local = app_.local;
  // Needs at least one owned hero because the hint points into the rows. Only one hint is given
  // per call, and this one goes first.
  if (local.isTutorialArmed(kRosterStep) && !listData.empty()) {
    // The slot step is armed as soon as this hint is lit, the home step only once it has ended.
    scene_.pointAt(hints_,
                   {.text = "緑の＋マークがあれば装備が出来るよ！\nアイテムを装備して仲間を強くしよう！\n"
                            "詳細画面では仲間が装備するアイテムを\n確認することが出来るよ！",
                    .hole = {125, 106},
                    .holeScale = {5.4, 2.6},
                    .message = {160, 300},
                    .onEnd =
                        [&local] {
                          local.finishTutorial(kRosterStep);
                          local.armTutorial(kHomeStep);
                        }},
                   [&local] { local.armTutorial(kSlotStep); });
  } else if (soulButton_ && !local.tutorialFlag(kSoulButtonStep)) {
    scene_.pointAt(hints_, {.text = "所持しているドラゴンソウルは\nここから確認しよう！",
                            .hole = {286, 390},
                            .holeScale = {1.6, 1.6},
                            .message = {160, 250},
                            .onEnd = [&local] { local.finishTutorial(kSoulButtonStep); }});
  }
}

}  // namespace tulvex::heroes
