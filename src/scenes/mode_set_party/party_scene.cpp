/*
 * Lets the player choose a party, its souls and perhaps a hired hero, saves the choice, and moves
 * on to the battle or back. The rules that init looks up from the post steer what follows: where
 * back leads, which local row is read and written, and whether a battle comes next. From there the
 * board's callbacks lead to start, savePartyAndStart and, for kinds with a battle,
 * tellStoryAndFight and fight. The mercenary slot must exist before the board, whose options may
 * take its list, and the board before the saved party is shown.
 */
#include <algorithm>

#include "app/app.h"
#include "app/posts/prepare_post.h"
#include "chara/formation/soul_slots.h"
#include "core/text.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "menus/stories.h"
#include "scenes/mode_set_party/kinds.h"
#include "scenes/mode_set_party/mercenary.h"
#include "ui/toolkit.h"

namespace tulvex::formation {
namespace {

constexpr int kHealerStep = 10, kSoulStep = 1200;
constexpr int kHealerNo = 10022;
constexpr size_t kMostHeroesForHint = 8;
constexpr double kHintDelayMs = 100;
constexpr Point kHintMessage{160, 210};

// No stored value, or no dragon soul owned, gives no slots. Otherwise text that is not a number
// counts as 1 and the result is held between 1 and kMostSouls, so a stored "0" still gives one
// slot.
int soulSlotCount(const App& app) {
  const std::string opened = app.files.dataLoadSys("dragonSoulNum").value_or("");
  if (opened.empty() || !ownsDragonSoul(app)) return 0;
  return static_cast<int>(std::clamp<int64_t>(toInteger(opened).value_or(1), 1, kMostSouls));
}

void markUnavailable(Parent cell, Thumbnail& thumbnail, const char* word, double size) {
  thumbnail.picture->effect = Effect::grayscale();
  drawText(cell, word, {size, {255, 0, 0}, Outline::Full});
}

void drawCondition(Parent parent, const CrusadeHeroState& state, double width) {
  constexpr Color kEmpty{50, 50, 50, 255};
  makeGauge(parent, width, 3, kEmpty, {255, 80, 0}).at(0, 23)->updateGauge(state.hp, 100);
  makeGauge(parent, width, 3, kEmpty, {255, 170, 50}).at(0, 27)->updateGauge(state.energy, 100);
}

/// The last screen before a battle: the party, its dragon souls, and a mercenary or guest.
class PartyScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override {
    post_ = post.get<PartyPost>();
    kind_ = rulesOf(post_);
    setupBackKey(app, kind_.home);

    // The group is added here and filled later: the board has to wait for the mercenary slot's
    // list, yet keeps its place among the children ahead of the guest and the slot.
    const auto boardGroup = addGroup();
    const int guest = guestHero();
    if (guest != 0) drawGuest(this, app, guest);
    mercenary_ = add<MercenarySlot>(app, std::bind_front(&PartyScene::markIfBarred, this));
    const bool inGuild = app.player.GUILDID != 0;
    if (inGuild && kind_.hires) mercenary_->loadOffers(kind_.barsMales);
    // The mercenaries' list joins the board only for guild members on a stage without a guest
    // hero. The slot itself exists in either case, so start and fight can ask it for its choice.
    board_ = boardGroup->add<PartyBoard>(app, ownCandidates(app, kind_.barsMales), boardOptions(inGuild && guest == 0));
    const int dsSlotNum = soulSlotCount(app);
    souls_ = add<SoulSlots>(app, SoulSlots::Options{.dsSlotNum = dsSlotNum, .onOpen = [this] { tuto_->dismiss(); }});
    popupGroup = addGroup();
    tuto_ = tutoInit(this);

