/*
 * Lists the player's dragon souls with a column of attribute filters beside them, and opens the
 * details of a tapped one. Choosing a filter goes through `showFiltered`, which stores the choice
 * and then redraws both the buttons and the list from it. The rows are read from local data at
 * each redraw, so nothing is cached between filters. A short tutorial points at the first row
 * until it has been finished once.
 */
#include <algorithm>

#include "app/app.h"
#include "app/game_rules.h"
#include "menus/menu.h"
#include "menus/soul_detail.h"
#include "ui/toolkit.h"

namespace tulvex::scenes {
namespace {

constexpr int kAttributes = 6;
// The tutorial flag that is tested on opening and set when the spotlight ends.
constexpr int kListStep = 1202;
constexpr double kRowPitch = 62;

/// Not the thumbnails' grading: here the last picture is kept for the top level.
int pictureVariant(int level) { return level >= 5 ? 3 : level >= 2 ? 2 : 1; }

/// The player's dragon souls, to be looked at.
class SoulListScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    app.gm.BUTTONCASE = "dragonsoul";
    setupBackKey(app, "mode_home");
    app.gm.loading.stopFunc();
    setImage(this, "image/ui/general/base.png", 160, 230);
    // The detail layer is added last of the three, so that it lies above the list and the filters.
    for (Ref<Group>* layer : {&filterGroup, &listGroup, &dsDetailGroup}) *layer = addGroup();
    tuto = tutoInit(this);
    showFiltered(0);
    if (dragonSoulNum(app) >= 1 && !app.local.tutorialFlag(kListStep)) after(100, [this] { showTutorial(); });
  }

  void final() override { app.gm.BUTTONCASE = ""; }

 private:
  // The attribute is taken by value because the redraw removes the button whose handler supplied
  // it.
  void showFiltered(int attribute) {
    dsAttributeFilter = attribute;
    makeSoulListFilter();
    drawSoulList();
  }

  void makeSoulListFilter() {
    filterGroup->clear();
    // Filter 0 stands for all souls, so the loop runs to 6 inclusive and makes seven buttons.
    for (int filter = 0; filter <= kAttributes; ++filter) {
      const std::string label = filter == 0 ? "全部" : fmt::format("{}属性", attributeName(filter));
      const auto button = makeGeneralButton(filterGroup, "image/ui/hero/list/button_sort.png", 286, 60.75 + 40 * filter,
                                            label, {.fontSize = 11, .xScale = 0.42, .yScale = 0.55})
                              .scaled(1.1);
      // The chosen filter gets the changed look and no handler, so tapping it again does not
      // redraw the list.
      filter == dsAttributeFilter ? button->changeEffect()
                                  : onClick(app.ui, button, [this, filter] { showFiltered(filter); });
    }
    onClick(app.ui, setImage(filterGroup, "image/ui/dragonsoul/fellowbutton.png", 286, 390, 0.535),
            [this] { app.gm.setView("mode_hero"); });
  }

  std::vector<DragonSoulEntry> loadSoulList() const {
    std::vector<DragonSoulEntry> entries;
    for (const SoulRow& soul : app.local.souls()) {
      const std::optional<SoulMaster> master = app.masters.soul(soul.no, soul.lv);
      // Souls without master data for their number and level are left out, as a row needs the name
      // from there.
      if (master && (dsAttributeFilter == 0 || master->usetype == dsAttributeFilter))
        entries.push_back({soul, *master});
    }
    // Highest level first. The stable sort keeps souls of equal level in the order of the local
    // data.
    std::ranges::stable_sort(entries, std::greater{},
                             [](const DragonSoulEntry& entry) { return entry.dragonSouls.lv; });
    return entries;
  }

  void drawSoulList() {
    const std::vector<DragonSoulEntry> entries = loadSoulList();
    listGroup->clear();
    // Six rows are taken off, so ten souls give 4 * 62 - 10 = 238. The cast comes before the
    // subtraction because an unsigned count below six would wrap to a huge number instead of going
    // negative.
    const auto list =
        listGroup->add<ScrollView>(ScrollOptions{.control = Box::around({128, 230}, {260, 395}),
                                                 .height = (static_cast<double>(entries.size()) - 6) * kRowPitch - 10});
    for (size_t i = 0; i < entries.size(); ++i)
      drawRow(list->content->addGroup().at(0, 70 + kRowPitch * i), entries[i]);
  }

  void drawRow(Parent row, const DragonSoulEntry& entry) {
    const SoulRow& soul = entry.dragonSouls;
    // The entry is copied into the handler, since the vector it comes from ends with
    // `drawSoulList`.
    onClick(app.ui, setImage(row, "image/ui/dragonsoul/base.png", 125, 0), [this, entry] {
      tuto->dismiss();
      makeDragonSoulDetailView(dsDetailGroup, app, entry, true);
    });
    setImage(row, "image/ui/dragonsoul/dragonsoul_base.png", 37, 0);
    // A soul at level 4 uses picture 2, and from level 5 on picture 3.
    setImage(row, fmt::format("image/document/soul/{}_{}.png", soul.no, pictureVariant(soul.lv)), 37, 0);
    setImage(row, "image/ui/dragonsoul/name_bar.png", 155, -15);
    drawText(row, entry.dragonSoulMasters.name, {}).leftAt(80, -15);
    drawText(row, soul.lv > 0 ? fmt::format("Lv：{}", soul.lv) : "未獲得",
             {.color = {50, 50, 50}, .outline = Outline::None})
        .leftAt(71, 10);
    // The bar is capped but the text is not: with 14 held and 10 needed, the bar is full and the
    // text reads 14/10.
    const int need = dragonSoulLvUpNum(soul.lv);
    makeImgGauge(row, 110, 10).at(177, 10)->updateGauge(std::min(soul.qty, need), need);
    drawText(row, fmt::format("{}/{}", soul.qty, need), {.size = 10}).at(177, 10);
  }

  void showTutorial() {
    // Checked again after the delay, in which the player may have chosen an empty filter or opened
    // a soul. The hole lies over the first row, so there must be one.
    if (loadSoulList().empty() || !dsDetailGroup->empty()) return;
    tuto->set({.text = "ドラゴンソウルは\n10個集めるとLvが1になり\n戦闘で装備できるようになります。\nLvが上がると効果も"
                       "強力になります！",
               .hole = {125, 70},
               .holeScale = {5.2, 1.6},
               .message = {160, 250},
               .onEnd = [this] { app.local.finishTutorial(kListStep); }});
  }

  int dsAttributeFilter = 0;
  Ref<Group> filterGroup, listGroup, dsDetailGroup;
  Ref<Spotlight> tuto;
};

}  // namespace

Ref<Scene> mode_dragonsoul(Group& camera, App& app) { return camera.add<SoulListScene>(app); }

}  // namespace tulvex::scenes
