/*
 * Reports the win and, once that is accepted, plays the victory screen on timers: news and title
 * at once, then the gains, then the buttons when both rows have finished. Leaving runs through a
 * chain of callbacks, from the closing story over the staging of heroes to the rank-up popup, and
 * ends in endSceneFunc. A link with nothing to show must still call the next one, or the player
 * stays on this screen.
 */
#include <cmath>

#include "chara/staging.h"
#include "menus/announcements.h"
#include "menus/rank_up_view.h"
#include "scenes/mode_battle/endings.h"
#include "scenes/mode_battle/result_parts.h"
#include "ui/toolkit.h"

namespace tulvex::battle_scene {
namespace {

Ref<Image> art(Parent parent, std::string_view name, double x, double y) {
  return setImage(parent, fmt::format("image/ui/result/{}.png", name), x, y);
}

// The exposure rises from 0 to 0.6 at t = 0.5 and falls back to 0. Each round starts the next on
// completion, so the picture flashes every 1100 ms.
void glint(const Ref<Image>& picture) {
  picture->to({.time = 600,
               .delay = 500,
               .onUpdate = [picture](double t) { picture->effect = Effect::exposure(0.6 * (1 - std::abs(2 * t - 1))); },
               .onComplete = [picture] { glint(picture); }});
}

std::vector<std::string> keysOf(std::string_view prefix, const std::vector<int>& numbers) {
  std::vector<std::string> keys;
  for (const int number : numbers) keys.push_back(fmt::format("{}{}", prefix, number));
  return keys;
}

class VictoryScreen : public Group {
 public:
  VictoryScreen(Group& layer, Session& session, Win win)
      : Group(layer), session_(session), app_(session.app), win_(std::move(win)) {
    announceNews();
    app_.bgm.loadPlayABLoop({std::string(kVictoryFanfareOpening)}, {std::string(kVictoryFanfareLoop)}, 0);
    session.layers.resultFunc();
    makeShade(this, {0, 0, 0, 200});
    drawTitle();
    session.briefing.starView ? drawStars() : glint(art(this, "Victory", 160, 80));
    // The third star lands at 400 * 3 + 100 = 1300 ms, just as the gains come in.
    after(1300, [this] { showGains(); });
  }

 private:
  bool inArena() const { return session_.is(BattleKind::arena) || session_.is(BattleKind::arena_replay); }

  void announceNews() {
    const api::ClearReply& reply = win_.reply;
    if (reply.mybest && session_.is(BattleKind::arena)) showBestRecord(session_, *reply.mybest);
    // With firstDSoul set the souls are not announced here; leave() shows a view for it after the
    // closing story.
    if (!reply.firstDSoul) announceInTurn(app_, win_.news.soulAnnouncements);
    announceOpenedStages(app_, reply.heroQuest);
    announceInTurn(app_, keysOf("subQuest_", reply.subQuests));
    if (!win_.arenaOpened) return;
    makeRareShopView(app_, "arena");
    // The session's post is rewritten before the buttons exist, and endSceneFunc reads it later.
    // As retry is dropped too, both ways out lead to the home scene.
    session_.post.endScene = "mode_home";
    session_.post.endScenePost = {};
    session_.post.retry.reset();
  }

  void drawTitle() {
    const auto title = addGroup().at(160, 130);
    setImage(title, "image/ui/general/base_1.png").scaled(0.6);
    art(title, "ornament", 0, -30);
    art(title, "frame", -110, -5);
    art(title, "frame", 110, -5).scaled(-0.5, 0.5);
    title->from({.time = 300, .alpha = 0});
  }

  void drawStars() {
    for (int i = 1; i <= 3; ++i) {
      const double x = 80.0 * i, due = 400.0 * i;
      art(this, "star_b", x, 80);
      // Stars beyond the grade keep only their base picture. Grade 2 gives bursts at 450 and 850
      // ms, with the stars following at 500 and 900 ms.
      if (i > win_.clearGrade) continue;
      after(due + 50, [this, x] {
        const auto burst = setImage(this, "image/document/battle/eff_1_2.png", x, 80);
        burst->from({.time = 50, .alpha = 0});
        tweenAway(burst, {.time = 100, .delay = 50, .scale = 0.7, .alpha = 0});
      });
      after(due + 100, [this, x] { bounceStar(art(this, "star", x, 80).scaled(0.1)); });
    }
  }

