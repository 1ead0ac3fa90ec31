/*
 * Runs the map of one chapter: it loads the map, draws its strip of points and leads from a tapped
 * point to a stage list or to battle preparation. The chapter comes from the post or, failing
 * that, from the file that remembers the last one drawn. A title card may come before the load or
 * after it, and productions play on top of the drawn map. Server answers are dropped once the
 * visit is over.
 */
#include <algorithm>

#include "app/posts/map_post.h"
#include "app/posts/prepare_post.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "menus/screen_parts.h"
#include "scenes/mode_map/chapters.h"
#include "scenes/mode_map/production.h"
#include "scenes/mode_map/stage_list.h"

namespace tulvex::campaign {
namespace {

constexpr auto kLastChapterFile = "lastChap";
constexpr int kHardModeStep = 101;

/// One chapter of the campaign, as a map.
class MapScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override {
    post_ = post.get<MapPost>();
    // All four exist before anything else runs, since the popup, the card and the spotlight are
    // each given one of them.
    for (Ref<Group>* layer : {&mapLayer_, &popupLayer_, &tutoLayer_, &coverLayer_}) *layer = addGroup();
    tuto = tutoInit(tutoLayer_);
    setupBackKey(app, "mode_home");
    if (post_.viewStage) {
      viewPopup(app, popupLayer_, *post_.viewStage, post_.targetStage);
      // The return button leads from the stage list to the plain map.
      app.gm.BACKMODEDATA->front().post = {};
      setupBackKey(app, "mode_map");
    }
    app.gm.loading.playFunc();
    // A chapter named in the post gets its card before the map is loaded, so load is told not to
    // show it again.
    if (post_.chapter)
      return chapterTitleView(app, coverLayer_, *post_.chapter, [this] { load(post_.chapter, false); });
    // A missing or empty file leaves no number, and load then asks for a map without naming a
    // chapter.
    const auto last = splitNumbers(app.files.dataLoadSys(kLastChapterFile).value_or(""));
    load(last.empty() ? std::nullopt : std::optional(last.front()), true);
  }

  // Title cards and productions hide the front UI. Leaving in the middle of one would otherwise
  // keep it hidden in the next scene.
  void final() override { app.gm.front_ui->alpha = 1; }

 private:
  void load(std::optional<int> chapter, bool withCard) {
    app.gm.loading.playFunc();
    api::chapterMap(app.server, chapter, [this, withCard, visit = visit()](const Answer<api::ChapterMap>& map) {
      app.gm.loading.stopFunc();
      if (!visit) return;
      if (!map) return showRequestFailed(app);
      map_ = *map;
      // Here the chapter may be known only from the answer, so the card has to wait for it.
      withCard ? chapterTitleView(app, coverLayer_, map_.chapter, [this] { draw(); }) : draw();
    });
  }

  void draw() {
    // Written only after a map has arrived, so a chapter that failed to load is not remembered.
    app.files.dataSaveSys(kLastChapterFile, std::to_string(map_.chapter));
    // Has to exist before the productions and the hint below, which both work on strip_.
    strip_ =
        mapLayer_->add<Strip>(app, map_, post_.targetPos, [this](const api::MapPoint& point) { pointTapped(point); });
    makeTitleWindow(mapLayer_, 160, 57.5, 250);
    drawText(mapLayer_, map_.name, {.size = 13}).at(160, 57.5);
    if (map_.newChapNo > 1) {
      makeButton(app, mapLayer_, "120x40", {280, 95}, "章選択", {.xScale = 0.5, .yScale = 0.6},
                 [this] { listChapters(); });
    }
    // The drawing goes on while the opening production plays.
    if (map_.mapInit) playProduction(app, coverLayer_, strip_, *map_.mapInit, {});
    hintAtHardMode();
  }

  void pointTapped(const api::MapPoint& point) {
    // The point is copied, because enter may run only after a production has played to its end.
    const auto enter = [this, point] {
      tuto->dismiss();
      if (point.hasList) return viewPopup(app, popupLayer_, point.no, post_.targetStage);
      app.gm.setView("mode_battle_prepare", PreparePost{.stage = point.no, .mini = true}, Transition::Up);
    };
    // Taking the production out of the map means a second tap on the same point enters directly,
    // until the map is loaded again.
    const auto production = map_.mapSelect.extract(point.no);
    production ? playProduction(app, coverLayer_, strip_, production.mapped(), enter) : enter();
  }

  void listChapters() {
    app.gm.loading.playFunc();
    api::allChapters(app.server, [this, visit = visit()](const Answer<std::vector<api::ChapterEntry>>& chapters) {
      app.gm.loading.stopFunc();
      if (visit) chapters ? chapterSelectView(app, popupLayer_, *chapters) : showRequestFailed(app);
    });
  }

  // Shown only while the step is armed, no stage list was opened by the post, and an open point
  // lies where the spotlight's hole will be.
  void hintAtHardMode() {
    constexpr Point kHole{57, 140};
    const auto underHole = [&](const api::MapPoint& point) {
      // The box covers x 27 to 87 and y 110 to 170. With the shift of 15, a point at y 95 to 155
      // falls inside.
      return point.open && Box::around(kHole, {60, 60}).contains({point.position.x, point.position.y + 15});
    };
    if (!app.local.isTutorialArmed(kHardModeStep) || post_.viewStage || std::ranges::none_of(map_.points, underHole))
      return;
    strip_->tutoSclFlag = true;
    // The hole has a fixed place on the screen, so the strip must be back at its start for the
    // point to lie under it.
    strip_->slideToStart();
    const auto blocker = makeShade(tutoLayer_, kInvisible);
    // Waits a second behind the blocker before the hint appears.
    after(1000, [this, blocker, kHole] {
      blocker->remove();
      tuto->set({.text =
                     "ハードモードが開放されました。\n仲間の獲得や進化に必要な\n情報がドロップすることがあります。\n"
                     "通常のステージより強い敵が出現します。",
                 .hole = kHole,
                 .holeScale = {2, 2},
                 .message = {160, 300},
                 .textSize = 14,
                 .onEnd = [this] {
                   strip_->tutoSclFlag = false;
                   // The step is finished when the hint ends, not when it appears, so leaving
                   // before then does not use it up.
                   app.local.finishTutorial(kHardModeStep);
                 }});
    });
  }

  MapPost post_;
  api::ChapterMap map_;
  Ref<Group> mapLayer_, popupLayer_, tutoLayer_, coverLayer_;
  Ref<Strip> strip_;
  Ref<Spotlight> tuto;
};

}  // namespace
}  // namespace tulvex::campaign

namespace tulvex::scenes {

Ref<Scene> mode_map(Group& camera, App& app) { return camera.add<campaign::MapScene>(app); }

}  // namespace tulvex::scenes
