/*
 * Builds the home screen in two steps: init lays out the empty layers and the menu, then
 * loadStatus obtains the status and hands it to build, which fills those layers. The status comes
 * from the cache kept in HomeState while it is fresh, otherwise from the server. With a fresh
 * cache build runs inside init, so the town and the groups must exist before loadStatus is called.
 */
#include "scenes/mode_home/home_scene.h"

#include "app/app.h"
#include "menus/home_state.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "scenes/mode_home/ambience.h"
#include "scenes/mode_home/facilities.h"
#include "scenes/mode_home/notices.h"
#include "scenes/mode_home/pointers.h"
#include "scenes/mode_home/windows.h"
#include "ui/toolkit.h"

namespace tulvex::home {
namespace {

constexpr int kStatusLifeSeconds = 60;

Ref<Image> drawSideButton(Parent layer, const char* picture, const char* decoration, double y) {
  auto button = setImage(layer, fmt::format("image/ui/home/{}.png", picture), 276, y);
  setImage(layer, fmt::format("image/ui/home/{}.png", decoration), 304, y, 0.22);
  return button;
}

}  // namespace

void HomeScene::init(const Post&) {
  app.gm.front_ui->alpha = 1;
  app.platform.idleTimer = false;
  app.gm.BACKKEYFLAG = true;
  app.gm.BACKMODEDATA.reset();
  app.gm.BUTTONCASE = "home";
  app.bgm.loadPlay("bgm/M1.wav", 300);

  town = add<Town>(app.state<HomeState>().HOMESCROLL);
  buttonGroup = addGroup();
  tipsGroup = addGroup();
  popupGroup = addGroup();
  windowGroup = addGroup();
  makeMenu(app, MenuCase::Set);
  setupBackKeyToTitle(app);
  drawPlayerBadge(*this);
  loadStatus();
}

void HomeScene::final() {
  app.gm.BUTTONCASE = "";
  app.platform.idleTimer = true;
}

void HomeScene::loadStatus() {
  HomeCache& cache = app.state<HomeState>().HOMERELOAD;
  app.gm.loading.playFunc();
  // The cached time is the moment of expiry: a status read at 1000 serves until 1059, and at 1060
  // the server is asked again.
  if (app.clock.TimeMaster < cache.time) return build(cache.data);
  api::homeStatus(app.server, [this, &cache, visit = visit()](const Answer<api::HomeStatus>& status) {
    app.gm.loading.stopFunc();
    if (!status) return showRequestFailed(app);
    cache = {.time = app.clock.TimeMaster + kStatusLifeSeconds, .data = *status};
    // A reply that comes after the player has left still fills the cache, but draws nothing.
    if (visit) build(*status);
  });
}

void HomeScene::build(const api::HomeStatus& status) {
  app.gm.loading.stopFunc();
  // Claiming marks the news as opened, so it must run once per build; without news in the status
  // it is not called.
  const bool newsOpens = status.news && claimDailyNews(app, *status.news);
  if (newsOpens) openNews(*this);
  drawFacilities(app, town->iconGroup, status, [this] { facilityTapped(); });
  drawButtons(status);
  drawBanners(app, buttonGroup, status);
  bringToLife(*town, app.platform.random);
  runTips(tipsGroup, status.tips, app.platform.random);
  pointing_ = !newsOpens && pointAtFacility(app, town, status);
}

void HomeScene::drawButtons(const api::HomeStatus& status) {
  onClick(app.ui, drawSideButton(buttonGroup, "events", "icon_signin", 125), [this] { openNews(*this); });
  onClick(app.ui, drawSideButton(buttonGroup, "signin", "icon_daily", 152.5), [this] { openLoginBonus(*this); });
  if (status.login) loginmark = setImage(buttonGroup, "image/ui/general/notice.png", 231, 152.5);
}

void HomeScene::facilityTapped() {
  // Kept for the next init, which opens the town at this scroll position.
  app.state<HomeState>().HOMESCROLL = town->bgGroup->x;
  if (pointing_) menuSpotlight(app)->dismiss();
}

}  // namespace tulvex::home

namespace tulvex::scenes {

Ref<Scene> mode_home(Group& camera, App& app) { return camera.add<home::HomeScene>(app); }

}  // namespace tulvex::scenes
