/*
 * Draws the popup for a hero's rise in layers: a shade, a window with title, thumbnails and power
 * figures, and a lower scrolling box of gained stats. `rankUpView` puts them all into one group,
 * so removing that group closes the whole popup, whether the shade or the close button was tapped.
 * The window and the box are drawn by separate functions that only need a parent. They share fixed
 * coordinates centred on x = 160.
 */
#include "menus/rank_up_view.h"

#include <cmath>

#include "app/app.h"
#include "app/game_rules.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

Ref<Image> part(Parent popup, std::string_view name, double x, double y, double scale = 0.5) {
  return setImage(popup, fmt::format("image/ui/hero/rankup/{}.png", name), x, y, scale);
}

void drawTitle(Parent popup, std::string_view title) {
  repeatMotion(part(popup, "rankup_back", 160, 90), {.time = 2000, .rotation = 360});
  part(popup, title, 160, 85);
  repeatMotionB(part(popup, "rankup_star", 235, 75), {.time = 1000, .scale = 0.7});
  repeatMotionB(part(popup, "rankup_star", 225, 85, 0.3).rotated(45), {.time = 1000, .scale = 0.4});
}

}  // namespace

void drawRiseWindow(Parent popup, App& app, const HeroRise& rise) {
  part(popup, "window1", 160, 220)->onTap(nullptr);
  drawTitle(popup, rise.title);
  makeHeroThum(popup, app, rise.hero, rise.before).at(110, 140);
  makeHeroThum(popup, app, rise.hero, rise.after).at(210, 140);
  part(popup, "bar", 160, 207.5).stretched(260, 50);
  for (const double y : {140, 215}) setImage(popup, "image/ui/gold_charge/arrow.png", 160, y);
  drawText(popup, "パワー", {.size = 14, .outline = Outline::None}).at(160, 195);
  drawText(popup, std::to_string(rise.powerBefore), {.size = 13}).rightAt(135, 215);
  drawText(popup, std::to_string(rise.powerAfter), {.size = 13}).leftAt(185, 215);
}

// The box spans y 245 to 345. The callers go on using the popup's coordinates for what they draw
// into the returned group.
Ref<Group> makeRiseBox(Parent popup, double scrollRange) {
  part(popup, "window2", 160, 295);
  return popup->add<ScrollView>(ScrollOptions{.control = Box::around({160, 295}, {220, 100}), .height = scrollRange})
      ->content;
}

void drawRiseGains(Parent popup, const std::vector<std::pair<std::string, double>>& gains) {
  constexpr double kFirstLine = 277, kLinePitch = 15, kLastVisibleLine = 325;
  // The size becomes a double before 1 is taken off, as an unsigned 0 - 1 would wrap round. Five
  // gains put the last line at 277 + 15 * 4 = 337, which makes a scroll range of 12; with four or
  // fewer the range is negative.
  const double lastLine = kFirstLine + kLinePitch * (static_cast<double>(gains.size()) - 1);
  const auto box = makeRiseBox(popup, lastLine - kLastVisibleLine);
  drawText(box, "上昇パラメータ", {.size = 13, .color = {255, 255, 0}}).at(160, 260);
  double y = kFirstLine;
  for (const auto& [key, amount] : gains) {
    // Fractions are cut off before formatting, so a gain of 12.7 is shown as 12.
    const std::string line = fmt::format("{} +{}", statLabel(key), numberText(std::floor(amount)));
    drawText(box, line, {.size = 11, .color = {255, 140, 0}}).at(160, y);
    y += kLinePitch;
  }
}

void rankUpView(Parent parent, App& app, const api::HeroRankUp& rise, Action onDone) {
  app.sound.play("sound/SE3.wav");
  auto popup = parent->addGroup();
  // The popup goes before `onDone` runs, so whatever that action draws never shares the parent
  // with it. An empty action is allowed.
  const auto close = [popup, onDone = std::move(onDone)] {
    popup->remove();
    if (onDone) onDone();
  };
  makeShade(popup)->onTap(close);
  // The reply holds just the new rank, so the old badge is taken as one rank lower in the same
  // colour: rank 5 shows 4 and 5. Without an `apower`, both sides show the old power.
  drawRiseWindow(popup, app,
                 {.title = "rankup",
                  .hero = rise.hero,
                  .before = {.rank = rise.rank - 1, .color = rise.color},
                  .after = {.rank = rise.rank, .color = rise.color},
                  .powerBefore = rise.bpower,
                  .powerAfter = rise.apower.value_or(rise.bpower)});
  drawRiseGains(popup, rise.params);
  Push(app.ui, setImage(popup, "image/ui/general/close_button.png", 290, 85), close);
}

}  // namespace tulvex
