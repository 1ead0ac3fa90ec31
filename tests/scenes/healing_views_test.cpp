// Views that show the server's state again by themselves once the network is back, after a command whose replies and
// reads were lost.
#include <gmock/gmock.h>

#include <cmath>

#include "app/app.h"
#include "tests/support/signed_in.h"
#include "tools/sight.h"

namespace tulvex::tests {
namespace {

/// A picture that must show, or not, in that place.
struct Picture {
  const char* name = nullptr;
  Point at;
  bool shown = true;
};

/// A command whose replies are lost, and then the network is back.
struct LostView {
  const char* name;
  const char* reach;  ///< To where the command is asked.
  const char* act;    ///< Loses the replies, asks the command and waits for the player to hear of it.
  const char* shows;  ///< Expected once the requests under way have ended, without a tap or a new entry.
  Picture picture;  ///< Checked with `shows`, and after `later`.
  const char* later = "";  ///< Played after that, for what must hold on the next visit too.
  const char* always = "";  ///< A text that shows at every frame, from the failure on.
};

bool showsAt(Client& client, const Picture& picture) {
  return std::ranges::any_of(tools::look(client.platform.stage), [&](const tools::Sight& sight) {
    return !sight.isText && sight.name == picture.name && std::abs(sight.center.x - picture.at.x) < 2 &&
           std::abs(sight.center.y - picture.at.y) < 2;
  });
}

void expectPicture(Client& client, const Picture& picture) {
  if (picture.name) {
    EXPECT_EQ(showsAt(client, picture), picture.shown) << picture.name;
  }
}

constexpr const char* kRename = R"(
  home
  tap 295 60
  wait "チームレベル : 60"
  tap "名前変更"
  tap 160 176
  type "2世")";
constexpr const char* kAvatar = R"(
  home
  tap 295 60
  wait "チームレベル : 60"
  tap "アバター変更")";
constexpr const char* kWithoutGuild = R"(
  home
  open mode_guild
  tap "退会"
  tap 110 257
  wait "必要チームレベル : 5"
  wait 130
  tap 160 107
  tap 200 160
  type "星くず同盟")";
// An hour after leaving, the player may join another guild.
constexpr const char* kJoinList = R"(
  home
  open mode_guild
  tap "退会"
  tap 110 257
  wait "必要チームレベル : 5"
  clock +3700
  wait 130
  tap 254 279
  wait "「ひだまり亭」に参加しますか？")";
constexpr const char* kHeroOut = "include mercenary_out.steps";

// Every request to the endpoint is lost until the view is left to itself: the command's tries, the reads after it
// and the one more send.
const LostView kLostViews[] = {
    // The failure enters the home again, and the reads on entering it get through.
    {"renamed badge", kRename, "lose getPlayerData.php 40\ntap \"OK\"\nwait \"通信エラーが発生しました\"",
     "expect \"ベテラン2世\""},
    {"avatar badge", kAvatar, "lose getPlayerData.php 40\ntap 70 130\nwait \"通信エラーが発生しました\"",
     "", {"image/document/avatar/avatar_10001.png", {295, 60}}},
    {"login mark", "home\ntap 276 152.5\nwait \"ログインボーナス\"",
     "lose loginbonus.php 70\ntap 45 180\nwait \"ネットワークエラー\"", "expect \"今月のボーナス獲得回数 1回\"",
     {"image/ui/general/notice.png", {231, 152.5}, false}, "open mode_home\nwait idle"},
    // The calendar's reads after the claim are lost too: it heals in place at the next try, and so does the mark.
    {"login mark in place", "home\ntap 276 152.5\nwait \"ログインボーナス\"",
     "lose loginbonus.php 130\ntap 45 180\nwait \"ネットワークエラー\"", "wait \"今月のボーナス獲得回数 1回\"",
     {"image/ui/general/notice.png", {231, 152.5}, false}, "open mode_home\nwait idle"},
    {"founding form", kWithoutGuild,
     "lose guild_front.php 10\nlose getPlayerData.php 20\ntap 160 375\nwait \"通信エラーが発生しました\"",
     "expect \"メンバー : 1 / 30\"\nexpect \"星くず同盟\""},
    {"join list", kJoinList,
     "lose guild_front.php 10\nlose getPlayerData.php 20\ntap 110 257\nwait \"通信エラーが発生しました\"",
     "expect \"メンバー : 5 / 30\"\nexpect \"ひだまり亭\""},
    // The room's own read is lost as well: it stays as it was until the next read, ten seconds on.
    {"mercenary room", kHeroOut, "lose guild.php 40\ntap \"呼び戻す\"\nwait \"通信エラーが発生しました\"",
     "wait \"野営中の仲間  0/4\"", {}, "", "野営中の仲間"},
};

class HealingView : public testing::TestWithParam<LostView> {};

TEST_P(HealingView, ShowsTheServersStateOnceTheNetworkIsBack) {
  const LostView& view = GetParam();
  Sandbox sandbox{{.veteran = true}};
  Client client(sandbox);
  tools::play(client, std::string(view.reach) + "\n" + view.act);
  const Ref<Scene> scene = client.app.gm.nowView;
  int blank = 0;
  if (*view.always) client.afterFrame = [&] { blank += !tools::find(client.platform.stage, true, view.always); };
  tools::play(client, std::string("wait idle\nwait 30\n") + view.shows);
  client.afterFrame = nullptr;
  EXPECT_EQ(blank, 0) << "frames without " << view.always;
  EXPECT_TRUE(scene && client.app.gm.nowView == scene) << "the scene was entered again";
  EXPECT_EQ(client.app.masters.heroName(kPlayerHeroNo), client.app.player.NAME);
  expectPicture(client, view.picture);
  // What else went unread heals at the next try, in ten seconds.
  tools::play(client, "wait 660\nwait idle");
  EXPECT_TRUE(agreesWithServer(client));
  if (!*view.later) return;
  tools::play(client, view.later);
  expectPicture(client, view.picture);
}

INSTANTIATE_TEST_SUITE_P(LostReplies, HealingView, testing::ValuesIn(kLostViews), [](const auto& view) {
  std::string name;
  for (const char c : std::string(view.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
});

}  // namespace
}  // namespace tulvex::tests