    app.local.addPartyColumns(kind_.referenceParty);
    SavedParty saved = app.local.party(kind_.referenceParty);
    // A party saved earlier may hold heroes who are barred from this stage or down in the crusade.
    // They are dropped from the copy shown here; the stored row changes only when the party is
    // saved again.
    std::erase_if(saved.heroes, [this](int no) { return isBarred(no) || conditionOf(no).isDown(); });
    board_->showParty(board_->rangeSort(saved.heroes));
    souls_->showSouls(saved.souls);
    if (dsSlotNum > 0 && !app.local.tutorialFlag(kSoulStep)) after(kHintDelayMs, [this] { pointAtSoulSlot(); });
  }

 private:
  bool is(PartyKind kind) const { return post_.stage_type == kind; }
  int stage() const { return static_cast<int>(post_.stage_no); }
  View stageCard() const {
    return {"mode_battle_prepare", PreparePost{.kind = BattleKind::campaign, .stage = stage()}};
  }

  // The post's heroNG list counts on campaign stages alone; for the other kinds no hero is barred,
  // whatever the list holds.
  bool isBarred(int no) const { return is(PartyKind::campaign) && std::ranges::count(post_.heroNG, no) > 0; }

  // A hero without an entry in the post gets a default state, so callers can ask about any number.
  CrusadeHeroState conditionOf(int no) const {
    return post_.crusade.contains(no) ? post_.crusade.at(no) : CrusadeHeroState{};
  }

  /// 0 for none.
  int guestHero() const {
    const auto master = is(PartyKind::campaign) ? app.masters.stage(stage()) : std::nullopt;
    // The stage's extra hero is a guest only while the player has no row for it. Once it is owned,
    // the answer is 0 and mercenaries can be offered on that stage.
    return master && !app.local.hero(master->heroAdd) ? master->heroAdd : 0;
  }

  PartyBoard::Options boardOptions(bool withMercenaries) {
    PartyBoard::Options options{.dressCell = std::bind_front(&PartyScene::dressCell, this),
                                .onGridDrawn = [this] { considerHealerHint(); },
                                .onCellTap = [this] { tuto_->dismiss(); },
                                .onBack = [this] { goBack(); },
                                .onStart = [this] { start(); }};
    if (withMercenaries) options.extra = mercenary_->list();
    if (is(PartyKind::crusade)) {
      options.dressMember = [this](Parent member, int no) { drawCondition(member, conditionOf(no), 40); };
    }
    return options;
  }

  // Serves both the board's cells and the mercenary slot. An empty string means that the hero is
  // not barred; otherwise the cell is marked and the text gives the reason.
  std::string markIfBarred(Parent cell, Thumbnail& thumbnail, int no) const {
    if (!isBarred(no)) return "";
    markUnavailable(cell, thumbnail, "使用不可!", 11);
    return "このステージでは選べません";
  }

  std::string dressCell(Parent cell, Thumbnail& thumbnail, int no) const {
    if (!is(PartyKind::crusade)) return markIfBarred(cell, thumbnail, no);
    if (conditionOf(no).isDown()) {
      markUnavailable(cell, thumbnail, "DEAD!", 13);
      return "この仲間は力尽きています";
    }
    drawCondition(cell, conditionOf(no), 45);
    return "";
  }

  void considerHealerHint() {
    if (!app.local.isTutorialArmed(kHealerStep) || !board_->cellPlace(kHealerNo)) return;
    // With nine or more candidates the step is finished without being shown; with eight or fewer
    // the hint is scheduled.
    if (board_->candidateCount() > kMostHeroesForHint) return app.local.finishTutorial(kHealerStep);
    after(kHintDelayMs, [this] {
      // The cell is looked up again because the grid may have changed during the delay. If it is
      // gone, nothing is shown and the step stays unfinished.
      const auto cell = board_->cellPlace(kHealerNo);
      if (!cell) return;
      tuto_->set({.text = "さっそくミューシャを\nパーティーに加えよう！",
                  .hole = *cell,
                  .message = kHintMessage,
                  .onEnd = [this] { app.local.finishTutorial(kHealerStep); }});
    });
  }

  void pointAtSoulSlot() {
    tuto_->set({.text = "ドラゴンソウルは仲間の能力を\n向上させる効果があります。\n早速装備してみましょう！",
                .hole = kFirstSoulSlot,
                .holeScale = {1.4, 1.4},
                .message = kHintMessage,
                .onEnd = [this] { app.local.finishTutorial(kSoulStep); }});
  }

