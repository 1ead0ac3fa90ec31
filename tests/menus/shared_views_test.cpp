/*
 * Checks pieces that several screens share: thumbnails and avatars, the hero tab's mark, the rules
 * window, the web panel with its judgement of addresses, and the account check. A signed-in client
 * calls the drawing function directly and looks up the result on the stage by picture or text.
 * Thumbnails are also read part by part, by child index, so the order in which their parts are
 * drawn is held fixed here. Web pages come from the sandbox's own server, whose answers a test can
 * intercept, and their addresses are set before the panel opens.
 */
#include "app/download.h"
#include "devserver/dev_server.h"
#include "devserver/features/pages.h"
#include "legacy/anomaly_report.h"
#include "menus/avatar.h"
#include "menus/help_view.h"
#include "menus/hero_tab_badge.h"
#include "menus/thumbnails.h"
#include "menus/web_pages.h"
#include "tests/support/hostile_pages.h"
#include "tests/support/signed_in.h"

namespace tulvex::tests {
namespace {

struct SharedViews : SignedInClient {
  bool showsPicture(const std::string& path) { return tools::find(app.stage, false, path).has_value(); }
  // The lookup's value() throws when nothing by that name is on the stage, so a missing button
  // fails the test at the tap.
  void tapOn(bool isText, const std::string& name) { client.tap(tools::find(app.stage, isText, name).value().center); }
  void downloadArt() {
    networkFileDL(app, {5});
    client.stepUntil([&] { return !isDownloading(app); });
  }
};

TEST_F(SharedViews, ThumbnailsFindTheirOwnValues) {
  downloadArt();
  // A thumbnail that is given no values takes the owned ones set here: soul 30002 has 4 and 7,
  // drawn as picture 30002_3 and the digit 7.
  app.local.refillSouls({{30002, 4, 7}, {30003, 3, 0}});
  app.local.setItemCount(10101, 12);
  app.local.addHero({.no = 10008, .lv = 5, .rank = 3, .color = 4});
  struct Case {
    std::function<void()> draw;
    std::vector<std::string> shown, absent;
  };
  // What is owned gives way to what is passed: with rank 1, soul 30002 shows picture 1 and no 7. A
  // count of 12 is drawn as the digits 1 and 2, and a count of 0 as nothing. Hero 10008, added
  // with color 4, gets frame rank_4, its level, type and stars; 10017, which is not added here,
  // gets frame rank_1 and neither type nor stars.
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
    // The lookups search the whole stage, so the parts of the case before must be gone, or they
    // would pass for this one's.
    layer.at(kScreenCenter)->clear();
    test.draw();
    for (const std::string& path : test.shown) EXPECT_TRUE(showsPicture(path)) << path;
    for (const std::string& path : test.absent) EXPECT_FALSE(showsPicture(path)) << path;
  }
}

/// Where a thumbnail's parts lie around its centre, and at what size.
struct ThumbnailParts {
  const Group& thumbnail;
  const Node& at(size_t i) const { return *thumbnail.children().at(i); }
  Point centre(size_t i) const { return at(i).bounds().center(); }
  // The cast throws when the part is not a picture, which helps to catch a changed order of parts.
  std::string picture(size_t i) const { return dynamic_cast<const Image&>(at(i)).picture->name(); }
  Effect::Kind effect(size_t i) const {
    const auto* drawn = dynamic_cast<const Drawable*>(&at(i));
    return drawn ? drawn->effect.kind : Effect::Kind::None;
  }
};

TEST_F(SharedViews, AnItemThumbnailsCountEndsAtTheCornerAndItsStarsClimbTheRightSide) {
  layer.at(kScreenCenter);
  const auto item = makeItemThum(layer, app, 10101, {.rank = 3, .qty = 5, .stars = 3});
  const ThumbnailParts parts{*item};
  // Picture, frame, count, strip and three stars, in this order; the indices below rest on it.
  ASSERT_EQ(item->children().size(), 7u);
  EXPECT_NEAR(parts.at(0).bounds().width, 50, 1e-9);
  EXPECT_EQ(parts.picture(1), "image/ui/frame/item/rank_3.png");
  EXPECT_EQ(parts.at(1).xScale, 0.21);
  const Box count = parts.at(2).bounds();
  EXPECT_NEAR(count.right(), 24, 1e-9);
  EXPECT_NEAR(count.bottom(), 24, 1e-9);
  const auto& strip = dynamic_cast<const Shape&>(parts.at(3));
  EXPECT_EQ(strip.bounds().center(), (Point{17.5, 0}));
  EXPECT_EQ(strip.bounds().width, 12);
  EXPECT_EQ(strip.bounds().height, 46.25);
  EXPECT_EQ(strip.fill.a, 100);
  for (size_t star = 0; star < 3; ++star) {
    EXPECT_EQ(parts.picture(4 + star), "image/ui/general/thum_star.png");
    EXPECT_NEAR(parts.centre(4 + star).x, 17.5, 1e-9);
    // Here y grows downwards: the stars lie at 16, 7.8 and -0.4, the first one lowest.
    EXPECT_NEAR(parts.centre(4 + star).y, 16 - 8.2 * star, 1e-9) << "star " << star + 1;
    EXPECT_NEAR(parts.at(4 + star).bounds().width, 11, 1e-9);
  }
  // Not owned: everything greys but the count and the stars.
  item->changeEffect();
  // Only the picture and the frame, parts 0 and 1, take the grey; the strip at 3 is not greyed
  // either.
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(parts.effect(i) == Effect::Kind::Grayscale, i < 2) << i;
  }

