// The play script of lost replies, against the same steps without the losses.
#include "core/files.h"
#include "core/text.h"
#include "tests/support/game.h"
#include "tools/agreement.h"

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
  const std::string script = readFile(TULVEX_PLAY_DIR "/lost_replies.play").value();
  std::vector<std::string> kept;
  for (const std::string& line : splitLines(script)) {
    if (!line.starts_with("lose ")) kept.push_back(line);
  }
  ASSERT_LT(kept.size(), splitLines(script).size());
  const auto lossless = purseAfter(join(kept, "\n"));
  EXPECT_EQ(purseAfter(script), lossless);
  EXPECT_NE(lossless, purseAfter("home")) << "the steps spend";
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
  EXPECT_THAT(failure("agrees"),
              testing::HasSubstr("an alert is open: ネットワークエラー / 通信に失敗しました / OK"));
}

}  // namespace
}  // namespace tulvex::tests