  /// The stage's own screens are told which stage the player leaves; the opponents' lists need nothing.
  void goBack() {
    const bool toOpponents = is(PartyKind::arena) || is(PartyKind::arenaDefense) || is(PartyKind::guildDefense);
    if (toOpponents) return void(app.gm.setView(kind_.home, {}, Transition::Right));
    // A campaign stage returns to its own card. The other kinds return to their home view with the
    // type, number and rules they came with, so that screen can pick up the same stage.
    const View target =
        is(PartyKind::campaign)
            ? stageCard()
            : View{kind_.home, PartyPost{.stage_type = post_.stage_type, .stage_no = post_.stage_no, .rules = post_.rules}};
    app.gm.setView(target.view, target.post, Transition::Left);
  }

  void start() {
    if (board_->members().empty()) return makeNoticeWindow(app.ui, "1人以上の仲間を選んでください");
    const auto& offer = mercenary_->chosen();
    if (!offer) return savePartyAndStart();
    // The comparison is by hero number alone, so a mercenary is refused when the player's own hero
    // of that number is in the party, even though the two belong to different players.
    if (std::ranges::count(board_->members(), offer->no) > 0) {
      return makeNoticeWindow(app.ui, "同じ仲間は連れて行けません");
    }
    makeMercenaryHireView(popupGroup, app, *offer, kind_.name, [this] { savePartyAndStart(); });
  }

  /// The battle reads the local row, so it opens whatever the server answers.
  void savePartyAndStart() {
    app.gm.loading.playFunc();
    if (kind_.battle) makeMenu(app, MenuCase::Del);
    // The party is read once, so the local row and the server's request carry the same members and
    // souls.
    const SavedParty party{board_->members(), souls_->souls()};
    app.local.saveParty(kind_.referenceParty, party);
    api::saveParty(app.server, kind_.referenceParty, party,
                   [this, &app = app, visit = visit()](const Answer<Accepted>& saved) {
                     app.gm.loading.stopFunc();
                     if (!visit) return;
                     if (kind_.battle) return tellStoryAndFight();
                     // Kinds without a battle only save: success leads back, while a failure is
                     // reported and leaves the player on this screen.
                     saved ? goBack() : showRequestFailed(app);
                   });
  }

  void tellStoryAndFight() {
    const auto story = is(PartyKind::campaign) ? checkExistADV(app, stage(), "campStart") : std::nullopt;
    if (!story) return fight();
    // The story is opened when the shade has gone from nearly clear to full black over 300 ms, and
    // the battle follows only if the scene is still live.
    const auto tell = [this, story] { readCheckADV(app, story, ifLive([this] { fight(); })); };
    makeShade(this, kBlack).withAlpha(0.01)->to({.time = 300, .alpha = 1, .onComplete = tell});
  }

  // Needs a kind with a battle, since the mode is dereferenced unchecked; savePartyAndStart tests
  // for it before taking this path.
  void fight() {
    BattlePost battle{
        .mode = *kind_.battle, .cid = post_.stage_no, .endScene = kind_.home, .referencePt = kind_.referenceParty};
    if (is(PartyKind::campaign)) battle.retry = stageCard();
    if (const auto& hired = mercenary_->chosen()) battle.mercenary = Mercenary{hired->mid, hired->no};
    app.gm.setView("mode_battle", battle);
  }

  PartyPost post_;
  KindRules kind_;
  Ref<PartyBoard> board_;
  Ref<MercenarySlot> mercenary_;
  Ref<SoulSlots> souls_;
  Ref<Group> popupGroup;
  Ref<Spotlight> tuto_;
};

}  // namespace
}  // namespace tulvex::formation

namespace tulvex::scenes {

Ref<Scene> mode_set_party(Group& camera, App& app) { return camera.add<formation::PartyScene>(app); }

}  // namespace tulvex::scenes
