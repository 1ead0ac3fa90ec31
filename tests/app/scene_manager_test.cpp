/*
 * Drives the scene manager frame by frame and reads what happened from a log that the test scenes
 * write. A change first moves or fades the old scene out, swaps the two at one frame, then brings
 * the new one in, and the tests pin down when it takes input or another request. The rest covers
 * what lies over the scenes or acts on them from outside: the loading overlay with its watchdog,
 * alerts, the back key, suspend and resume. The language choice at start-up is a plain table test.
 */
#include "devserver/dev_server.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

struct Numbered {
  int number = 0;
};

/// Writes what happens to it into a log.
struct LoggingScene : Scene {
  // The log is held by reference and written to as late as final(), so it must outlive the scene.
  LoggingScene(Group& camera, App& owner, std::string& into) : Scene(camera, owner), log(into) {}
  // A change without a payload reads as a default Numbered and logs init0.
  void init(const Post& post) override { log += "init" + std::to_string(post.get<Numbered>().number) + " "; }
  void touch(const Touch& touch) override { log += touch.released() ? "touch " : ""; }
  void final() override { log += "final "; }
  std::string& log;
};

// As the first base of Scenes it is built before the client and destroyed after it, so the scenes
// never write into a dead string.
struct Log {
  std::string log;
};

struct Scenes : Log, BareClient {
  Scenes() {
    // The mode_ names are the ones the manager itself goes to, from the back key and the watchdog,
    // so they must be registered too.
    for (const char* name : {"a", "b", "mode_home", "mode_title", "mode_title_server"}) {
      gm.extend(name, [this](Group& camera, App& owner) { return camera.add<LoggingScene>(owner, log); });
    }
    gm.setView("a");
    // Fifteen frames finish a white change; the log is cleared after it so that a test sees only
    // its own events.
    client.step(15);
    log.clear();
  }
  SceneManager& gm = app.gm;
};

// Before the first frame a second request still replaces the target but keeps the payload, so b
// comes in with 7. Once frames have run, a request is refused. The counts add up as 7 + 1 to the
// swap and 6 + 1 to the end.
TEST_F(Scenes, AWhiteChangeSwapsOnFrameEightAndEndsOnFifteen) {
  const Ref<Scene> old = gm.nowView;
  EXPECT_TRUE(gm.setView("a", Numbered{7}));
  EXPECT_TRUE(gm.setView("b"));
  client.step(7);
  EXPECT_EQ(log, "");
  EXPECT_FALSE(gm.setView("a"));
  client.step();
  EXPECT_EQ(log, "final init7 ");
  // The handle turns empty because the swap destroys the old scene.
  EXPECT_FALSE(old);
  client.step(6);
  EXPECT_TRUE(gm.isChanging());
  client.step();
  EXPECT_TRUE(gm.isSettled());
  EXPECT_EQ(gm.currentName(), "b");
  EXPECT_EQ(gm.fade.alpha(), 0);
}

TEST_F(Scenes, ASlideRefusesInputUntilTheNewSceneIsIn) {
  gm.setView("b", {}, Transition::Left);
  client.step(10);
  EXPECT_GT(gm.camera->x, 90);
  // The tap itself takes frames, enough to carry the slide past the swap, so the camera is on the
  // other side afterwards. Neither scene logs this touch.
  client.tap(kScreenCenter);
  EXPECT_LT(gm.camera->x, 0);
  EXPECT_FALSE(gm.setView("a"));
  client.step(17);
  client.tap(kScreenCenter);
  EXPECT_EQ(log, "final init0 touch ");
}

/// Notes where the scene layer stands when it comes in.
struct PlacedScene : Scene {
  PlacedScene(Group& camera, App& owner, Point& into) : Scene(camera, owner), place(into) {}
  // init runs at the swap, so this is the point from which the slide in starts.
  void init(const Post&) override { place = {app.gm.camera->x, app.gm.camera->y}; }
  Point& place;
};

TEST_F(Scenes, ASlideGoesAHundredPointsOutAndInOverThreeHundredMillisecondsEach) {
  Point in{-1, -1};
  gm.extend("placed", [&in](Group& camera, App& owner) { return camera.add<PlacedScene>(owner, in); });
  struct Case {
    Transition kind;
    Point out, in;
  };
  // DownUp is the odd one: it comes back from the side it left by, where the others come in from
  // the opposite side.
  const Case cases[] = {{Transition::Left, {100, 0}, {-100, 0}},
                        {Transition::Right, {-100, 0}, {100, 0}},
                        {Transition::Up, {0, 100}, {0, -100}},
                        {Transition::Down, {0, -100}, {0, 100}},
                        {Transition::DownUp, {0, 100}, {0, 100}}};
  for (const Case& slide : cases) {
    SCOPED_TRACE(static_cast<int>(slide.kind));
    in = {-1, -1};
    ASSERT_TRUE(gm.setView("placed", {}, slide.kind));
    Point out;
    int frames = 0;
    // (-1, -1) means that init has not run, as no slide starts there. The limit of 60 frames turns
    // a change that never swaps into a failure instead of an endless loop.
    for (; in.x == -1 && in.y == -1 && frames < 60; ++frames) {
      // Read before the step, so after the loop it holds the last position ahead of the swap. That
      // may fall just short of 100, hence the tolerance.
      out = {gm.camera->x, gm.camera->y};
      client.step();
    }
    // At 60 frames a second 300 ms are 18 frames.
    EXPECT_NEAR(frames, 18, 1) << "300 ms out";
    EXPECT_NEAR(out.x, slide.out.x, 1);
    EXPECT_NEAR(out.y, slide.out.y, 1);
    EXPECT_EQ(in.x, slide.in.x);
    EXPECT_EQ(in.y, slide.in.y);
    const int settled = frames;
    while (!gm.isSettled() && frames < 100) client.step(), ++frames;
    EXPECT_NEAR(frames - settled, 18, 1) << "300 ms in";
    EXPECT_EQ(gm.camera->x, 0);
    EXPECT_EQ(gm.camera->y, 0);
  }
}

