#include "app/download.h"
#include "devserver/dev_server.h"
#include "devserver/features/pages.h"
#include "legacy/anomaly_report.h"
#include "menus/avatar.h"
#include "menus/help_view.h"
#include "menus/hero_tab_badge.h"
#include "menus/thumbnails.h"
#include "menus/web_pages.h"
#include "tests/support/signed_in.h"

namespace tulvex::tests {
namespace {

struct SharedViews : SignedInClient {
  bool showsPicture(const std::string& path) { return tools::find(app.stage, false, path).has_value(); }
  void tapOn(bool isText, const std::string& name) { client.tap(tools::find(app.stage, isText, name).value().center); }
  void downloadArt() {
    networkFileDL(app, {5});
    client.stepUntil([&] { return !isDownloading(app); });
  }
};

TEST_F(SharedViews, ThumbnailsFindTheirOwnValues) {
  downloadArt();
  app.local.refillSouls({{30002, 4, 7}, {30003, 3, 0}});
  app.local.setItemCount(10101, 12);
  app.local.addHero({.no = 10008, .lv = 5, .rank = 3, .color = 4});
  struct Case {
    std::function<void()> draw;
    std::vector<std::string> shown, absent;
  };
  for (const Case& test : std::vector<Case>{
           {[&] { makeItemThum(layer, app, 30002, {.withQty = true}); }, {"30002_3.png", "back.png", "lv_7.png"}},
           {[&] { makeItemThum(layer, app, 30003); }, {"30003_2.png"}, {"lv_0.png"}},
           {[&] { makeItemThum(layer, app, 30002, {.rank = 1, .withQty = true}); }, {"30002_1.png"}, {"lv_7.png"}},
           {[&] { makeItemThum(layer, app, 10101, {.withQty = true}); }, {"item/rank_2.png", "lv_1.png", "lv_2.png"}},
           {[&] { makeItemThum(layer, app, 10001, {.withQty = true}); }, {"item/rank_1.png"}, {"lv_0.png"}},
           {[&] { makeItemThum(layer, app, 70031, {.qty = 5}); }, {"lv_5.png"}, {"item/rank_4.png"}},
           {[&] { makeHeroThum(layer, app, 10008); }, {"hero/rank_4.png", "lv5.png", "type_1.png", "thum_star.png"}},
           {[&] { makeHeroThum(layer, app, 10017); }, {"hero/rank_1.png"}, {"type_1.png", "thum_star.png"}},
           {[&] { makeAvatar(layer, 0, {.lv = 12, .vip = true}); }, {"avatar_10031.png", "icon_vip.png"}}}) {
    layer.at(kScreenCenter)->clear();
    test.draw();
    for (const std::string& path : test.shown) EXPECT_TRUE(showsPicture(path)) << path;
    for (const std::string& path : test.absent) EXPECT_FALSE(showsPicture(path)) << path;
  }
}

TEST_F(SharedViews, TheHeroTabIsMarkedWhileSomeHeroCanAdvance) {
  app.local.addHero({.no = kPlayerHeroNo, .color = 2});
  const std::array<int, kHeroSlots> slots = app.masters.slotItems(kPlayerHeroNo, 2);
  const int recruit = app.masters.getITEMMASTER(70001)->soul;
  for (const auto& [item, marked] : {std::pair{ItemRow{70001, recruit}, true},
                                     {{70001, recruit - 1}, false},
                                     {{70031, 20}, true},
                                     {{70031, 19}, false},
                                     {{slots.front(), 1}, false},  // above the hero's level
                                     {{slots.back(), 1}, true}}) {
    app.local.setItemCount(item.no, item.qty);
    equipCheckFunc(app);
    EXPECT_EQ(showsPicture("notice.png"), marked) << item.no << " x" << item.qty;
  }
}

TEST_F(SharedViews, HelpOpensOnceAndStaysEmptyWithoutRules) {
  makeHelpView(app, "gold");
  makeHelpView(app, "arena");
  client.step();
  EXPECT_TRUE(shows(client, "防衛チーム") && !shows(client, "ゴールド交換"));
  client.tap(kScreenCenter);
  EXPECT_TRUE(shows(client, "防衛チーム"));
  client.tap({160, 450});
  EXPECT_TRUE(app.gm.front_message->empty());

  makeHelpView(app, "unknown");
  client.step();
  EXPECT_FALSE(app.gm.loading.shown());
  tapOn(false, "close_button.png");
  EXPECT_TRUE(app.gm.front_message->empty());
}

TEST(WebAddresses, OnlyTheOperatorsHostsStayInTheView) {
  using enum Navigation;
  const std::pair<const char*, Navigation> cases[]{{"tulvex:close", Close},
                                                   {"http://game.example/?tulvex:close", Load},
                                                   {"http://game.example/?tulvex:homeRe", GoHome},
                                                   {"http://game.example/coopIdSend12", GoHome},
                                                   {"https://help.GAME.example:8443/a", Load},
                                                   {"http://game.example.evil.test/", OpenOutside},
                                                   {"http://evilgame.example/", OpenOutside},
                                                   {"http://game.example@evil.test/?game.example", OpenOutside},
                                                   {"mailto:help@game.example", OpenOutside},
                                                   {"file://game.example/etc/passwd", Refuse},
                                                   {"javascript:alert(1)", Refuse}};
  for (const auto& [url, verdict] : cases) EXPECT_EQ(judgeAddress(url, {"game.example"}), verdict) << url;
}

TEST_F(SharedViews, TheQuestionnairePaysOnceAndItsPanelCloses) {
  app.login.APPMASTERS.menqurl = "http://" + sandbox.host() + "/pages/questionnaire";
  const auto gems = [&] { return sandbox.server().account(app.player.AID)->gems; };
  const int64_t before = gems();

  minienqueteFunc(app, app.gm.web_view);
  tapOn(false, "batsu.png");
  client.step(60);
  EXPECT_TRUE(app.gm.web_view->empty()) << "closed before its page opened";

  minienqueteFunc(app, app.gm.web_view);
  client.step(30);
  for (int tap = 0; tap < 2; ++tap) client.tap({160, 190});
  EXPECT_EQ(gems(), before + dev::kQuestionnaireGems);
}

TEST_F(SharedViews, AnAccountThatIsNotTheDevicesIsReported) {
  int passed = 0, reports = 0;
  sandbox.server().intercept([&](const dev::Exchange& request) {
    reports += request.query.starts_with("INSERT INTO `black`");
    return dev::Interception{};
  });
  for (int round = 0; round < 2; ++round, ++app.player.AID) {
    legacy::udidCheckFunc(app, 8, [&] { ++passed; });
    client.step();
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(reports, round);
  }
}

}  // namespace
}  // namespace tulvex::tests
