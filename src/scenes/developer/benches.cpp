// Scenes in which the developers try one thing at a time. None has a way back, and what they learn goes to the log.
#include <filesystem>

#include "api/account.h"
#include "app/app.h"
#include "app/download_ledger.h"
#include "app/posts/battle_post.h"
#include "ui/scroll_window.h"
#include "ui/toolkit.h"

namespace tulvex::scenes {
namespace {

constexpr auto kButton = "image/ui/general/button_120x40.png";

/// A scene that is nothing but what one function builds.
class Bench : public Scene {
 public:
  // The builder is a plain function pointer and carries no state: a bench reaches all it needs
  // through the scene it is given.
  Bench(Group& camera, App& owner, void (*build)(Scene&)) : Scene(camera, owner), build_(build) {}

  void init(const Post&) override { build_(*this); }
  // Runs for every bench alike, whichever function built it.
  void final() override { app.platform.idleTimer = true; }

 private:
  void (*build_)(Scene&);
};

void dragScroll(Scene& scene) {
  scene.app.gm.loading.playFunc();
  const auto content = scene.addGroup();
  setImage(content, "image/ui/general/bar_400x110.png", 160, 190);
  const auto area = newRect(&scene, 85, 0, 150, 400, {100, 0, 0, 100});
  // The content moves within 180 units, from 30 down to -150, and the changed parameter lies 150
  // beyond the lower end. A tick of 8.333 ms makes about 120 steps a second.
  makeScrollWindow(&scene, content, area, {.bounds = {.yTop = 30, .yDown = -150}, .tickMs = 8.333})
      ->changeParams({.disable_y_down = -300});
  scene.app.gm.loading.stopFunc();
}

// Asks for one listed file and saves it under the documents folder at the path it has in the list.
// A file that is not allowed is refused before any folder is made.
void fetchFile(App& app, const ListedFile& file) {
  if (!file.isAllowed()) return app.print("Refused " + file.path());
  const std::string target = app.files.documentPath(file.path());
  std::error_code ignored;  // The download then fails, and says so.
  // The listed path may have folders of its own, which have to exist before the reply can be saved
  // there.
  std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
  app.platform.http->send({.url = app.settings.url_test_files + file.path(), .saveTo = target},
                          [&app, name = file.path()](const HttpResponse& response) {
                            app.print(response.ok() ? "Downloaded " + name : "NETWORK ERROR: Download Failed.");
                          });
}

void download(Scene& scene) {
  constexpr auto kStampFile = "db_updateTime";
  App& app = scene.app;
  app.gm.loading.playFunc();
  // Without a stamp, or with one that is no number, this is 0, and the query then takes in the
  // flagged files with any modification time above zero.
  const int64_t since = toInteger(app.files.dataLoadSys(kStampFile).value_or("")).value_or(0);
  const auto read = [](const Json& rows) { return rows.container().list(readListedFile); };
  app.server.getDBsql(fmt::format("SELECT * FROM `loadfiles` WHERE flag=1 AND modified>{} LIMIT 0 , 9999;", since),
                      Server::answering<std::vector<ListedFile>>({}, read, [&app](const auto& files) {
                        // No answer leaves the stamp as it was, so the next visit asks for the
                        // same span again.
                        if (!files) return;
                        for (const ListedFile& file : *files) fetchFile(app, file);
                        app.files.dataSaveSys(kStampFile, std::to_string(app.platform.deviceTime()));
                      }));
  app.gm.loading.stopFunc();
}

void requests(Scene& scene) {
  App& app = scene.app;
  // The helper borrows the scene and the app by reference, which is fine as it is used within this
  // function alone. The tap handler outlives it, and so copies the query and the flag; the
  // endpoint is a pointer to a literal, which lasts.
  const auto button = [&](const char* label, Point at, const char* endpoint, const Query& query, bool decoded = false) {
    makeGeneralButton(&scene, kButton, at.x, at.y, label, {.fontSize = 9})->onTap([&app, endpoint, query, decoded] {
      app.server.getDBdata(app.server.address(endpoint), query.text(), [&app, decoded](const Reply& reply) {
        app.print(reply.response);
        // A decoded reply is logged twice, first as it came and then parsed and written out again,
        // so that the two can be compared.
        if (decoded) app.print(Json::parse(reply.response).dump());
      });
    });
  };
  // The longest query is put together beforehand, with one hero's data and the others' as separate
  // fields; the other buttons build theirs in place.
  Query clear = app.server.query("t", "clear").add("edata", R"({"10001":1,"10002":1})").add("idata", "null");
  clear.add("pt1", "10001-80-50").add("en1", "10002-0-50").add("en2", "10001-0-50");
  button("遠征_チェック", {50, 90}, "grandArena.php", app.server.query("t", "coin"), true);
  button("遠征_スタート", {50, 50}, "crusade.php", app.server.query("t", "start").add("cid", 466));
  button("遠征_終わり", {120, 50}, "crusade.php", clear);
  button("遠征_宝箱", {190, 50}, "crusade.php", app.server.query("t", "treasure").add("stage", 2));
}

void localQuery(Scene& scene) {
  App& app = scene.app;
  app.print(fmt::format("{} x {}", kScreenWidth, kScreenHeight));
  app.gm.loading.playFunc();
  app.gm.loading.stopFunc();
  // The limit of 1 means that the log shows one matching row, or NoData when nothing matches.
  const auto rows = app.masters.getDBdataSQLite("itemMasters", {.where = "no < 10400 AND STR > 0", .limit = 1});
  app.print(rows.empty() ? "NoData" : rows.front().dump());
}

void itemTable(Scene& scene) {
  App& app = scene.app;
  // The local items are reset on entry and filled again from the server when the picture is
  // pressed, so the time between shows the game without them.
  app.local.resetItems();
  Push(app.ui, setImage(&scene, "image/ui/general/close_button.png", 160, 200), [&app] {
    api::allItems(app.server, [&app](const std::vector<ItemRow>& items) { app.local.refillItems(items); });
  });
}

void opening(Scene& scene) {
  const std::vector<int> party{10031, 10032};
  // Saved on the device first and then sent to the server, both from the same list, so that the
  // two hold the same heroes.
  scene.app.local.saveParty("campaign", {.heroes = party});
  // The start button is made when the answer comes, and through ifLive, since it is added to a
  // scene that may have been left by then.
  api::saveFirstParty(scene.app.server, party, scene.ifLive([&scene](const Answer<Accepted>&) {
    makeGeneralButton(&scene, kButton, 160, 260, "開始", {.fontSize = 11})->onTap([&scene] {
      scene.app.gm.setView("mode_battle", BattlePost{.endScene = "mode_map"});
    });
  }));
}

}  // namespace

Ref<Scene> mode_advtest(Group& camera, App& app) { return camera.add<Bench>(app, dragScroll); }
Ref<Scene> mode_dltest(Group& camera, App& app) { return camera.add<Bench>(app, download); }
Ref<Scene> mode_post_test(Group& camera, App& app) { return camera.add<Bench>(app, requests); }
Ref<Scene> mode_sqlite_test(Group& camera, App& app) { return camera.add<Bench>(app, localQuery); }
Ref<Scene> mode_test(Group& camera, App& app) { return camera.add<Bench>(app, itemTable); }
Ref<Scene> mode_testop(Group& camera, App& app) { return camera.add<Bench>(app, opening); }

}  // namespace tulvex::scenes
