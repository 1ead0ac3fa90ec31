/*
 * Leads from an item or a hero to the stages that yield something for it. The item's stages come
 * from the masters and are drawn at once, while the hero's information sources and evolution stage
 * are asked from the server under the loading display. Both lists share drawPlate(), whose tap
 * goes to the stage, and both leave out a stage that has no point on the map. A reply that comes
 * after the scene's visit has ended opens nothing.
 */
#include "scenes/mode_hero/sources.h"

#include "app/posts/prepare_post.h"
#include "menus/stage_shortcut.h"

namespace tulvex::heroes {
namespace {

constexpr double kPlatePitch = 45;
constexpr const char* kWell = "image/ui/hero/recipe/window3.png";

/// A stage with its place on the map.
struct Source {
  StageMaster stage;
  MapMaster point;
};

// Empty when the masters know no map point for the stage, since the plate takes its picture from
// that point.
std::optional<Source> sourceOf(const Masters& masters, const StageMaster& stage) {
  const std::optional<MapMaster> point = masters.mapPoint(stage.mapno);
  return point ? std::optional(Source{stage, *point}) : std::nullopt;
}

void drawPlate(Parent parent, App& app, const Source& source, Point center, const std::string& caption,
               double captionSize) {
  const auto plate = parent->addGroup().at(center);
  setImage(plate, "image/ui/hero/recipe/window2.png", 0, 0);
  setImage(plate, source.point.picture()).at(-60, 0).stretched(30, 30);
  drawText(plate, caption, {.size = captionSize, .color = {50, 50, 50}, .outline = Outline::None}).leftAt(-35, -8);
  fitWidth(flexibleLengthText(plate, source.stage.name, {.outline = Outline::Full}, 27).leftAt(-35, 8), 112);
  // The tap keeps the stage number by value because the source belongs to the caller's list, which
  // is gone by then.
  onClick(app.ui, plate, [&app, no = source.stage.no] { goToStage(app, no); });
}

/// An empty row stands for a source that is no stage.
std::vector<std::optional<Source>> rowsOf(const Masters& masters, const api::InfoSources& places) {
  // A place without a stage keeps an empty row, but a stage that is unknown, lies in another
  // chapter or has no map point gets no row. An empty place, a stage of the wrong chapter and a
  // valid stage thus give two rows, the first of them empty.
  std::vector<std::optional<Source>> rows;
  for (const std::optional<StagePlace>& place : places) {
    if (!place) {
      rows.emplace_back();
    } else if (const auto stage = masters.stage(place->stage); stage && stage->chapter == place->chapter) {
      if (const auto source = sourceOf(masters, *stage)) rows.push_back(source);
    }
  }
  return rows;
}

void drawInfoRows(Parent popup, App& app, const std::vector<std::optional<Source>>& rows) {
  const Box area = setImage(popup, kWell).at(160, 275).scaled(0.5, 0.75)->bounds();
  // The size is made a double before 3 is taken off, as an unsigned size would wrap around for a
  // short list. Five rows give 2 * 45 - 15 = 75, and two give -60.
  const auto list = popup->add<ScrollView>(
      ScrollOptions{.control = area, .height = (static_cast<double>(rows.size()) - 3) * kPlatePitch - 15});
  for (size_t k = 0; k < rows.size(); ++k) {
    // The index still counts, so the place stays blank: if row 1 is empty, row 0 lies at 217.5 and
    // row 2 at 307.5.
    if (!rows[k]) continue;
    const StageMaster& stage = rows[k]->stage;
    const std::string caption = fmt::format("第{}章{}", stage.chapter, stage.isHard() ? " ハード" : "");
    drawPlate(list->content, app, *rows[k], {160, 217.5 + kPlatePitch * k}, caption, 9);
  }
}

void drawInfoPopup(HeroScene& scene, int heroNo, const api::InfoSources& places) {
  App& app = scene.app;
  const auto infoget = scene.topMenuGroup->addGroup();
  const auto close = [&popup = *infoget] { popup.remove(); };
  makeContentShade(infoget)->onTap(close);
  // The window takes the input on itself, so that a tap inside it does not reach the shade, which
  // closes the popup.
  makeGeneralWindow(infoget, 160, 230, 240, 300, {kBlack, "2", "image/ui/general/base_4.png"})->blockInput();
  makeItemThum(infoget, app, infoItemOf(heroNo)).at(160, 130).scaled(1.2);
  drawText(infoget, "情報獲得方法", {.size = 14, .color = kBlack, .outline = Outline::None}).at(160, 175);
  if (const auto rows = rowsOf(app.masters, places); !rows.empty()) {
    drawInfoRows(infoget, app, rows);
  } else {
    const TextStyle style{
        .size = 12.5, .color = {255, 51, 51}, .outline = Outline::None, .boxWidth = 200, .align = Align::Center};
    drawText(infoget, "現在獲得可能な情報がありません", style).at(160, 205);
  }
  Push(app.ui, setImage(infoget, "image/ui/general/close_button.png", 280, 80), close);
}

}  // namespace

void drawDropStages(Parent panel, App& app, const ItemMaster& item) {
  constexpr Box kArea = Box::around({108, 358}, {170, 108});
  setImage(panel, kWell).at(kArea.center()).stretched(kArea.width + 6, kArea.height + 4);
  std::vector<Source> sources;
  for (const StagePlace& place : item.drop) {
    const std::vector<StageMaster> stages = app.masters.stagesAt(place);
    // A place may hold several stages, of which the first stands for it. Places without stages or
    // without a map point are skipped before the height is worked out, so they leave no gap.
    if (const auto source = stages.empty() ? std::nullopt : sourceOf(app.masters, stages.front()))
      sources.push_back(*source);
  }
  // Here two plates are taken off instead of three: five sources give 3 * 45 - 15 = 120.
  const auto list = panel->add<ScrollView>(
      ScrollOptions{.control = kArea, .height = (static_cast<double>(sources.size()) - 2) * kPlatePitch - 15});
  for (double y = kArea.y + 24; const Source& source : sources) {
    drawPlate(list->content, app, source, {kArea.center().x, y}, fmt::format("第{}章", source.stage.chapter), 11);
    y += kPlatePitch;
  }
}

void showInfoSources(HeroScene& scene, int heroNo) {
  scene.app.gm.loading.playFunc();
  api::infoSources(scene.app.server, heroNo,
                   [&scene, visit = scene.visit(), heroNo](const Answer<api::InfoSources>& places) {
                     // The loading display is stopped before the visit is tested, so it also ends
                     // when the player has left the scene.
                     scene.app.gm.loading.stopFunc();
                     if (visit && places) drawInfoPopup(scene, heroNo, *places);
                   });
}

void startEvolutionQuest(HeroScene& scene, int heroNo) {
  App& app = scene.app;
  app.gm.loading.playFunc();
  api::evolutionCheck(app.server, heroNo, [&app, visit = scene.visit()](const Answer<api::EvolutionQuest>& quest) {
    app.gm.loading.stopFunc();
    if (!visit || !quest) return;
    // A text in the reply is the reason why the stage cannot be tried, and it takes the place of
    // the move to the battle preparation.
    if (quest->txt) return makeNoticeWindow(app.ui, *quest->txt, {280, 40});
    app.gm.setView("mode_battle_prepare", PreparePost{.stage = quest->no}, Transition::Up);
  });
}

}  // namespace tulvex::heroes
