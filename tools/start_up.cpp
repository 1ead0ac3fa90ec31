#include "tools/start_up.h"

#include <stdexcept>

#include "tools/sight.h"

namespace tulvex::tools {
namespace {

constexpr int kMostTurns = 400;
/// What the single button of the notices a start can show says: a purchase of an earlier visit, news, a failure.
constexpr const char* kNoticeButtons[] = {"OK", "ＯＫ", "OK!"};

std::optional<Point> placeOf(const Client& client, bool isText, const std::string& name) {
  const std::optional<Sight> sight = find(client.platform.stage, isText, name);
  return sight ? std::optional(sight->center) : std::nullopt;
}

/// What a player who wants to get home would tap now.
std::optional<Point> nextTap(const Client& client) {
  const std::string& scene = client.app.gm.currentName();
  if (placeOf(client, true, "音楽ファイルをダウンロードしますか？")) return placeOf(client, true, "はい");
  if (client.app.purchaseRunning) return std::nullopt;
  if (client.app.ALERT()) {
    for (const char* button : kNoticeButtons) {
      if (const auto place = placeOf(client, true, button)) return place;
    }
    return std::nullopt;
  }
  if (!client.idle()) return std::nullopt;
  if (const auto developerPanel = placeOf(client, true, "mode_home")) return developerPanel;
  if (scene == "mode_logo" || scene == "mode_title_message" || scene == "mode_title") return Point{160, 300};
  if (scene == "mode_title_server") return placeOf(client, false, "general/base_1.png");
  return placeOf(client, false, scene == "mode_home" ? "general/close_button.png" : "bottom_menu/home.png");
}

}  // namespace

void goHome(Client& client) {
  for (int turn = 0; turn < kMostTurns; ++turn) {
    client.step(2);
    if (const std::optional<Point> place = nextTap(client)) {
      client.tap(*place);
    } else if (client.idle() && client.app.gm.currentName() == "mode_home") {
      return;
    }
  }
  throw std::runtime_error("the home screen was not reached");
}

}  // namespace tulvex::tools
