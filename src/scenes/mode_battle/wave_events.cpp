/*
 * Breaks into a running fight with stories and hints, or drives the demo by a fixed timetable.
 * waveFormed sets the timers for one wave, and interrupt runs its action only after the fight has
 * paused. From then on the story or hint shown is responsible for resuming the fight; one that
 * ends without doing so leaves it standing still.
 */
#include "scenes/mode_battle/wave_events.h"

#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

constexpr int kAutoHintStep = 1000;
constexpr double kEarlyHintMs = 3000, kLateHintMs = 3600;
constexpr Point kLowMessage{160, 340}, kHighMessage{160, 280};
constexpr Point kHoleScale{1.2, 1.2};

Hint plainHint(std::string text, Point at) {
  return {.text = std::move(text), .message = at, .alpha = 0.8, .nomask = true};
}

}  // namespace

WaveEvents::WaveEvents(Session& session, Controls& controls, Ref<Shape> cover)
    : session_(session),
      controls_(controls),
      openingCover(std::move(cover)),
      tuto(tutoInit(session.layers.tutoGroup)) {}

void WaveEvents::waveFormed(int wave) {
  // The timers live in this group, so replacing it drops what the previous wave still had pending,
  // such as a hint that was waiting for a pause.
  del(delays_);
  delays_ = session_.scene.addGroup();
  if (session_.is(BattleKind::demo)) return scheduleDemo();
  scheduleStory(wave);
  scheduleHint(wave);
}

void WaveEvents::waveEnded(int wave, Action proceed) {
  const auto story = session_.dueStory(fmt::format("wave{}End", wave));
  story ? readCheckADV(session_.app, story, session_.scene.ifLive(std::move(proceed))) : proceed();
}

// Once `ms` have passed, tries to pause the fight and asks again every frame while that is
// refused. If the fight is neither running nor paused, or the controls wait for the next move, it
// gives up: `paused` does not run, and only the cover is removed.
void WaveEvents::interrupt(double ms, Action paused) {
  const auto retry = [this, paused = std::move(paused)] {
    battle::Fight& fight = *session_.fight;
    const bool on = fight.mode() == battle::Mode::Fighting || fight.mode() == battle::Mode::Paused;
    if (!on || controls_.waitsForNextMove()) return del(openingCover);
    fight.pause() ? paused() : interrupt(kFrameMs, paused);
  };
  delays_->to({.time = ms, .tag = battle::kBattleTag, .onComplete = retry});
}

void WaveEvents::scheduleStory(int wave) {
  const auto story = session_.dueStory(fmt::format("wave{}Begin", wave));
  if (!story) {
    // The opening begins in silence, and without its story nothing else would start the music.
    if (openingCover) session_.playBattleMusic();
    return del(openingCover);
  }
  if (wave == 1 && session_.post.cid == 1) session_.app.bgm.free();
  // On the first wave the story comes after 10 ms, and the cover stays until it has been read.
  // Later waves are seen for 1.5 s first.
  interrupt(wave == 1 ? 10 : 1500, [this, story] {
    readCheckADV(session_.app, story, session_.scene.ifLive([this] {
      del(openingCover);
      session_.playBattleMusic();
      session_.fight->resume();
    }));
  });
}

void WaveEvents::scheduleHint(int wave) {
  // A case that returns forgoes the auto hint below, so rules 95 to 98 show only their own hints.
  // The dragon rules skip it on wave 3 alone.
  switch (session_.rules()) {
    case 95:
      if (wave == 1) hintAtHero(10017, "烈火の踊り子の炎で後列を燃やせ！\nやっかいな敵を効率よく倒そう！");
      return;
    case 96:
      if (wave == 1) hintAtHero(10006, "鋼鉄の拳闘士のタフさは侮れない！\n後列を守る重要な立ち位置だ！");
      return;
    case 97:
      if (wave == 1) hintAtHero(10022, "天然の癒し手の能力は回復だ！\n安全に戦えるぞ！");
      return;
    case 98:
      if (wave == 1) interrupt(kEarlyHintMs, [this] { showHint(plainHint("攻撃は自動で行われます", kLowMessage)); });
      if (wave == 2) interrupt(kLateHintMs, [this] { hintAtSpecial(); });
      return;
    case battle::kRulesDragon:
      if (wave == 3) return;
      break;
    default: break;
  }
  // The flag is set when the hint ends, not when it is scheduled, so a hint that was dropped gets
  // another chance on the next wave.
  const bool untaught = !session_.app.local.tutorialFlag(kAutoHintStep);
  if (session_.briefing.autoOK && !session_.kind.autoLock && untaught)
    interrupt(kEarlyHintMs, [this] { hintAtAuto(); });
}

