/*
 * Connects the player to a game server before the title opens. A list with one server logs in at
 * once, while a longer one is shown as rows to tap. Logging in records the server's addresses and
 * number, asks it for the time and starts the clock with the answer. The title scene follows a
 * second later.
 */
#include "api/login.h"
#include "app/app.h"
#include "menus/menu.h"
#include "ui/toolkit.h"

namespace tulvex::scenes {
namespace {

constexpr auto kLastServerFile = "loginServer";
constexpr double kRowPitch = 57.5;
constexpr int kVisibleRows = 4;

/// Fetches the list of game servers, lets the player choose when there are several, and starts the server clock.
class ServerScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post&) override {
    // The watchdog can bring the player here from any screen: nothing of the game may be tapped before a login.
    makeMenu(app, MenuCase::Del);
    // The back key is removed for the same reason.
    removeBackKey(app);
    for (const char* layer : {"homebg0b", "homebg2b", "home_back_2"}) {
      setImage(this, fmt::format("image/ui/home/{}.png", layer), 160, 240)->effect = Effect::brightness(0.1);
    }
    serverLoadFunc();
  }

 private:
  void serverLoadFunc() {
    app.gm.loading.playFunc();
    api::serverList(app.server, app.settings, ifLive([this](const Answer<api::ServerList>& list) {
                      app.gm.loading.stopFunc();
                      list ? listed(*list) : NetworkErrorMessage(app);
                    }));
  }

  void listed(const api::ServerList& list) {
    // Kept in the member because the rows and `login` look servers up by number after this reply
    // is gone.
    serverList = list;
    if (serverList.size() > 1) return signInView();
    drawText(this, "サーバーログイン中...", {.outline = Outline::Full}).at(160, 340);
    login(serverList.begin()->first);
  }

  void signInView() {
    makeShade(this);
    makeGeneralWindow(this, 160, 220, 270, 380, {.fill = kBlack});
    drawHeading("前回ログイン", 50);
    drawHeading("サーバー選択", 130);

    const std::string saved = app.files.dataLoadSys(kLastServerFile).value_or("");
    if (saved.empty()) app.files.dataSaveSys(kLastServerFile, "");
    const auto last = splitNumbers(saved);
    // The remembered server may have left the list, and `drawRow` looks it up with `at`, so its
    // presence is tested first. An empty file simply gives no row.
    if (!last.empty() && serverList.contains(last.front())) drawRow(this, last.front(), 85);

    // Four rows fit without scrolling. Six servers hide two, which gives a height of 2 * 57.5 - 15
    // = 100; four or fewer give 0.
    const int hiddenRows = static_cast<int>(serverList.size()) - kVisibleRows;
    auto list = add<ScrollView>(ScrollOptions{.control = Box::around({160, 270}, {320, 260}),
                                              .height = hiddenRows > 0 ? hiddenRows * kRowPitch - 15 : 0,
                                              .scroll = ScrollBar{.x = 11, .width = 3}});
    double y = 180;
    // The list is walked from its end, so its last entry stands on top at 180 and the one before
    // it at 237.5.
    for (auto server = serverList.rbegin(); server != serverList.rend(); ++server, y += kRowPitch) {
      drawRow(list->content, server->first, y);
    }
  }

  void drawHeading(std::string_view title, double y) {
    setImage(this, "image/ui/guild/line1.png", 160, y);
    drawText(this, title, {.outline = Outline::None}).at(160, y);
  }

  void drawRow(Parent parent, int number, double y) {
    setImage(parent, "image/ui/general/base_1.png", 160, y)->onTap([this, number] { login(number); });
    drawText(parent, serverList.at(number).viewname, {.color = kInk, .outline = Outline::None}).at(160, y);
  }

  void login(int number) {
    app.gm.loading.playFunc();
    // The addresses are in place before the time is requested.
    app.login.SERVER_MAIN_NAME = serverList.at(number).ip;
    app.login.SERVER_SQL_NAME = serverList.at(number).sqlip;
    // Saved before the reply, so the choice is remembered even when this login fails.
    app.files.dataSaveSys(kLastServerFile, std::to_string(number));
    // After a failure the overlay stays, and its watchdog leads back here.
    app.server.getDBtime([this, visit = visit()](const Answer<int64_t>& time) {
      if (!time) return;
      app.clock.start(*time);
      if (visit) after(1000, [this] { app.gm.setView("mode_title"); });
    });
  }

  api::ServerList serverList;
};

}  // namespace

Ref<Scene> mode_title_server(Group& camera, App& app) { return camera.add<ServerScene>(app); }

}  // namespace tulvex::scenes