  // A soul's back lies behind its picture, and both its pieces of frame are drawn at twice an item frame's scale.
  const auto soul = makeItemThum(layer, app, 30002, {.rank = 2});
  const ThumbnailParts soulParts{*soul};
  ASSERT_EQ(soul->children().size(), 3u);
  EXPECT_EQ(soulParts.picture(0), "image/ui/frame/soul/back.png");
  EXPECT_EQ(soulParts.picture(2), "image/ui/frame/soul/frame.png");
  for (const size_t i : {0, 2}) EXPECT_EQ(soulParts.at(i).xScale, 0.42) << i;
  // Unlike the item above, the soul greys in all three of its parts.
  soul->changeEffect();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(soulParts.effect(i), Effect::Kind::Grayscale) << i;
}

TEST_F(SharedViews, AHeroThumbnailsStarsRowUpUnderItsCentreAndItsLevelStartsAtTheCorner) {
  layer.at(kScreenCenter);
  const auto hero = makeHeroThum(layer, app, 10008, HeroBadge{.lv = 12, .rank = 5, .color = 3, .type = 2});
  const ThumbnailParts parts{*hero};
  // Picture, frame, five stars, level and type mark, in this order.
  ASSERT_EQ(hero->children().size(), 9u);
  EXPECT_NEAR(parts.at(0).bounds().width, 50, 1e-9);
  EXPECT_EQ(parts.picture(1), "image/ui/frame/hero/rank_3.png");
  EXPECT_EQ(parts.at(1).xScale, 0.21);
  // Steps of 8.25 around the centre: five stars start two steps to the left, (0 - 2) × 8.25 =
  // -16.5.
  const double starX[] = {-16.5, -8.25, 0, 8.25, 16.5};
  for (size_t star = 0; star < 5; ++star) {
    EXPECT_NEAR(parts.centre(2 + star).x, starX[star], 1e-9) << "star " << star + 1;
    EXPECT_NEAR(parts.centre(2 + star).y, 20, 1e-9);
  }
  const Box level = parts.at(7).bounds();
  EXPECT_NEAR(level.x, -25, 1e-9);
  EXPECT_NEAR(level.y, -25, 1e-9);
  EXPECT_EQ(parts.picture(8), "image/ui/frame/hero/type_2.png");
  // The mark is turned over by a negative scale, yet its bounds must still cover the thumbnail's
  // square from -25 to 25.
  EXPECT_LT(parts.at(8).xScale, 0) << "mirrored";
  const Box mark = parts.at(8).bounds();
  EXPECT_EQ((std::array{mark.x, mark.y, mark.width, mark.height}), (std::array<double, 4>{-25, -25, 50, 50}));

  // Not owned: a dark silhouette in a half-grey frame, and the marks on it as they were.
  hero->changeEffect();
  const auto& picture = dynamic_cast<const Drawable&>(parts.at(0)).effect;
  EXPECT_EQ(picture.kind, Effect::Kind::Duotone);
  EXPECT_EQ(picture.values[0], (Effect::Rgba{0.05, 0.05, 0.05, 1}));
  EXPECT_EQ(picture.values[1], (Effect::Rgba{0.2, 0.2, 0.2, 1}));
  const auto& frame = dynamic_cast<const Drawable&>(parts.at(1)).effect;
  EXPECT_EQ(frame.kind, Effect::Kind::Desaturate);
  EXPECT_EQ(frame.amount, 0.5);
  for (const size_t mark : {2, 6, 8}) EXPECT_EQ(parts.effect(mark), Effect::Kind::None) << mark;

  // A single star sits in the middle, and an empty level draws nothing.
  const auto recruit = makeHeroThum(layer, app, 10008, HeroBadge{.rank = 1});
  // Picture, frame and one star: the level and type left out of the badge add no part.
  ASSERT_EQ(recruit->children().size(), 3u);
  EXPECT_NEAR(ThumbnailParts{*recruit}.centre(2).x, 0, 1e-9);
}