TEST_F(Scenes, TheLoadingOverlayDoesNotOutliveItsScene) {
  gm.loading.playFunc();
  gm.setView("b");
  client.step(15);
  EXPECT_FALSE(gm.loading.shown());
}

// A running purchase holds the question back, and the thirty seconds start afresh when it ends:
// silence for 29, then the question within 2 more. Choosing to wait starts them again.
TEST_F(Scenes, TheWatchdogAsksEveryThirtySecondsUnlessAnAlertIsOpen) {
  const auto asked = [&](double seconds) { return client.stepUntil([&] { return shows(client, "待つ"); }, seconds); };
  gm.loading.playFunc();
  app.purchaseRunning = true;
  EXPECT_FALSE(asked(35));
  app.purchaseRunning = false;
  EXPECT_FALSE(asked(29));
  EXPECT_TRUE(asked(2));
  tools::play(client, "tap \"待つ\"");
  EXPECT_TRUE(asked(31));
  tools::play(client, "tap \"サーバー選択へ\"\nwait scene mode_title_server");
}

// Without BACKKEYFLAG the key does nothing. With it the key leads home at once, while at home and
// at the title it asks first.
TEST_F(Scenes, TheBackKeyGoesHomeThenToTheTitleThenOut) {
  gm.BACKMODEDATA.emplace();
  tools::play(client, "back\nwait 20");
  EXPECT_EQ(gm.currentName(), "a");
  gm.BACKKEYFLAG = true;
  tools::play(client, "back\nwait scene mode_home");
  gm.BUTTONCASE = "home";
  tools::play(client, "back\ntap \"いいえ\"\nback\ntap \"はい\"\nwait scene mode_title");
  EXPECT_FALSE(app.ALERT());
  gm.BUTTONCASE = "title";
  tools::play(client, "back\ntap \"はい\"");
  EXPECT_TRUE(client.platform.exitRequested);
}

// Closing the upper alert must not free the back key while the lower one is still open.
TEST_F(Scenes, AnAlertLeftUnderAClosedOneStillKeepsTheBackKey) {
  gm.BACKKEYFLAG = true;
  gm.BACKMODEDATA.emplace();
  app.alert({.title = "一つ目", .buttons = {"閉じる"}});
  app.alert({.title = "二つ目", .buttons = {"了解"}});
  tools::play(client, "tap \"了解\"\nback\nwait 20\nexpect \"一つ目\"");
  EXPECT_EQ(gm.currentName(), "a");
  tools::play(client, "tap \"閉じる\"\nback\nwait scene mode_home");
}

TEST_F(Scenes, OneResumeLiftsAnyNumberOfSuspendsAndSetsTheClock) {
  tools::play(client, "suspend\nsuspend\ntap 160 240");
  EXPECT_EQ(log, "");
  tools::play(client, "resume\ntap 160 240");
  EXPECT_EQ(log, "touch ");
  EXPECT_NEAR(app.clock.TimeMaster, sandbox.now(), 1);

  // The reply "soon" is no time, so the clock must keep the 5 it was given.
  app.clock.TimeMaster = 5;
  sandbox.server().intercept([](const auto&) { return dev::Interception{dev::Interception::Answer, 200, "soon"}; });
  tools::play(client, "resume\nwait idle");
  EXPECT_EQ(app.clock.TimeMaster, 5);
}

TEST(StartUp, TheLanguageGivesThePicturesOfItsScript) {
  // A script named in the language beats the country, so zh_Hant in CN gives zHt; otherwise the
  // country decides. A mere zh at the start is not enough, as zhuang shows, and what is not
  // Chinese falls back to ja, as does the simulator.
  const struct {
    SystemInfo device;
    const char* suffix;
  } cases[] = {{{.language = "ja"}, "ja"},
               {{.language = "fr", .country = "FR"}, "ja"},
               {{.language = "zh-Hans"}, "zHs"},
               {{.language = "zh-Hant"}, "zHt"},
               {{.language = "中文", .country = "CN"}, "zHs"},
               {{.language = "中文", .country = "TW"}, "zHt"},
               {{.language = "zh", .country = "CN"}, "zHs"},
               {{.language = "zh", .country = "SG"}, "zHs"},
               {{.language = "zh", .country = "TW"}, "zHt"},
               {{.language = "zh", .country = "HK"}, "zHt"},
               {{.language = "zh_Hant", .country = "CN"}, "zHt"},
               {{.language = "zh-Hans-HK", .country = ""}, "zHs"},
               {{.language = "zh", .country = "Hant"}, "zHt"},
               {{.language = "zhuang", .country = "CN"}, "ja"},
               {{.isSimulator = true, .language = "zh", .country = "CN"}, "ja"}};
  for (const auto& [device, suffix] : cases) {
    EXPECT_EQ(chooseLanguage(device), suffix) << device.language << ' ' << device.country;
  }
}

}  // namespace
}  // namespace tulvex::tests
