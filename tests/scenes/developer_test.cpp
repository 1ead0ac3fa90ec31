/*
 * Walks through the developer scenes in one run of a simulator client and checks the effect of
 * each, such as emptied tables, a dragged picture, a sent query, printed output, a fetched file or
 * a started battle.
 */
#include <filesystem>

#include "devserver/dev_server.h"
#include "tests/support/signed_in.h"

namespace tulvex::tests {
namespace {

TEST(DeveloperScenes, EachDoesItsOneJob) {
  // Declared before the sandbox, whose interceptor writes to it by reference, so it is destroyed
  // after it.
  std::vector<std::string> queries;
  Sandbox sandbox({.veteran = true});
  Client client(sandbox, {.simulator = true});
  App& app = client.app;
  const auto play = [&](const std::string& script) { tools::play(client, script); };

  play("home\nopen mode_title\nwait \"TOUCH TO START\"\ntap 160 300\ntap \"mode_test\"\nwait scene mode_test");
  EXPECT_TRUE(app.local.items().empty());
  play("tap close_button.png\nwait idle");
  EXPECT_TRUE(agreesWithServer(client));

  play("open mode_advtest\ndrag 160 100 160 300\nwait 90");
  EXPECT_NEAR(tools::find(app.stage, false, "bar_400x110.png").value().center.y, 220, 0.5);

  sandbox.server().intercept([&](const dev::Exchange& exchange) {
    if (exchange.endpoint == "crusade.php") queries.push_back(exchange.query);
    return dev::Interception{};
  });
  play("open mode_post_test\ntap \"遠征_宝箱\"");
  EXPECT_EQ(queries, std::vector{"t@treasure&mid@" + std::to_string(app.player.AID) + "&stage@2"});
  sandbox.server().intercept([](const dev::Exchange& exchange) {
    if (exchange.endpoint != "grandArena.php") return dev::Interception{};
    // The spaces are deliberate: they tell the reply printed as it came from the same reply parsed
    // and printed again, and both are looked for.
    return dev::Interception{dev::Interception::Answer, 200, R"({ "coin" : "5" })"};
  });
  // Only one capture of stdout may run at a time, so each is fetched before the next begins.
  testing::internal::CaptureStdout();
  play("tap \"遠征_チェック\"\nwait 10");
  const std::string coins = testing::internal::GetCapturedStdout();
  EXPECT_NE(coins.find(R"({ "coin" : "5" })"), std::string::npos) << coins;
  EXPECT_NE(coins.find(R"({"coin":"5"})"), std::string::npos) << coins;
  sandbox.server().intercept({});

  testing::internal::CaptureStdout();
  play("open mode_sqlite_test");
  EXPECT_NE(testing::internal::GetCapturedStdout().find("\"STR\":"), std::string::npos);

  const std::string click = app.files.documentPath("sound/click.wav");
  // Removed first, so that finding the file afterwards proves that the scene fetched it.
  std::filesystem::remove(click);
  testing::internal::CaptureStdout();
  play("open mode_dltest");
  // Fetched only to end the capture; the text is not used.
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(std::filesystem::exists(click));

  play("open mode_testop\ntap \"開始\"\nwait scene mode_battle\nwait battle/gauge_hp.png");
}

}  // namespace
}  // namespace tulvex::tests