void WaveEvents::showHint(Hint hint) {
  // Hints are shown while the fight is paused, so one without an ending of its own gets the
  // default that resumes it.
  if (!hint.onEnd) hint.onEnd = [this] { session_.fight->resume(); };
  tuto->set(hint);
}

void WaveEvents::hintAtHero(int heroNo, std::string text) {
  interrupt(kLateHintMs, [this, heroNo, text = std::move(text)] {
    session_.fight->fillEnergy(heroNo);
    showHint(plainHint(text, kHighMessage));
  });
}

void WaveEvents::hintAtSpecial() {
  battle::Fight& fight = *session_.fight;
  const int hero = fight.firstHero().value_or(0);
  const auto face = fight.facePosition(hero);
  // The fight is already paused here; without a face to point at, it has to be resumed at once.
  if (!face) return fight.resume();
  fight.fillEnergy(hero);
  awaitsSpecial_ = true;
  showHint({.text = "スキルゲージが溜まったら\n必殺スキルを発動し敵をなぎ払え！",
            .hole = *face,
            .holeScale = kHoleScale,
            .message = kHighMessage,
            .onEnd = [] {}});
}

void WaveEvents::faceTapped() {
  // Clears the flag while testing it, so just the first tap after the hint resumes the fight, and
  // other taps on a face do nothing here.
  if (!std::exchange(awaitsSpecial_, false)) return;
  session_.fight->resume();
  tuto->dismiss();
}

void WaveEvents::hintAtAuto() {
  // Switching auto mode on only dismisses the hint; the resuming is left to onEnd, which also
  // takes this callback away again.
  controls_.onHintedAuto = [this] { tuto->dismiss(); };
  showHint({.text = "オートモードをONにすると\nバトルの自動進行が出来ます。",
            .hole = Controls::kAutoButton,
            .holeScale = kHoleScale,
            .message = kLowMessage,
            .onEnd = [this] {
              session_.app.local.setTutorialFlag(kAutoHintStep, 1);
              controls_.onHintedAuto = nullptr;
              session_.fight->resume();
            }});
}

void WaveEvents::scheduleDemo() {
  constexpr std::pair<double, int> kSpecials[] = {
      {3000, 10028}, {6000, 10007}, {6900, 10020}, {10000, 10032}, {11500, 10031}};
  constexpr double kFadeStartMs = 12500;
  battle::Fight& fight = *session_.fight;
  for (const auto& [ms, hero] : kSpecials) {
    fight.afterSteps(ms, [&fight, hero = hero] {
      // The energy must be filled first, as the special is fired in the same step without waiting
      // for the gauge.
      fight.fillEnergy(hero);
      fight.fireSpecial(hero);
    });
  }

  // Runs when the black cover is complete, 6 s after the fade began at 12.5 s; the title follows
  // another 2 s later.
  const auto leave = [this] {
    session_.fight->halt();
    session_.app.bgm.stop(100);
    session_.scene.after(2000, [this] { session_.app.gm.setView("mode_title_name"); });
  };
  fight.afterSteps(kFadeStartMs, [this, leave] {
    makeCover(session_.layers.resultGroup, kBlack)
        ->from({.time = 6000, .alpha = 0, .tag = battle::kBattleTag, .onComplete = leave});
  });
}

}  // namespace tulvex::battle_scene
