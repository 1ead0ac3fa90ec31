/*
 * Draws the ticket count and three skip buttons, for one, ten or a chosen number. For each button
 * a function turns the card and the player's VIP level into a `Choice`, and `addButton` greys the
 * closed ones. Stamina is left out of that decision and tested on the tap, so it is judged by its
 * value at that moment.
 */
#include "app/app.h"
#include "menus/currency_windows.h"
#include "scenes/mode_battle_prepare/skips.h"
#include "ui/toolkit.h"

namespace tulvex::prepare {
namespace {

constexpr int kManySkips = 10;

/// Whether a button is open, and what a tap on it does either way.
struct Choice {
  // A closed button may still carry an action, which is how a grey button opens the VIP window.
  bool open = false;
  Action action;
};

bool checkStamina(App& app, int64_t needed) {
  if (app.player.STAMINA >= needed) return true;
  // Below the recovery window, whose buttons it would cover.
  makeNoticeWindow(app.ui, "スタミナが足りません", {220, 40}, {160, 280});
  makeStaminaChargeView(app);
  return false;
}

/// A closed button that advertises the VIP level, if the player lacks it. The usual text is `before`, level, `after`.
Choice closedUntil(App& app, const api::VipHint& hint, std::string_view before, std::string_view after) {
  // Without a level in the hint, or once the player has reached it, the button is just closed. For
  // a hint of level 3, VIP 1 sees the advertisement and VIP 3 does not.
  if (!hint.level || (app.player.VIPLV > 0 && app.player.VIPLV >= *hint.level)) return {};
  const std::string text =
      hint.text.value_or(fmt::format("{}\nVIP{}{}\nVIP待遇を確認しましょう！", before, *hint.level, after));
  return {false, [&app, text, level = *hint.level] { makeVipSales(app, text, level); }};
}

Choice closedUntilManySkips(App& app, const api::StageCard& card) {
  return closedUntil(app, card.manySkips, "複数回スキップ機能は、", "で開放されます。");
}

// The whole cost is fixed when the panel is drawn: ten skips at 12 stamina need 120.
Choice skipping(App& app, const api::StageCard& card, int times, const Skip& skip) {
  return {true, [&app, needed = int64_t{card.stamina} * times, times, skip] {
            if (checkStamina(app, needed)) skip(times);
          }};
}

// With tickets in hand but `raid` below 1 the button is closed without a word; the daily ticket
// offer appears only when there are none.
Choice once(App& app, const api::StageCard& card, const Skip& skip) {
  if (card.raid >= 1 && card.raidcnt >= 1) return card.isPlayedOut() ? Choice{} : skipping(app, card, 1, skip);
  if (card.raidcnt > 0) return {};
  return closedUntil(app, card.dailyTickets, "スキップチケットは、", "から毎日貰えます。");
}

Choice tenTimes(App& app, const api::StageCard& card, const Skip& skip) {
  if (card.isHard()) return {};
  if (card.raid >= kManySkips && card.raidcnt >= kManySkips) return skipping(app, card, kManySkips, skip);
  return closedUntilManySkips(app, card);
}

// Having no tickets does not close this button: the tap says so instead. Only one skip's stamina
// is needed to open the dialog, which limits the count itself.
Choice chosenCount(Parent countGroup, App& app, const api::StageCard& card, const Skip& skip) {
  if (card.raid < kManySkips) return closedUntilManySkips(app, card);
  if (card.isPlayedOut()) return {};
  return {true, [countGroup, &app, card, skip] {
            if (card.raidcnt < 1) return makeNoticeWindow(app.ui, "チケットが足りません");
            if (checkStamina(app, card.stamina)) makeSkipCountView(countGroup, app, card, skip);
          }};
}

}  // namespace

void drawSkipPanel(Parent cardGroup, Parent countGroup, App& app, const api::StageCard& card, const Skip& skip) {
  setImage(cardGroup, "image/ui/stage_info/qe_raid.png", 112, 381);
  setImage(cardGroup, "image/ui/general/icon_raid.png", 34, 362, 0.45);
  drawText(cardGroup, "チケットで戦闘をスキップ", {12}).leftAt(55, 355);
  drawText(cardGroup, fmt::format("所持数 : {}枚", card.raidcnt), {11}).leftAt(55, 370);

  const auto addButton = [&](const char* picture, double x, const char* label, const Choice& choice) {
    const auto button = makeGeneralButton(cardGroup, picture, x, 397, label, {12, 0.53});
    button->setGreyed(!choice.open);
    onClick(app.ui, button, choice.action);
  };
  addButton("image/ui/general/button_104x61.png", 47, "1回", once(app, card, skip));
  addButton("image/ui/general/button_104x61.png", 107, "10回", tenTimes(app, card, skip));
  addButton("image/ui/general/button_123x55_b.png", 172, "回数指定", chosenCount(countGroup, app, card, skip));
}

}  // namespace tulvex::prepare
