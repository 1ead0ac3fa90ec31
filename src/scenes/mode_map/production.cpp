#include "scenes/mode_map/production.h"

#include <algorithm>

#include "app/download.h"
#include "app/posts/prepare_post.h"
#include "menus/announcements.h"
#include "menus/home_state.h"
#include "menus/menu.h"
#include "menus/screen_parts.h"
#include "menus/stories.h"

namespace tulvex::campaign {
namespace {

/// A story that opens a facility, and the home screen's pointer to it.
struct Unlock {
  int story, tutorialStep;
  const char* announcement;
};

constexpr std::array<Unlock, 6> unlockTutorials{{{1041, 800, "gacha"},
                                                 {1074, 500, "timerift"},
                                                 {1088, 900, "trial"},
                                                 {1091, 400, "eqimp"},
                                                 {1109, 600, "crusade"},
                                                 {1124, 700, "grandarena"}}};

class ProductionPlayer : public Group {
 public:
  ProductionPlayer(Group& layer, App& app, const Ref<Strip>& strip, api::Production production, Action onEnd)
      : Group(layer), app_(app), strip_(strip), production_(std::move(production)), onEnd_(std::move(onEnd)) {
    app.gm.front_ui->alpha = 0;
    makeShade(this, kInvisible);
    report();
    playNext();
  }

 private:
  void report() {
    api::finishProduction(app_.server, production_.no, [this, self = Ref(this)] {
      app_.state<HomeState>().HOMERELOAD = {};
      saved_ = true;
    });
  }

  void playNext() {
    if (next_ == production_.steps.size()) return whenSaved([this] { endOnMap(); });
    using Kind = api::ProductionStep::Kind;
    const api::ProductionStep step = production_.steps[next_++];
    const Action goOn = ifLive([this] { playNext(); });
    switch (step.kind) {
      case Kind::OpenPoint: opened_.push_back(step.number); return goOn();
      case Kind::Nothing: return goOn();
      case Kind::Move: return strip_->walk(step.number, step.moveTo, goOn) ? void() : goOn();
      case Kind::Story: return tell(step.number, ifLive([this, step, goOn] { followStory(step.number, goOn); }));
      case Kind::StageCard: return leave("mode_battle_prepare", PreparePost{.stage = step.number}, Transition::Up);
      case Kind::Battle: return leave("mode_battle", BattlePost{.cid = step.number, .endScene = "mode_map"});
      case Kind::Clear: return leave("mode_map", {}, Transition::White, true);
    }
  }

  void tell(int story, Action then) { readCheckADV(app_, checkExistADV(app_, story), std::move(then)); }

  void followStory(int story, const Action& goOn) {
    const auto unlock = std::ranges::find(unlockTutorials, story, &Unlock::story);
    if (unlock != unlockTutorials.end()) pendingUnlock_ = *unlock;
    if (story == 1003) return download(6, ifLive([this, goOn] { tell(1069, goOn); }));
    story == 1073 ? download(8, goOn) : goOn();
  }

  void download(int group, const Action& then) {
    networkFileDL(app_, {group}, Lore::InOrder, [&app = app_, then] { networkMusicDL(app, Lore::Random, then); });
  }

  /// Goes on once the server has answered, and no scene change would swallow a request for another. A production
  /// that is not yet saved is reported again at once, and then every second.
  void whenSaved(const Action& then) {
    if (!saved_) report();
    const Job resend = every(1000, [this] { report(); });
    waiting_ = eachFrame([this, resend, then] {
      if (!saved_ || !app_.gm.isSettled()) return;
      resend.cancel();
      waiting_.cancel();
      rebuildMenu();
      then();
    });
  }

  /// The new menu gets its return button back without a new entry in the history.
  void rebuildMenu() {
    app_.gm.front_ui->alpha = 1;
    makeMenu(app_, MenuCase::Set);
    const auto history = app_.gm.BACKMODEDATA;
    setupBackKey(app_, "mode_home");
    app_.gm.BACKMODEDATA = history;
  }

  /// The home screen's pointer is armed once the player has closed the announcement.
  void announceUnlock() {
    if (!pendingUnlock_) return;
    announceInTurn(app_, {pendingUnlock_->announcement},
                   [&app = app_, step = pendingUnlock_->tutorialStep] { app.local.armTutorial(step); });
    pendingUnlock_.reset();
  }

  /// Only a production that clears the chapter tells of what it opened; one that leads to a stage keeps it.
  void leave(const std::string& scene, const Post& post, Transition transition = Transition::White,
             bool announces = false) {
    whenSaved([=, this] {
      if (announces) announceUnlock();
      app_.gm.setView(scene, post, transition);
    });
  }

  void endOnMap() {
    for (const int point : production_.nextPos) strip_->addArrow(point);
    for (const int point : opened_) strip_->openPoint(point);
    announceUnlock();
    const Action onEnd = onEnd_;
    remove();
    if (onEnd) onEnd();
  }

  App& app_;
  Ref<Strip> strip_;
  api::Production production_;
  Action onEnd_;
  size_t next_ = 0;
  bool saved_ = false;
  Job waiting_;
  std::vector<int> opened_;
  std::optional<Unlock> pendingUnlock_;
};

}  // namespace

void playProduction(App& app, Parent layer, const Ref<Strip>& strip, api::Production production, Action onEnd) {
  layer->add<ProductionPlayer>(app, strip, std::move(production), std::move(onEnd));
}

}  // namespace tulvex::campaign
