/*
 * Loads the stages of one map point from the server and shows them as a scrolling popup of rows. A
 * tap on a row passes through the story check and the team level check, and leads to a notice, to
 * battle preparation or, for a stage that its story clears, to a server call that reloads the map.
 * The loading overlay is switched on before each request and off first thing in its answer, so
 * every outcome lifts it. Answers can arrive after the popup or its layer has gone, so they check
 * for that before touching it.
 */
#include "scenes/mode_map/stage_list.h"

#include "app/posts/prepare_post.h"
#include "menus/popups.h"
#include "menus/screen_parts.h"
#include "menus/stories.h"
#include "menus/thumbnails.h"
#include "scenes/mode_map/strip.h"

namespace tulvex::campaign {
namespace {

constexpr double kRowPitch = 65;

class StageListPopup : public Group {
 public:
  StageListPopup(Group& layer, App& app, int point, const api::StageList& stages, int targetStage)
      : Group(layer), app_(app), point_(point) {
    makeContentShade(this);
    makeGeneralWindow(this, 160, 230, 300, 350);
    // The scroll distance past the visible area: 7 stages give (7 - 4) * 65 - 50 = 145, while 4
    // give -50. std::ssize is signed, so fewer than 4 stages give a negative value instead of
    // wrapping round.
    const double overflow = (std::ssize(stages.list) - 4) * kRowPitch - 50;
    const auto rows =
        add<ScrollView>(ScrollOptions{.control = Box::around({160, 237.5}, {300, 320}), .height = overflow})->content;
    std::optional<double> fingerY;
    // `std::exchange` places the row at the old y and then advances it, so `fingerY` has to be
    // taken before that call to match the row's own position.
    for (double y = 115; const api::StageEntry& stage : stages.list) {
      if (stage.no == targetStage) fingerY = y;
      drawRow(rows->addGroup().at(0, std::exchange(y, y + kRowPitch)), stage);
    }
    // Drawn after all rows so that it lies over them, and left out when no stage has the target
    // number.
    if (fingerY) drawFinger(rows, {230, *fingerY + 15});
    makeTitleWindow(this, 160, 55, 230, {.fill = kBlack});
    drawText(this, stages.name, {.size = 13}).at(160, 55);
    makeCloseButton(app, this, 300, 55, [this] { remove(); });
  }

 private:
  static Ref<Image> art(Parent row, std::string_view name, double x, double y) {
    return setImage(row, fmt::format("image/ui/map/{}.png", name), x, y);
  }

  void drawRow(Parent row, const api::StageEntry& stage) {
    // Hard takes precedence over wanted for the bar, though a stage that is both still gets the
    // wanted badge below. The tap keeps its own copy of the stage, because the list is merely
    // borrowed from the constructor's caller.
    onClick(app_.ui,
            art(row,
                stage.isHard()     ? "hardbar"
                : stage.isWanted() ? "wantedbar"
                                   : "bar",
                160, 0),
            [this, stage] { choose(stage); });
    for (int place = 1; place <= 3; ++place) {
      const bool earned = place <= stage.star;
      const auto star = setImage(row, earned ? "image/ui/result/star.png" : "image/ui/result/star_b.png");
      // The three places stand at y -17, 0 and 17. Earned stars start to flash one after another,
      // with delays of 200, 400 and 600.
      star.at(44, 17.0 * (place - 2)).stretched(20, 16);
      if (earned) star->after(200.0 * place, [star] { flashing(star); });
    }
    art(row, "namebar", 150, -13);
    flexibleLengthText(row, stage.name, {.size = 15}, 32).leftAt(66, -13);
    art(row, stage.isHard() ? "frame_hard" : "frame_normal", 90, 14);
    drawText(row, stage.isHard() ? "ハード" : "ノーマル", {.size = 11}).at(90, 14);

    const TextStyle value{.size = 13, .color = stage.isHard() ? kWhite : Color{128, 0, 0}, .outline = Outline::None};
    art(row, "diff", 136, 14);
    drawText(row, stage.diffLv, value).leftAt(148, 14);
    setImage(row, "image/ui/general/icon_stamina.png", 188, 14, 0.4);
    drawText(row, std::to_string(stage.stamina), value).leftAt(200, 14);
    for (const int hero : stage.hero) makeItemThum(row, app_, infoItemOf(hero)).at(265, 0).scaled(0.8);
    if (stage.isWanted()) art(row, "wanted", 255, 7).stretched(60, 32);
  }

  // The order of the checks matters. A stage that its story clears is settled first and does not
  // reach the level check. That check applies when no story is found: a level 30 stage then gives
  // a team of level 25 the notice. Otherwise any story runs first and battle preparation follows,
  // if the popup is still there.
  void choose(const api::StageEntry& stage) {
    const auto story = checkExistADV(app_, stage.no, "campSelect");
    const auto trigger = app_.masters.storyTrigger(stage.no, "campSelect");
    // The stars tell a story-only stage whose story was read but whose clearing never reached the server.
    if (trigger && trigger->clearsStage && (story || stage.star == 0)) {
      return readCheckADV(app_, story, ifLive([this, trigger] { clearByStory(*trigger); }));
    }
    if (!story && stage.level > app_.player.LEVEL) {
      return makeNoticeWindow(app_.ui, fmt::format("このステージはチームレベル{}で\n開放されます", stage.level),
                              {280, 40});
    }
    readCheckADV(app_, story, ifLive([this, no = stage.no] {
                   app_.gm.setView("mode_battle_prepare", PreparePost{.stage = no, .mapstageno = point_},
                                   Transition::Up);
                 }));
  }

  // The answer holds a Ref to the popup and takes the app separately, so a failure is still
  // reported after the popup has closed, while the map reloads just for a popup that is still
  // open.
  void clearByStory(const StoryTrigger& trigger) {
    app_.gm.loading.playFunc();
    api::clearStoryStage(app_.server, trigger.campno, trigger.id,
                         [&app = app_, self = Ref(this)](const Answer<Accepted>& cleared) {
                           app.gm.loading.stopFunc();
                           if (!cleared) return showRequestFailed(app);
                           if (self) app.gm.setView("mode_map");
                         });
  }

  App& app_;
  int point_;
};

}  // namespace

void viewPopup(App& app, Parent layer, int point, int targetStage) {
  app.gm.loading.playFunc();
  api::stageList(app.server, point, [=, &app](const Answer<api::StageList>& stages) {
    app.gm.loading.stopFunc();
    if (!layer) return;
    if (stages.failed() || stages.is("error")) return showRequestFailed(app);
    if (!stages || stages->list.empty()) return makeNoticeWindow(app.ui, "遊べるステージがありません");
    // Cleared this late so that a failed or empty answer leaves the layer's present contents
    // alone.
    layer->clear();
    layer->add<StageListPopup>(app, point, *stages, targetStage);
  });
}

}  // namespace tulvex::campaign
