/*
 * Edits the player's grand arena teams one at a time on a shared party board and a row of soul
 * slots. The full set is kept in the scene, and the board holds the working copy of the current
 * team, which must be written back before switching teams or saving. Heroes and souls already
 * placed in another team are refused. Saving checks that every team has a hero, then sends the
 * teams to the server and either returns to the arena or starts the battle.
 */
#include <algorithm>

#include "api/party.h"
#include "app/app.h"
#include "app/posts/battle_post.h"
#include "app/posts/grand_party_post.h"
#include "chara/formation/party_board.h"
#include "chara/formation/soul_slots.h"
#include "core/text.h"
#include "menus/menu.h"
#include "menus/popups.h"
#include "ui/toolkit.h"

namespace tulvex::formation {
namespace {

constexpr const char* kGrandArena = "mode_grandArena";

/// The heroes or the souls of a team.
using Numbers = std::vector<int> SavedParty::*;

/// The three teams with which the player defends, or attacks, in the grand arena.
class GrandPartyScene : public Scene {
 public:
  using Scene::Scene;

  void init(const Post& post) override {
    post_ = post.get<GrandPartyPost>();
    // The locally saved teams come first because they fix how many teams there are; values in the
    // post then replace their heroes or souls.
    teams_ = app.local.grandArenaTeams();
    if (post_.party) readTeamValue(*post_.party, &SavedParty::heroes);
    if (post_.ds) readTeamValue(*post_.ds, &SavedParty::souls);
    // Drops heroes that the player's local data no longer holds, whether they came from the local
    // save or the post.
    for (SavedParty& team : teams_) std::erase_if(team.heroes, [this](int no) { return !app.local.hero(no); });
    setupBackKey(app, kGrandArena);

    board_ = add<PartyBoard>(app, ownCandidates(app),
                             PartyBoard::Options{.firstSlotX = 85,
                                                 .rowsInView = 165,
                                                 .alwaysClicks = true,
                                                 .dressCell = std::bind_front(&GrandPartyScene::dressCell, this),
                                                 .onBack = [this] { goBack(); },
                                                 .onStart = [this] { save(); }});
    badgeGroup_ = addGroup();
    addArrow({35, 257}, -90, +1);
    addArrow({32.5, 305}, 90, -1);
    // Without a dragon soul the number of slots is 0. The callback asks about souls by the same
    // rule that the board's cells use for heroes.
    souls_ = add<SoulSlots>(
        app, SoulSlots::Options{.dsSlotNum = ownsDragonSoul(app) ? kMostSouls : 0,
                                .listsIncomplete = true,
                                .isInOtherTeam = [this](int no) { return isInOtherTeam(no, &SavedParty::souls); }});
    showTeam();
  }

 private:
  // Takes one part per team, separated by slashes. The resize evens out the count: with three
  // teams, a value of two parts leaves the third with an empty text, and a fourth part is dropped.
  void readTeamValue(const std::string& value, Numbers numbers) {
    std::vector<std::string> texts = split(value, "/");
    texts.resize(teams_.size());
    for (size_t i = 0; i < teams_.size(); ++i) teams_[i].*numbers = splitNumbers(texts[i]);
  }

  /// What the current team holds is its own, even if a faulty saved value lists it twice.
  bool isInOtherTeam(int no, Numbers numbers) const {
    // Looks at the kept teams and not at the board, so a hero just taken off the current team
    // still counts as its own, and one just added is in no other team.
    const auto holds = [&](const SavedParty& team) { return std::ranges::count(team.*numbers, no) > 0; };
    return !holds(teams_[current_]) && std::ranges::any_of(teams_, holds);
  }

  // An empty result means the hero is free; otherwise the cell is shaded and the text gives the
  // reason.
  std::string dressCell(Parent cell, Thumbnail&, int no) const {
    if (!isInOtherTeam(no, &SavedParty::heroes)) return "";
    shadeAsTaken(cell, 50);
    return "既に別のチームに入っています";
  }

  void addArrow(Point place, double degrees, int step) {
    setImage(this, "image/ui/general/arrow.png").at(place).scaled(0.25, 0.3).rotated(degrees)->onTap([this, step] {
      // Stops at the first and last team without wrapping round.
      if (current_ + step < 0 || current_ + step >= std::ssize(teams_)) return;
      app.sound.click();
      // Must come before `current_` changes, or the members on the board would be stored under the
      // next team's index.
      keepTeam();
      current_ += step;
      showTeam();
    });
  }

  void showTeam() {
    badgeGroup_->clear();
    setImage(badgeGroup_, fmt::format("image/ui/grandArena/team{}.png", current_ + 1), 34, kSlotY, 0.45);
    board_->showParty(teams_[current_].heroes);
    souls_->showSouls(teams_[current_].souls);
  }

  void keepTeam() { teams_[current_] = {board_->members(), souls_->souls()}; }

  void goBack() { app.gm.setView(kGrandArena, {}, Transition::Right); }

  void save() {
    // Brings in the latest changes on the board, so the check for empty teams and the request both
    // see them.
    keepTeam();
    if (std::ranges::any_of(teams_, [](const SavedParty& team) { return team.heroes.empty(); })) {
      return makeNoticeWindow(app.ui, "全てのチームに1人以上割り振って下さい", {260, 40});
    }
    if (post_.type == GrandPartyPost::Type::defense) {
      return api::saveDefenseTeams(app.server, teams_, awaitReply<bool>(app, this, [this](bool saved) {
                                     if (saved) goBack();
                                   }));
    }
    // Attack teams are also stored locally, before the request, so they are kept even if the
    // server does not accept them. Defence teams go to the server alone.
    app.local.saveGrandArenaTeams(teams_);
    api::saveAttackTeams(app.server, teams_, awaitReply<bool>(app, this, [this](bool saved) {
                           if (saved) fight();
                         }));
  }

  void fight() {
    makeMenu(app, MenuCase::Del);
    app.gm.setView(
        "mode_battle",
        BattlePost{.mode = BattleKind::grandArena, .cid = post_.mid, .endScene = kGrandArena, .referencePt = "garena"});
  }

  // Kept for the whole scene: its type decides how the teams are saved, and its `mid` is passed on
  // to the battle.
  GrandPartyPost post_;
  std::vector<SavedParty> teams_;  ///< The current one as it was when it came on the board.
  // Counts from 0, while the team pictures are numbered from 1.
  int current_ = 0;
  Ref<PartyBoard> board_;
  Ref<Group> badgeGroup_;
  Ref<SoulSlots> souls_;
};

}  // namespace
}  // namespace tulvex::formation

namespace tulvex::scenes {

Ref<Scene> mode_set_grandparty(Group& camera, App& app) { return camera.add<formation::GrandPartyScene>(app); }

}  // namespace tulvex::scenes