TEST_F(SharedViews, AThumbnailsLabelShowsOnlyWhileItIsPressed) {
  layer.at(kScreenCenter);
  const auto item = makeItemThum(layer, app, 10101, {.rank = 1, .withPopup = true});
  int beneath = 0;
  newRect(app.gm.back_ui, 0, 0, 320, 480)->onTouch([&](const Touch&) { return ++beneath, true; });
  app.stage.input.press(kScreenCenter);
  ASSERT_TRUE(item->popup);
  EXPECT_EQ(item->popup->text(), "説明表示する");
  EXPECT_EQ((Point{item->popup->x, item->popup->y}), (Point{0, -50}));
  app.stage.input.move({200, 300});
  EXPECT_TRUE(item->popup) << "a move keeps it";
  // The release comes away from where the press began, and must still take the label down.
  app.stage.input.release({200, 300});
  EXPECT_FALSE(item->popup);
  EXPECT_EQ(beneath, 0);
}

TEST_F(SharedViews, TheHeroTabIsMarkedWhileSomeHeroCanAdvance) {
  app.local.addHero({.no = kPlayerHeroNo, .color = 2});
  const std::array<int, kHeroSlots> slots = app.masters.slotItems(kPlayerHeroNo, 2);
  const int recruit = app.masters.getITEMMASTER(70001)->soul;
  // Counts are not reset between the rows, so their order matters: the first two counts that mark
  // the tab are each lowered by one in the next row, before another item takes its turn. One short
  // of the recruit's souls, or 19 of 70031 instead of 20, must not mark.
  for (const auto& [item, marked] : {std::pair{ItemRow{70001, recruit}, true},
                                     {{70001, recruit - 1}, false},
                                     {{70031, 20}, true},
                                     {{70031, 19}, false},
                                     {{slots.front(), 1}, false},  // above the hero's level
                                     {{slots.back(), 1}, true}}) {
    app.local.setItemCount(item.no, item.qty);
    // Marked rows are followed by unmarked ones, so the check must also take away a mark that an
    // earlier call drew.
    equipCheckFunc(app);
    EXPECT_EQ(showsPicture("notice.png"), marked) << item.no << " x" << item.qty;
  }
}

TEST_F(SharedViews, HelpOpensOnceAndStaysEmptyWithoutRules) {
  makeHelpView(app, "gold");
  // Opened over the rules for gold, the second window takes their place; a single tap at its foot
  // must then leave the layer empty.
  makeHelpView(app, "arena");
  client.step();
  EXPECT_TRUE(shows(client, "防衛チーム") && !shows(client, "ゴールド交換"));
  client.tap(kScreenCenter);
  EXPECT_TRUE(shows(client, "防衛チーム"));
  client.tap({160, 450});
  EXPECT_TRUE(app.gm.front_message->empty());

  // A name without rules still opens a window, with no loading sign left on and a cross that
  // works.
  makeHelpView(app, "unknown");
  client.step();
  EXPECT_FALSE(app.gm.loading.shown());
  tapOn(false, "close_button.png");
  EXPECT_TRUE(app.gm.front_message->empty());
}

TEST_F(SharedViews, RulesThatFitTheirWindowDoNotScroll) {
  makeHelpView(app, "gold");
  client.step();
  const auto title = [&] { return tools::find(app.stage, true, "ゴールド交換"); };
  const Point before = title().value().center;
  client.drag({160, 300}, {160, 120});
  // Gives a scroll time to play out before the title is looked up again.
  client.step(30);
  ASSERT_TRUE(title()) << "scrolled out of sight";
  EXPECT_EQ(title()->center, before);
}

