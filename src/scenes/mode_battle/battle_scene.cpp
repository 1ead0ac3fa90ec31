/*
 * Takes a battle from its post to its ending. init builds the Session and then either reads the
 * bundled demo or lets loadBattle fetch a Briefing; both ways meet in start, which stores the
 * briefing, builds the controls and wave events and creates the Fight last. From then on play
 * passes frames to the fight, and the fight answers through the callbacks made in events(). The
 * session is what these pieces share, and its fight pointer is null until start has run and again
 * after final.
 */
#include "chara/library.h"
#include "menus/menu.h"
#include "menus/message_dialog.h"
#include "scenes/mode_battle/endings.h"
#include "scenes/mode_battle/result_parts.h"
#include "scenes/mode_battle/wave_events.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

/// Every kind of battle: loads it, lets the fight run, and hands over to the ending that it comes to.
class BattleScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override {
    makeMenu(app, MenuCase::Del);
    removeBackKey(app);
    app.gm.BACKKEYFLAG = app.gm.TOUCH_EFF = false;
    app.gm.BUTTONCASE = "";
    app.bgm.stop(0);
    Session& session = session_.emplace(*this, post.get<BattlePost>());
    // The cover goes up before loading begins. Its presence also tells start to leave the music
    // alone, and the wave events receive it.
    if (session.post.opening && session.post.cid == 1) openingCover = makeCover(session.layers.resultGroup, kBlack);

    // The demo asks the server for nothing, so the loading sign stops at once and the fight is set
    // up half a second later.
    if (session.is(BattleKind::demo)) {
      app.gm.loading.stopFunc();
      after(500, [this] { startDemo(); });
      return;
    }
    app.gm.loading.playFunc();
    loadBattle(
        *this, session.post, [this](const Briefing& briefing) { start(briefing); },
        [this](LoadFailure failure) { refuse(failure); });
  }

  void play() override {
    // There is no fight while the battle loads, nor after a refused one.
    if (session_->fight) session_->fight->play();
  }

  void onSystem(SystemEvent event) override {
    if (event == SystemEvent::Resume && session_->fight) session_->fight->restartTiming();
  }

  void final() override {
    // Puts back what init, start and the AUTO button may have switched off.
    app.gm.BACKKEYFLAG = app.gm.TOUCH_EFF = true;
    app.platform.idleTimer = true;
    // Members are destroyed in reverse order, so without this the fight would outlive the controls
    // and wave events that its callbacks reach.
    session_->fight.reset();
  }

 private:
  chara::Library& characters() { return app.state<chara::Library>(); }

  void startDemo() {
    const auto demo = demoBriefing(app);
    // The lineup is checked here as well as in start, because start would answer a bad one with a
    // network error, while a demo should just give way to the title.
    demo&& battle::Fight::canFight(demo->setup.lineup) ? start(*demo) : skipDemo();
  }

  void skipDemo() { app.gm.setView("mode_title_name"); }

  void refuse(LoadFailure failure) {
    if (failure == LoadFailure::Network) return NetworkErrorMessage(app);
    app.gm.loading.stopFunc();
    showMessage(app, failure == LoadFailure::NoStamina ? "スタミナが足りません！" : "ネットワークエラー",
                ifLive([this] { app.gm.setView("mode_home"); }));
  }

  void start(const Briefing& briefing) {
    // Checked before anything is built, so a refused battle leaves no controls behind.
    if (!battle::Fight::canFight(briefing.setup.lineup)) return refuse(LoadFailure::Network);
    Session& session = *session_;
    // The briefing has to be in the session first, since the Controls constructor reads it. The
    // controls come next, because the wave events take a reference to them.
    session.briefing = briefing;
    if (session.kind.autoLock) app.platform.idleTimer = false;
    waveEvents_.emplace(session, controls_.emplace(session), openingCover);
    if (!openingCover) session.playBattleMusic();
    // Creating and starting are separate steps: dressWave asks session_->fight for maxwave, so the
    // pointer must be set before the fight can report its first wave.
    session.fight = std::make_unique<battle::Fight>(briefing.setup, session.layers, services(), events());
    session.fight->start();
    // Watching an arena_replay does not store it again, as that kind has recorded set to false.
    if (session.kind.recorded) uploadReplay(session);
  }

  battle::FightServices services() {
    return {.sound = app.sound,
            .bgm = app.bgm,
            .characters = characters(),
            .specialName =
                [this](int motionFile) {
                  const auto skills = app.masters.skills(motionFile);
                  return skills.empty() ? "" : skills.front().name;
                },
            .heroThumbnail =
                [this](Parent parent, const battle::CharaParams& record) {
                  const HeroBadge badge = badgeOf(app, record);
                  // The level is left empty, so the badge carries rank, color and attribute alone.
                  return makeHeroThum(parent, app, record.no,
                                      HeroBadge{{}, badge.rank, badge.color, attributeOf(app, record.no)});
                },
            .itemThumbnail = [this](Parent parent, int item) { return makeItemThum(parent, app, item); }};
  }

  battle::FightEvents events() {
    // Wraps a result view so that the kind is looked at when the ending comes. In a demo each of
    // the three outcomes leads to the title.
    const auto ending = [this](void (*show)(Session&)) {
      return [this, show] { session_->is(BattleKind::demo) ? skipDemo() : show(*session_); };
    };
    return {.onWaveSetup = [this](int wave) { dressWave(wave); },
            .onWaveFormed = [this](int wave) { waveEvents_->waveFormed(wave); },
            .onWaveStart = [this] { app.gm.loading.stopFunc(); },
            .onTime = [this](int timeLeft) { controls_->timeViewFunc(timeLeft); },
            .onNextMove = [this](bool shown) { controls_->showNextMove(shown); },
            .onWaveEnd = [this](int wave, Action proceed) { waveEvents_->waveEnded(wave, std::move(proceed)); },
            .onFaceTap = [this] { waveEvents_->faceTapped(); },
            .onVictory = ending(resultViewFunc),
            .onDefeat = ending(loseResultViewFunc),
            .onDragonEnd = ending(loseEventResult)};
  }

  /// The last background serves the waves for which the list has none.
  void dressWave(int wave) {
    const auto& names = session_->briefing.backgrounds;
    // Waves count from 1. With three names, wave 2 takes index 1, and wave 5 takes min(5, 3) - 1 =
    // 2, the last. The list needs at least one entry, or the index would wrap below zero.
    const std::string& entry = names[std::min(static_cast<size_t>(wave), names.size()) - 1];
    const std::string name = entry.empty() ? "1" : replaceAll(entry, "@", "");
    // An @ in the entry mirrors the picture through a negative width: "@final2" draws final2.png
    // flipped. An empty entry falls back to picture 1.
    setImage(session_->layers.bgGroup, "image/document/battle_bg/" + name + ".png")
        .at(kScreenCenter)
        .stretched(contains(entry, "@") ? -kScreenWidth : kScreenWidth, kScreenHeight);
    controls_->showWave(wave, session_->fight->maxwave());
  }

  // The order of these members matters: the controls and wave events refer to the session, so they
  // are declared after it and destroyed before it.
  std::optional<Session> session_;
  std::optional<Controls> controls_;
  std::optional<WaveEvents> waveEvents_;
  Ref<Shape> openingCover;
};

}  // namespace
}  // namespace tulvex::battle_scene

namespace tulvex::scenes {

Ref<Scene> mode_battle(Group& camera, App& app) { return camera.add<battle_scene::BattleScene>(app); }

}  // namespace tulvex::scenes
