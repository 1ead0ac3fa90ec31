/*
 * Fills a group with the details of one dragon soul: name, level, a gauge of the quantity held
 * against the next level's need, and a scrolling text of effects. Opening clears the group first
 * and closing is that same clear, so one popup at most is in it. Whether the soul counts as
 * complete is decided once and steers both the level label and the wording of the effects. The
 * number of opened slots is read separately from a saved file.
 */
#include "menus/soul_detail.h"

#include <algorithm>
#include <limits>

#include "app/game_rules.h"
#include "core/text.h"
#include "menus/popups.h"
#include "menus/thumbnails.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr int kFirstHeroUsetype = 10000;

// Gives one line for each stat with a positive amount, and no text at all for a `usetype` from
// 10000 up.
std::string effectText(const SoulMaster& soul, bool withValues) {
  if (soul.usetype >= kFirstHeroUsetype) return "";
  const std::string_view attribute = attributeName(soul.usetype);
  // A `usetype` without an attribute name is worded as applying to allies in general.
  const std::string whose = attribute.empty() ? "仲間の" : fmt::format("{}属性の仲間の", attribute);
  std::string text;
  for (const auto& [stat, amount] : soul.stats) {
    if (amount <= 0) continue;
    // With values, "ac" is worded as an added amount and the other stats as a factor: 2 reads
    // "2増加させる" for "ac" but "2倍にする" elsewhere. Without values all of them just say that the stat
    // increases.
    text += fmt::format("{}{}を{}{}\n", whose, stat.label, withValues ? numberText(amount) : "",
                        stat.key == "ac" || !withValues ? "増加させる" : "倍にする");
  }
  return text;
}

void drawEffects(Parent popup, const SoulMaster& soul, bool withValues) {
  constexpr double kHeightInView = 80;
  setImage(popup, "image/ui/general/brown_370x130.png").at(160, 250).scaled(0.52, 0.65);
  const auto text =
      drawText(popup, effectText(soul, withValues), {.size = 10, .boxWidth = 170}).anchored(0, 0).at(75, 210);
  // The text is made in the popup first because its height sets the scroll range, and is then
  // moved into the view. A height of 200 gives a range of 120.
  const auto view = popup->add<ScrollView>(
      ScrollOptions{.control = Box::around({160, 250}, {200, 85}), .height = text->height() - kHeightInView});
  view->content->insert(text);
}

}  // namespace

int dragonSoulNum(const App& app) {
  const auto opened = toInteger(app.files.dataLoadSys("dragonSoulNum").value_or(""));
  // A missing or unreadable number counts as 0, and the clamp comes before the cast so that a huge
  // value cannot wrap.
  return static_cast<int>(std::clamp<int64_t>(opened.value_or(0), 0, std::numeric_limits<int>::max()));
}

void makeDragonSoulDetailView(Parent dsDetailGroup, App& app, const DragonSoulEntry& entry, bool tellsIncomplete) {
  const SoulRow& soul = entry.dragonSouls;
  const bool complete = soul.lv > 0 || !tellsIncomplete;
  // Handlers on the popup's nodes keep this action, and those nodes live inside the group, so a
  // plain pointer to it is enough.
  const Action close = [group = &*dsDetailGroup] { group->clear(); };
  close();
  const auto popup = dsDetailGroup->addGroup();
  onClick(app.ui, makeContentShade(popup), close);
  makeGeneralWindow(popup, 160, 220, 240, 180, {.fill = kBlack, .bgImage = "image/ui/general/base_4.png"})
      ->blockInput();

  makeItemThum(popup, app, soul.no).at(85, 175);
  setImage(popup, "image/ui/dragonsoul/name_bar.png").at(185, 160).scaled(0.42, 0.5);
  flexibleLengthText(popup, entry.dragonSoulMasters.name, {11}, 32).leftAt(120, 160);
  drawText(popup, complete ? fmt::format("Lv：{}", soul.lv) : "未獲得", {12, kWhite, Outline::Full}).leftAt(120, 187.5);
  const int need = dragonSoulLvUpNum(soul.lv);
  // The gauge stops at full while the text keeps the true quantity: 45 held of 30 needed fills it
  // and reads 45/30.
  makeImgGauge(popup, 70, 10).at(205, 187.5)->updateGauge(std::min(soul.qty, need), need);
  drawText(popup, fmt::format("{}/{}", soul.qty, need), {10, kWhite, Outline::Full}).at(205, 187.5);

  drawEffects(popup, entry.dragonSoulMasters, complete);
  makeCloseButton(app.ui, popup, 275, 135, close);
}

}  // namespace tulvex