TEST(WebAddresses, OnlyTheOperatorsHostsStayInTheView) {
  using enum Navigation;
  // For http and https the host decides: upper case and a port do not matter and a subdomain
  // counts as the operator's, but evilgame.example does not, for want of the dot. What stands
  // before an @ is not the host, nor is a name in the query. The close command works as a scheme
  // of its own and is an ordinary address in a query, where homeRe does go home. Of the other
  // schemes, mailto goes outside, while file and javascript are refused whatever host they name.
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
  // Time for the page's answer to come in after the cross; it must not fill the closed panel
  // again.
  client.step(60);
  EXPECT_TRUE(app.gm.web_view->empty()) << "closed before its page opened";

  minienqueteFunc(app, app.gm.web_view);
  client.step(30);
  for (int tap = 0; tap < 2; ++tap) client.tap({160, 190});
  EXPECT_EQ(gems(), before + dev::kQuestionnaireGems);
}

TEST_F(SharedViews, APageWearsTheTitleItWasOpenedWithAndAnUntitledOneNone) {
  supportFunc(app, app.gm.web_view);
  EXPECT_TRUE(showsPicture("image/home/support.png"));
  tapOn(false, "batsu.png");
  minienqueteFunc(app, app.gm.web_view);
  EXPECT_FALSE(showsPicture("image/home/title.png"));
}

TEST_F(SharedViews, AHostileSupportPageShowsTheFailurePageOrDrawsAndTheCrossClosesIt) {
  app.login.APPMASTERS.supurl = "http://" + sandbox.server().host() + "/pages/support";
  const std::string vastPicture = pngOf(4096, 4096);
  // The last field tells whether the page is drawn; left out it is false, and the failure page is
  // expected.
  const HostilePage pages[] = {
      {"cells", repeated("<td><div></td>", 20000)},
      {"floats", wideFloats(4900), true},  // those past what placing them may cost laid out in the flow
      {"texts of 3000px over each other", stackedTexts(3000)},
      {"texts of 300px over each other", stackedTexts(300)},
      {"200 pictures that claim 4096 × 4096", stackedPictures("/pages/support/p", 200), true},
  };
  for (const auto& [name, html, drawn] : pages) {
    sandbox.server().intercept([&](const dev::Exchange& request) {
      if (!request.query.starts_with("/pages/support")) return dev::Interception{};
      // The page and its pictures both come through here, told apart by .png in the query. The
      // word put before the html shows on the stage once the page is drawn.
      const bool picture = request.query.find(".png") != std::string::npos;
      return dev::Interception{.action = dev::Interception::Answer, .body = picture ? vastPicture : "<p>ひらく" + html};
    });
    const Cost before = Cost::now();
    supportFunc(app, app.gm.web_view);
    const std::string shown = drawn ? "ひらく" : "ページを開けませんでした";
    EXPECT_TRUE(client.stepUntil([&] { return tools::find(app.stage, true, shown).has_value(); })) << name;
    // The steps after the first sight are measured too, so work that a page puts off until then
    // counts against its limits.
    client.step(30);
    const Cost after = Cost::now();
    EXPECT_LT(after.seconds - before.seconds, kLongestHoldSeconds) << name;
    EXPECT_LT(after.peakMegabytes - before.peakMegabytes, kMostMegabytes) << name;
    tapOn(false, "batsu.png");
    EXPECT_TRUE(app.gm.web_view->empty()) << name;
  }
}

TEST_F(SharedViews, AnAccountThatIsNotTheDevicesIsReported) {
  int passed = 0, reports = 0;
  sandbox.server().intercept([&](const dev::Exchange& request) {
    reports += request.query.starts_with("INSERT INTO `black`");
    return dev::Interception{};
  });
  // The account id goes up by one after each round. In round 0 it is the device's own: the
  // callback runs and nothing is reported. In round 1 it is not: passed stays at 1 and one insert
  // is sent, so the reports equal the round.
  for (int round = 0; round < 2; ++round, ++app.player.AID) {
    legacy::udidCheckFunc(app, 8, [&] { ++passed; });
    client.step();
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(reports, round);
  }
}

}  // namespace
}  // namespace tulvex::tests
