#include "menus/rank_up_view.h"

#include <cmath>

#include "app/app.h"
#include "app/game_rules.h"
#include "menus/thumbnails.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

Ref<Image> part(Parent popup, std::string_view name, double x, double y, double scale = 0.5) {
  return setImage(popup, fmt::format("image/ui/hero/rankup/{}.png", name), x, y, scale);
}

void drawTitle(Parent popup) {
  repeatMotion(part(popup, "rankup_back", 160, 90), {.time = 2000, .rotation = 360});
  part(popup, "rankup", 160, 85);
  repeatMotionB(part(popup, "rankup_star", 235, 75), {.time = 1000, .scale = 0.7});
  repeatMotionB(part(popup, "rankup_star", 225, 85, 0.3).rotated(45), {.time = 1000, .scale = 0.4});
}

void drawBeforeAndAfter(Parent popup, App& app, const api::HeroRankUp& rise) {
  makeHeroThum(popup, app, rise.hero, HeroBadge{.rank = rise.rank - 1, .color = rise.color}).at(110, 140);
  makeHeroThum(popup, app, rise.hero, HeroBadge{.rank = rise.rank, .color = rise.color}).at(210, 140);
  part(popup, "bar", 160, 207.5).stretched(260, 50);
  for (const double y : {140, 215}) setImage(popup, "image/ui/gold_charge/arrow.png", 160, y);
  drawText(popup, "パワー", {.size = 14, .outline = Outline::None}).at(160, 195);
  drawText(popup, std::to_string(rise.bpower), {.size = 13}).rightAt(135, 215);
  drawText(popup, std::to_string(rise.apower.value_or(rise.bpower)), {.size = 13}).leftAt(185, 215);
}

void drawGains(Parent popup, const api::HeroRankUp& rise) {
  constexpr double kFirstLine = 277, kLinePitch = 15, kLastVisibleLine = 325;
  part(popup, "window2", 160, 295);
  const double lastLine = kFirstLine + kLinePitch * (static_cast<double>(rise.params.size()) - 1);
  auto list = popup->add<ScrollView>(
      ScrollOptions{.control = Box::around({160, 295}, {220, 100}), .height = lastLine - kLastVisibleLine});
  drawText(list->content, "上昇パラメータ", {.size = 13, .color = {255, 255, 0}}).at(160, 260);
  double y = kFirstLine;
  for (const auto& [key, amount] : rise.params) {
    const std::string line = fmt::format("{} +{}", statLabel(key), numberText(std::floor(amount)));
    drawText(list->content, line, {.size = 11, .color = {255, 140, 0}}).at(160, y);
    y += kLinePitch;
  }
}

}  // namespace

void rankUpView(Parent parent, App& app, const api::HeroRankUp& rise, Action onDone) {
  app.sound.play("sound/SE3.wav");
  auto popup = parent->addGroup();
  const auto close = [popup, onDone = std::move(onDone)] {
    popup->remove();
    if (onDone) onDone();
  };
  makeShade(popup)->onTap(close);
  part(popup, "window1", 160, 220)->onTap(nullptr);
  drawTitle(popup);
  drawBeforeAndAfter(popup, app, rise);
  drawGains(popup, rise);
  Push(app.ui, setImage(popup, "image/ui/general/close_button.png", 290, 85), close);
}

}  // namespace tulvex
