#include "tools/monkey.h"

#include <utility>

#include "tools/sight.h"

namespace tulvex::tools {
namespace {

constexpr double kPatienceSeconds = 40;  // The watchdog speaks after 30.
constexpr int kMostUnanswered = 1000;

Point anywhere(Random& random) {
  const double x = random.unit() * kScreenWidth;
  return {x, random.unit() * kScreenHeight};
}

/// Mostly something that shows, since blind taps seldom find a small button.
Point aim(const Client& client, Random& random) {
  const auto sights = look(client.platform.stage);
  if (sights.empty() || random.between(0, 3) == 0) return anywhere(random);
  // Squaring leans towards the top of the tree, where the open window is.
  const double depth = random.unit();
  return sights[sights.size() - 1 - static_cast<size_t>(depth * depth * static_cast<double>(sights.size()))].center;
}

/// The scene and its texts, without the digits that count down by themselves.
std::string wording(const Client& client) {
  std::string words = client.app.gm.currentName();
  for (const Sight& sight : look(client.platform.stage)) words += sight.isText ? sight.name : "";
  std::erase_if(words, [](char c) { return c >= '0' && c <= '9'; });
  return words;
}

void act(Client& client, Random& random) {
  const Stage& stage = client.platform.stage;
  if (find(stage, true, "アプリを終了しますか？")) return client.tap(find(stage, true, "いいえ").value().center);
  const int choice = random.between(0, 99);
  if (choice < 2) {
    client.platform.onBackKey();
    client.step();
  } else if (choice < 12) {
    const Point from = anywhere(random);
    client.drag(from, anywhere(random));
  } else {
    client.tap(aim(client, random));
  }
}

}  // namespace

void monkey(Client& client, uint64_t seed, int inputs) {
  Random random(seed);
  const auto wayOn = [&] { return !client.app.gm.loading.shown() || !client.platform.stage.native->empty(); };
  std::string shown;
  for (int i = 0, unanswered = 0; i < inputs; ++i) {
    act(client, random);
    const std::string before = std::exchange(shown, wording(client));
    unanswered = shown == before ? unanswered + 1 : 0;
    if (unanswered > kMostUnanswered) throw std::runtime_error("no input leads on from here");
    if (!client.stepUntil(wayOn, kPatienceSeconds)) throw std::runtime_error("the loading overlay never went");
  }
}

}  // namespace tulvex::tools
