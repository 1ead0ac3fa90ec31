/*
 * Runs bursts of monkey input through the player scenes, one test per scene, and fails if the
 * client then reports missing files.
 */
#include "tools/monkey.h"

#include "tests/endurance/endurance.h"
#include "tests/support/game.h"

namespace tulvex::tests {
namespace {

/// Every scene but the developers', which have no way out.
std::vector<std::string> playerScenes() {
  std::vector<std::string> names{
#define SCENE(name) #name,
#include "scenes/registry.inc"
#undef SCENE
  };
  std::erase_if(names, [](const std::string& name) { return name.find("test") != std::string::npos; });
  return names;
}

struct Monkey : VeteranGame, testing::WithParamInterface<std::string> {};

TEST_P(Monkey, FindsNoCrashAndNoTrap) {
  constexpr int kInputsInAll = 100'000, kInputsPerVisit = 120;
  // Integer division rounds 100,000 / 120 down to 833 visits, shared among the scenes: 40 scenes
  // would get 833 / 40 + 1 = 21 visits each. The added one keeps the count above zero however long
  // the list of scenes grows.
  const int visits = thorough() ? kInputsInAll / kInputsPerVisit / static_cast<int>(playerScenes().size()) + 1 : 1;
  play("home");
  for (int visit = 0; visit < visits; ++visit) {
    // Whatever the last visit left open would cover the scene.
    app.stage.native->clear();
    app.gm.front_message->clear();
    play("open " + GetParam() + "\nmonkey " + std::to_string(visit + 1) + " " + std::to_string(kInputsPerVisit));
  }
  EXPECT_EQ(client.missingFiles(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Endurance, Monkey, testing::ValuesIn(playerScenes()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace tulvex::tests
