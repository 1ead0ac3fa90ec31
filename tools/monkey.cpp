#include "tools/monkey.h"

#include "tools/sight.h"

namespace tulvex::tools {
namespace {

constexpr double kPatienceSeconds = 20;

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
  for (int i = 0; i < inputs; ++i) {
    act(client, random);
    if (!client.stepUntil(wayOn, kPatienceSeconds)) throw std::runtime_error("the loading overlay never went");
  }
}

}  // namespace tulvex::tools
