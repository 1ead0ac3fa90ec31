/*
 * Draws one gacha as two pages on a strip, `scl`, that slides sideways behind a clip. The
 * constructor lays out both pages at once, and slide() moves between them. moveFlag is shared by
 * the slide and the press animation of the roll buttons, so neither starts while the other runs.
 * The panel sends no requests itself: taps, rolls and the end of the free countdown go out through
 * Events.
 */
#include "scenes/mode_gacha/panel.h"

#include "menus/screen_parts.h"

namespace tulvex::gacha {
namespace {

using api::GachaKind;

// How far the strip moves left. The rolls drawn at x 480 and 590 then stand at 120 and 230, while
// the front page's 97 goes to -263.
constexpr double kSecondPage = 360;
constexpr double kButtonY = 55;  // From the window's centre, as is everything in a panel.

}  // namespace

Ref<Image> art(Parent parent, std::string_view name, double x, double y, double scale) {
  return setImage(parent, fmt::format("image/ui/gacha/{}.png", name), x, y, scale);
}

void drawPrice(Parent parent, std::string_view box, Point at, GachaKind kind, std::optional<int64_t> price,
               double markLeft) {
  art(parent, box, at.x, at.y);
  // An amount moves 8 points right to make room for the mark; "無料" has no mark and stays centred.
  drawText(parent, price ? std::to_string(*price) : "無料", {.size = 15}).at(at.x + (price ? 8 : 0), at.y);
  if (price)
    setImage(parent, kind == GachaKind::bronze ? "image/ui/general/icon_gold.png" : "image/ui/general/icon_gem.png",
             at.x - markLeft, at.y, 0.4);
}

Panel::Panel(Group& parent, App& app, GachaKind kind, const api::GachaState& state, Events events)
    : Group(parent), app_(app), kind_(kind), record_(state.of(kind)), events_(std::move(events)), scl(addGroup()) {
  const bool normal = kind == GachaKind::bronze;
  // The same heights as the two windows the scene draws, so a change here needs the same change
  // there.
  y = normal ? 135 : 325;
  clipTo(this, Box::around({160, normal ? 2.5 : 9.5}, {260, 150}));
  drawFront();
  art(scl, "arrow", 410, 7.5)->onTap([this] { slide(false); });
  // Applies to the bronze gacha alone. With a price of 1000 and 800 gold the roll is greyed if
  // goldchance is 0, but not if it is 1. A shortage in the gold gacha shows up in the answer to
  // the roll.
  const auto lacks = [&](int64_t price) { return normal && state.playerGold < price && state.goldchance == 0; };
  drawRoll(1, 480, !record_.isFree && lacks(record_.priceOne));
  drawRoll(10, 590, lacks(record_.priceTen));
}

void Panel::drawFront() {
  art(scl, fmt::format("get_{}/chest1", nameOf(kind_)), 97, -8, 0.23);
  art(scl, "ber2", 97, 52);
  const double size = kind_ == GachaKind::bronze ? 11 : 13;
  fitWidth(drawText(scl, record_.front_info, {.size = size, .align = Align::Center}).at(97, 52), 118);
  drawFreeStatus();
  drawPrice(scl, "ber", {224, 21}, kind_, record_.isFree ? std::nullopt : std::optional(record_.priceOne));
  art(scl, "open_button", 220, kButtonY);
  drawText(scl, " 詳細 →", {.size = 15}).at(220, kButtonY);
  newRect(scl, 5, -45, 270, 115, kInvisible)->onTap([this] { slide(true); });
}

void Panel::drawFreeStatus() {
  const bool normal = kind_ == GachaKind::bronze;
  art(scl, "ber2", 224, -19).stretched(124, 48);
  // With a freeMax of 5 and a freeCnt of 2 this reads 3/5.
  if (normal)
    drawText(scl, fmt::format("無料回数 {}/{}", int64_t{record_.freeMax} - record_.freeCnt, record_.freeMax),
             {.size = 11})
        .at(224, -33);
  const Point at{224, normal ? -12.0 : -19.0};
  // These two cases need no countdown, so the timer below is not started.
  if (record_.isFree || (normal && record_.usedUp)) {
    drawText(scl, record_.isFree ? "無料でまわせます" : "本日の無料分終了", {}).at(at);
    return;
  }
  const auto words = [](double seconds) { return "１回無料まで\n" + makeCountDown(seconds); };
  const auto timerText =
      scl
          ->add<Text>(TextSpec{
              .text = words(record_.waittime), .size = normal ? 10.0 : 12.0, .align = Align::Center, .bold = true})
          .at(at);
  // The closure keeps its own count. A waittime of 3 shows 3, then 2 and 1, and the third tick
  // reports the free roll. The timer is stopped first, since the new panel arrives only with a
  // later reply and further ticks would ask again every second.
  countDownTimer = every(1000, [this, timerText, words, left = static_cast<double>(record_.waittime)]() mutable {
    if (--left > 0) return timerText->setText(words(left));
    stopCountDown();
    events_.onFreeAgain();
  });
}

void Panel::drawRoll(int count, double atX, bool greyed) {
  const bool single = count == 1;
  drawText(scl, fmt::format("{}回まわす", count), {.size = 17, .color = kBlack}).at(atX, -32);
  flexibleLengthText(scl, single ? record_.more_info : record_.more_info10, {.color = kBlack}, 21).at(atX, -8);
  const int64_t price = single ? record_.priceOne : record_.priceTen;
  // The free roll applies to the single roll; the roll of 10 shows its price even then.
  drawPrice(scl, "ber4", {atX, 21}, kind_, single && record_.isFree ? std::nullopt : std::optional(price));
  const auto button = art(scl, "open_button", atX, kButtonY);
  if (greyed) button->fill = {150, 150, 150};
  drawText(scl, "まわす", {.size = 15, .color = greyed ? Color{130, 130, 130} : kWhite}).at(atX, kButtonY);

  onClick(app_.ui, newRect(scl, 0, 0, 100, 55, kInvisible).at(atX, kButtonY), [this, button, count] {
    // Sets the flag and drops the tap if it was already set, so a double tap gives one roll. The
    // flag is released after the 150 ms press animation, just before onRoll.
    if (std::exchange(moveFlag, true)) return;
    events_.onTap();
    button->to({.time = 50, .scale = 0.55});
    button->to({.time = 100, .delay = 50, .scale = 0.5, .onComplete = [this, count] {
                  moveFlag = false;
                  events_.onRoll(count);
                }});
  });
}

// Does nothing during a movement or when that page is already showing. opened_ changes at the end
// of the 500 ms, so isOpened() still gives the old page while the strip moves, and onOpened runs
// after the change.
void Panel::slide(bool open) {
  if (moveFlag || opened_ == open) return;
  app_.sound.click();
  events_.onTap();
  moveFlag = true;
  scl->to({.time = 500, .x = open ? -kSecondPage : 0, .ease = Ease::OutCubic, .onComplete = [this, open] {
             opened_ = open;
             moveFlag = false;
             if (open) events_.onOpened();
           }});
}

}  // namespace tulvex::gacha