  static void bounceStar(const Ref<Image>& star) {
    double delay = 0;
    // The exchange yields the old delay and stores the next one, so the four scalings start at 0,
    // 50, 100 and 150 ms, and the glint waits until 200 ms.
    for (const double scale : {0.6, 0.5, 0.55, 0.5})
      star->to({.time = 50, .delay = std::exchange(delay, delay + 50), .scale = scale});
    star->after(delay, [star] { glint(star); });
  }

  void showGains() {
    const api::ClearReply& reply = win_.reply;
    if (!inArena()) drawTopLine();
    if (!inArena() && reply.levelup) makeLevelUpView(app_, *reply.levelup, true);
    if (reply.rareShop) makeRareShopView(app_, "rareshop");
    // Shared by both rows, in whichever order they finish; the second call brings the buttons.
    // Each row has to call it exactly once, even when it has nothing to show.
    const auto rowDone = [this] {
      if (--rowsLeft_ == 0) showResultButtons(session_, true, [this](Leaving how) { leave(how); });
    };
    showHeroRows(this, session_, reply.herolv, rowDone);
    after(300, [this, rowDone] { showItemRow(this, session_, rowDone); });
  }

  void drawTopLine() {
    const TextStyle style{.size = 15, .outline = Outline::Full};
    const auto countUp = [&](double x, double target) {
      const auto text = drawText(this, "+0", style).leftAt(x, 130);
      // The floor keeps the running number whole: a target of 250 reads +125 halfway and +250 at
      // the end.
      text->to({.time = 1000,
                .onUpdate = [text, target](double t) { text->setText("+" + numberText(std::floor(target * t))); }});
    };
    if (win_.reply.lv) drawText(this, fmt::format("LV:{}", *win_.reply.lv), style).at(50, 130);
    art(this, "icon_exp", 115, 130);
    if (win_.reply.campexp) countUp(135, *win_.reply.campexp);
    setImage(this, "image/ui/general/icon_gold.png", 200, 130);
    // The gold comes from the fight's own tally, whereas level and experience come from the reply
    // and may be absent.
    countUp(220, static_cast<double>(session_.fight->tally().battleGold));
  }

  void leave(Leaving how) {
    // The extra view needs both a story told just now and firstDSoul; in other cases the heroes
    // follow directly.
    session_.tellEndStory(0, [this, how](bool told) {
      if (!told || !win_.reply.firstDSoul) return present(how);
      makeRareShopView(app_, "firstDS", ifLive([this, how] { present(how); }));
    });
  }

  void present(Leaving how) {
    app_.bgm.stop(0);
    std::vector<chara::StagingEntry> staging;
    // New heroes are staged before the rank-up, which is last in the list and is followed by its
    // popup.
    for (const int no : win_.news.newHeroes) staging.push_back({.no = no});
    if (const auto& rise = win_.reply.heroRankUp)
      staging.push_back({.no = rise->hero, .type = chara::StagingEntry::Type::rankUp, .rank = rise->rank});
    const auto last = [this, how] { showRankUp(how); };
    staging.empty() ? last() : chara::stagingHeroes(app_, staging, ifLive(last));
  }

  void showRankUp(Leaving how) {
    const auto end = [this, how] { session_.endSceneFunc(how); };
    if (!win_.reply.heroRankUp) return end();
    session_.layers.popupGroup->clear();
    rankUpView(session_.layers.popupGroup, app_, *win_.reply.heroRankUp, end);
  }

  Session& session_;
  App& app_;
  // A copy of its own: the win handed to the callback lives only during that call, while timers
  // and taps read this one much later.
  Win win_;
  int rowsLeft_ = 2;
};

}  // namespace

void resultViewFunc(Session& session) {
  if (session.rules() == battle::kRulesStoryDefeat) return loseEventResult(session);
  const auto show = [&session](const Win& win) { session.layers.resultGroup->add<VictoryScreen>(session, win); };
  // A replay is not reported, so its win has an empty reply and the grade as tallied. clearCheck
  // raises the grade to at least 1, hence only a replay can show no star at all.
  session.is(BattleKind::arena_replay) ? show({.clearGrade = session.fight->tally().clearGrade})
                                       : clearCheck(session, show);
}

}  // namespace tulvex::battle_scene
