// The play script of lost replies, against the same steps without the losses.
#include "core/files.h"
#include "core/text.h"
#include "places.h"
#include "tests/support/signed_in.h"
#include "tools/agreement.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tulvex::tests {
namespace {

/// All that the player owns at the end of the steps, played as a fresh veteran: gold, diamonds, stamina and the
/// counts of items, heroes and souls.
tools::Figures purseAfter(const std::string& steps) {
  Sandbox sandbox{{.veteran = true}};
  Client client(sandbox);
  tools::play(client, steps);
  return tools::figuresOf(client.app);
}

TEST(LostReplies, SpendAsMuchAsTheSameStepsWithoutTheLosses) {
  const std::string script = readFile(places::plays() + "/lost_replies.play").value();
  std::vector<std::string> kept;
  for (const std::string& line : splitLines(script)) {
    if (!line.starts_with("lose ")) kept.push_back(line);
  }
  ASSERT_LT(kept.size(), splitLines(script).size());
  const auto lossless = purseAfter(join(kept, "\n"));
  EXPECT_EQ(purseAfter(script), lossless);
  EXPECT_NE(lossless, purseAfter("home")) << "the steps spend";
}

/// A command whose every try is lost after the server acted, played from where the player asks it.
struct LostCommand {
  const char* name;
  const char* reach;  ///< To where the command is asked.
  const char* act;    ///< Loses its tries, asks it and waits for the outcome.
  int shown = 0;      ///< The item whose count the open panel shows as "所持数:N", if any.
};

// A command asked under the loading overlay is tried six times with ten attempts each, any other once with ten.
const LostCommand kResentCommands[] = {
    {"crafting", "open mode_hero\ntap 129 71\ntap 35 237\nwait 20\ntap \"合成\"\nwait \"0/1\"\ntap 125 330\nwait 20",
     "lose item.php 60\ntap 256 396\nwait idle"},
    {"sale", "open mode_inventory\ntap \"消耗品\"\ntap item/40001.png\nwait 20\ntap \"売却\"\ntap \"＋\"",
     "lose shop.php 60\ntap 160 323\nwait idle", 40001},
    // The failure is told over the open dialog, the items are read again with the sale in them, and the player sells
    // once more: the server answers with its first reply, which must not take the items off again.
    {"sale asked again", "open mode_inventory\ntap \"消耗品\"\ntap item/40001.png\nwait 20\ntap \"売却\"\ntap \"＋\"",
     "lose shop.php 70\ntap 160 323\nwait idle\ntap 160 323\nwait idle", 40001},
    // The second sale goes unanswered too: the counts of the first asking are still those counted from.
    {"sale asked a third time",
     "open mode_inventory\ntap \"消耗品\"\ntap item/40001.png\nwait 20\ntap \"売却\"\ntap \"＋\"",
     "lose shop.php 70\ntap 160 323\nwait idle\nlose shop.php 70\ntap 160 323\nwait idle\ntap 160 323\nwait idle",
     40001},
    {"potion", "open mode_inventory\ntap \"消耗品\"\ntap item/40004.png\nwait 20\ntap \"使用\"\ntap 160 95",
     "lose item.php 60\ntap 160 354\nwait idle", 40004},
    {"shop's sale", "open mode_shop", "lose shop.php 60\ntap \"売却\"\nwait idle"},
    {"purchase", "open mode_shop\ntap \"売却\"\nwait idle\ntap 93 164\nwait 20",
     "lose shop.php 10\ntap \"購入\"\nwait idle"},
    {"gacha", "open mode_gacha", "lose gacha.php 10\ntap 220 380\nwait 40\ntap 230 380\nwait \"の情報を\"\nwait idle"},
    // Every try of the win's report and the one more send are lost, with the items read between them; the report
    // from the prompt brings the server's first reply, whose drops the items read hold already.
    {"won battle",
     "open mode_battle_prepare\ntap stage_info/qe_startbutton.png\ninclude pick_party.steps\nwait scene "
     "mode_battle\nwait idle",
     "lose campaign_main.php 20\ntap battle/AUTO.png\nwait \"ネットワークエラー\"\ntap 160 240\nwait "
     "result/next.png\nwait idle"},
    {"mail", "open mode_mailbox\ntap \"ようこそ！旅立ちの贈り物\"\nwait idle",
     "lose mail.php 60\ntap \"受け取る\"\nwait idle"},
};

class ResentCommand : public testing::TestWithParam<LostCommand> {};

// The fetch-again stores the server's counts, which hold the command's effect already, and the one more send brings
// the first reply. At no reply may an item's count stand outside the span from its count before the command to the
// server's after it: a count beyond it was moved twice.
TEST_P(ResentCommand, MovesEachCountOnceAfterTheItemsWereReadAgain) {
  const LostCommand& command = GetParam();
  {
    Sandbox sandbox{{.veteran = true}};
    Client client(sandbox);
    tools::play(client, std::string("home\n") + command.reach);
    const ItemCounts before = client.app.local.itemCounts();
    std::vector<ItemCounts> seen;
    std::vector<int> shown;
    // On a phone each reply may come at a frame of its own: the view is looked at before each reply too.
    const auto lookAtPanel = [&] {
      for (const tools::Sight& sight : tools::look(client.platform.stage)) {
        if (sight.isText && sight.name.starts_with("所持数:")) shown.push_back(std::stoi(sight.name.substr(10)));
      }
    };
    client.tamper = [&](const HttpRequest&, HttpResponse&) {
      seen.push_back(client.app.local.itemCounts());
      lookAtPanel();
    };
    client.afterFrame = lookAtPanel;
    tools::play(client, command.act);
    client.tamper = nullptr;
    client.afterFrame = nullptr;
    const ItemCounts after = client.app.local.itemCounts();
    const auto count = [](const ItemCounts& counts, int no) {
      const auto held = counts.find(no);
      return held == counts.end() ? 0 : held->second;
    };
    std::vector<std::string> outside;
    for (size_t reply = 0; reply < seen.size(); ++reply) {
      for (const auto& [no, held] : seen[reply]) {
        const auto [low, high] = std::minmax({count(before, no), count(after, no)});
        if (held < low || held > high) outside.push_back(fmt::format("reply {}: {} of {}", reply + 1, held, no));
      }
    }
    if (command.shown != 0) {
      const auto [low, high] = std::minmax({count(before, command.shown), count(after, command.shown)});
      for (const int number : shown) {
        if (number < low || number > high) outside.push_back(fmt::format("{} shown of {}", number, command.shown));
      }
      EXPECT_FALSE(shown.empty()) << "the panel showed the count";
    }
    EXPECT_THAT(outside, testing::IsEmpty());
    EXPECT_GT(seen.size(), 10u) << "the tries were lost";
    EXPECT_NE(after, before) << "the command moved a count";
    EXPECT_TRUE(agreesWithServer(client));
  }
}

INSTANTIATE_TEST_SUITE_P(LostReplies, ResentCommand, testing::ValuesIn(kResentCommands), [](const auto& command) {
  std::string name;
  for (const char c : std::string(command.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
});

// The sale dialog stays open under the failure, and shows the count that the items' read brought. When that read
// shows none left, the dialog stays as it was, so that the player can still sell again for free what went unanswered.
TEST_F(VeteranGame, AnOpenSaleDialogTakesTheCountOfTheItemsReadAfterALostSale) {
  struct Case {
    const char *choice, *before, *held, *count;
  };
  // The second sells what the first left.
  for (const auto& [choice, before, held, count] : {Case{"＋", "50", "48", "2/48"}, Case{"MAX", "48", "48", "48/48"}}) {
    SCOPED_TRACE(choice);
    play(fmt::format(R"(
      home
      open mode_inventory
      tap "消耗品"
      tap item/40001.png
      wait 20
      tap "売却"
      tap "{}"
      expect "所持数  {}"
      lose shop.php 70
      tap 160 323
      wait idle
      expect "所持数  {}"
      expect "{}"
      tap 160 323
      wait idle
      agrees
    )",
                     choice, before, held, count));
  }
}

using Driver = BareClient;

TEST_F(Driver, RefusesToLoseWhatNoCommandSendsAndToJudgeAgreementUnderAnAlert) {
  const auto failure = [&](const std::string& script) -> std::string {
    try {
      tools::play(client, script);
    } catch (const tools::ScriptFailure& failed) {
      return failed.what();
    }
    return "";
  };
  EXPECT_EQ(failure("lose gacha.php 10\nlose dbio.php\nlose dbiosql.php"), "");
  EXPECT_THAT(failure("lose gatcha.php 10"), testing::HasSubstr("no command of the game goes to gatcha.php"));

  app.alert({.title = "ネットワークエラー", .message = "通信に失敗しました", .buttons = {"OK"}});
  EXPECT_THAT(failure("agrees"), testing::HasSubstr("an alert is open: ネットワークエラー / 通信に失敗しました / OK"));
}

}  // namespace
}  // namespace tulvex::tests
