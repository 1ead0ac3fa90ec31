/*
 * Builds the controls over the battlefield and turns taps into calls on the session's fight. Part
 * of the state lives in what is drawn: the pause menu is open while its layer holds something, and
 * the next-wave arrow is waiting while its alpha is above zero. The constructor runs before the
 * fight exists, so it takes its settings from the briefing; the tap handlers need the fight to be
 * there.
 */
#include "scenes/mode_battle/controls.h"

#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

constexpr int kHurrySeconds = 20;

Ref<Image> art(Parent parent, std::string_view name, double x = 0, double y = 0, double scale = 0.5) {
  return setImage(parent, fmt::format("image/document/battle/{}.png", name), x, y, scale);
}

Ref<Text> menuLabel(Parent menu, std::string_view text, double x) {
  return drawText(menu, text, {.outline = Outline::None}).at(x, 295);
}

}  // namespace

void Controls::Switch::show(bool isOn) const {
  // Both pictures lie on the same spot, so exactly one may be visible.
  on->isVisible = isOn;
  off->isVisible = !isOn;
}

Controls::Controls(Session& session) : session_(session) {
  const battle::Layers& layers = session.layers;
  const Briefing& briefing = session.briefing;
  button_pause =
      makeSwitch(layers.pauseButtonGroup, {300, 20}, "pause", "pause_on", briefing.pauseOK, [this] { togglePause(); });
  button_auto = makeSwitch(layers.uiGroup, kAutoButton, "AUTO", "AUTO_on", briefing.autoOK, [this] { toggleAuto(); });
  // Only the look is set here. setAuto would reach for the fight, which takes its own starting
  // value from the same setup.
  button_auto.show(briefing.setup.autoFlag);
  makeNextMove();
  makeCounter("chest", {20, 20}, 25);
  makeCounter("gold_mark", {100, 20}, {});
  art(layers.uiGroup, "bar", 160, 60);
}

Controls::Switch Controls::makeSwitch(Parent layer, Point at, const std::string& offName, const std::string& onName,
                                      bool usable, Action action) {
  auto button = layer->addGroup().at(at);
  const Switch looks{art(button, offName), art(button, onName)};
  looks.show(false);
  // An unusable button is hidden but still built, so show can be called on it in either case.
  button->isVisible = usable;
  Push(session_.app.ui, button, std::move(action));
  return looks;
}

void Controls::makeNextMove() {
  nextMove = session_.layers.uiGroup->addGroup().at(280, 230).scaled(0.5).withAlpha(0);
  repeatMotionB(art(nextMove, "battle_arrow", 0, 0, 1), {.time = 400, .x = 4, .scale = 0.95});
  // At the group's scale of 0.5 around x 280, the span from -560 to 80 becomes 0 to 320.
  newRect(nextMove, -560, -300, 640, 420, kInvisible);  // The whole width of the field takes the tap.
  nextMove->onTap([this] {
    // Hidden before nextWave, so waitsForNextMove is already false when the fight moves on.
    showNextMove(false);
    session_.fight->nextWave();
  });
}

void Controls::makeCounter(const std::string& icon, Point at, std::optional<double> width) {
  const auto picture = art(session_.layers.uiGroup, icon, at.x, at.y);
  // A width of 100 with 25 asked for gives a factor of 0.25. Without a wanted width, or with a
  // picture that has none to divide by, the scale from art stays.
  if (width && picture->width() > 0) picture.scaled(*width / picture->width());
  art(session_.layers.uiGroup, icon + "_frame").leftAt(at.x, at.y)->toBack();
}

void Controls::showWave(int wave, int maxwave) {
  // The old label goes before the early return, so a battle of one wave ends up with no label.
  del(waveLabel_);
  if (maxwave <= 1) return;
  waveLabel_ = session_.layers.uiGroup->addGroup().at(50, 60);
  art(waveLabel_, "bar");
  drawText(waveLabel_, fmt::format("WAVE {}/{}", wave, maxwave), {.outline = Outline::Full});
}

void Controls::timeViewFunc(int timeLeft) {
  // The limit itself is not yet hurried: 20 is drawn white, 19 red and pulsing.
  const bool hurry = timeLeft < kHurrySeconds;
  del(time);
  time = drawText(session_.layers.uiGroup, makeCountDown(timeLeft),
                  {.size = 14, .color = hurry ? Color{255, 100, 100} : kWhite, .outline = Outline::Full})
             .at(160, 60);
  if (!hurry) return;
  // The growth ends at 480 ms, just when the delayed shrinking starts, so one beat lasts 960 ms.
  time->to({.time = 480, .scale = 1.1, .tag = battle::kBattleTag});
  time->to({.time = 480, .delay = 480, .scale = 1, .tag = battle::kBattleTag});
}

// The menu's contents stand for the paused state. pause may refuse, in which case the menu stays
// empty and the button keeps its normal look. The menu's own start button comes through here too
// and clears the menu it sits in.
void Controls::togglePause() {
  const Ref<Group>& menu = session_.layers.pauseGroup;
  if (!menu->empty()) {
    menu->clear();
    session_.fight->resume();
  } else if (session_.fight->pause()) {
    openPauseMenu();
  }
  button_pause.show(!menu->empty());
}

void Controls::openPauseMenu() {
  const Ref<Group>& menu = session_.layers.pauseGroup;
  Ui& ui = session_.app.ui;
  makeShade(menu, {0, 0, 0, 150});
  onClick(ui, art(menu, "button_withdraw", 60, 240), [this] { session_.endSceneFunc(Leaving::End); });
  menuLabel(menu, "撤退", 60);
  makeMusicSwitch();
  onClick(ui, art(menu, "button_start", 260, 240), [this] { togglePause(); });
  menuLabel(menu, "再開", 260);
}

void Controls::makeMusicSwitch() {
  App& app = session_.app;
  const auto button = art(session_.layers.pauseGroup, "button_sound", 160, 240);
  const auto label = menuLabel(session_.layers.pauseGroup, "", 160);
  const auto redraw = [&app, button, label] {
    // The label follows the volume itself instead of a flag, so it is right each time the menu is
    // opened.
    const bool on = app.bgm.volume > 0;
    button->fill = on ? kWhite : Color{150, 150, 150};
    label->setText(on ? "音楽:ON" : "音楽:OFF");
  };
  redraw();
  onClick(app.ui, button, [&app, redraw] {
    // Effects are set to the same volume as the music. Switching on gives the default volume, not
    // the one that was set before.
    app.sound.volume = app.bgm.volume = app.bgm.volume > 0 ? 0 : Music::defVolume;
    app.bgm.volchange(app.bgm.volume);
    redraw();
  });
}

void Controls::toggleAuto() {
  const battle::Mode mode = session_.fight->mode();
  // A pending hint is answered first, whatever the fight's mode or autoLock say, and AUTO is
  // already on when its callback runs.
  if (onHintedAuto) {
    setAuto(true);
    onHintedAuto();
  } else if ((mode == battle::Mode::Fighting || mode == battle::Mode::Leaving) && !session_.kind.autoLock) {
    setAuto(!session_.fight->autoFlag());
  }
}

// Keeps the fight, the button and the idle timer in step, so taps change AUTO through here alone.
// The idle timer is off while AUTO fights, as the player may not touch the screen for long.
void Controls::setAuto(bool on) {
  session_.fight->setAuto(on);
  button_auto.show(on);
  session_.app.platform.idleTimer = !on;
}

}  // namespace tulvex::battle_scene
