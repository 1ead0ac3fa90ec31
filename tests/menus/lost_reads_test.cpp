// A read whose every try is lost leaves its view as it stood. Once the network is back, the view comes to the
// server's state by itself: no tap, no new scene.
#include <algorithm>

#include "tests/support/signed_in.h"
#include "tools/sight.h"

namespace tulvex::tests {
namespace {

/// Longer than the device waits before it tries again what is unread.
constexpr auto kNetworkBack = "wait 720";

struct LostRead {
  const char* name;
  /// Plays up to the step whose read, and what follows it, is lost on every try.
  const char* until;
  /// What the view shows once the server's state is drawn, besides the header's values that `agrees` compares.
  const char* healed;
};

class LostReads : public VeteranGame, public testing::WithParamInterface<LostRead> {};

// The title's account lookup through the table gateway is lost on its ten attempts; the loading's question, which
// comes at about the same time, is answered by waiting.
constexpr const char* kLookupLost = R"(open mode_title_server
     tap general/base_1.png
     lose dbio.php 10
     wait scene mode_title
     wait 60)";

// A ten-roll gets through, and the header's read after it is lost on its six tries of ten attempts. A claim of the
// login bonus is lost on every try and on its one more send, and so is the calendar's read after it.
const LostRead kLostReads[] = {
    {"TheHeaderAfterARoll",
     R"(open mode_gacha
        lose getPlayerData.php 60
        tap 220 380
        wait 40
        tap 230 380
        wait "の情報を")",
     "agrees"},
    {"TheTitlesAccountLookup", kLookupLost,
     "wait \"TOUCH TO START\"\ntap \"待つ\"\nagrees"},
    {"TheCalendarAfterAClaim",
     R"(tap home/signin.png
        wait "今月のボーナス獲得回数 0回"
        lose loginbonus.php 130
        tap 45 180
        wait "ネットワークエラー")",
     "expect \"今月のボーナス獲得回数 1回\"\nagrees"},
};

TEST_P(LostReads, TheViewShowsTheServersStateOnceTheNetworkIsBack) {
  play("home");
  play(GetParam().until);
  const std::string scene = app.gm.currentName();
  play(kNetworkBack);
  play(GetParam().healed);
  EXPECT_EQ(app.gm.currentName(), scene);
}

INSTANTIATE_TEST_SUITE_P(Menus, LostReads, testing::ValuesIn(kLostReads),
                         [](const auto& info) { return std::string(info.param.name); });

/// The notice marks of the footer's two mission tabs.
int missionMarks(const App& app) {
  return static_cast<int>(std::ranges::count_if(tools::look(app.stage), [](const tools::Sight& sight) {
    return sight.name.ends_with("notice.png") && sight.center.y == 434.5 && sight.center.x > 200;
  }));
}

TEST_F(VeteranGame, TheFootersMarksAreAskedForAgainOnceTheNetworkIsBack) {
  play("home\nwait idle");
  const int marks = missionMarks(app);
  ASSERT_GT(marks, 0) << "the veteran has a reward waiting";
  bool down = true;
  client.tamper = [&](const HttpRequest& request, HttpResponse& reply) {
    if (down && (request.url.ends_with("/quest.php") || request.url.ends_with("/dailyevent.php"))) {
      reply = {.isError = true};
    }
  };
  play("open mode_home\nwait 720");
  EXPECT_EQ(missionMarks(app), 0);
  down = false;
  play(kNetworkBack);
  EXPECT_EQ(missionMarks(app), marks);
  client.tamper = nullptr;
}

}  // namespace
}  // namespace tulvex::tests
