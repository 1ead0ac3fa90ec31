/*
 * Runs the hero screen: a roster of heroes with, over it, a detail window that shows one hero
 * under an equipment, skill or ability tab. `init` builds the layers once, and `setTopView` then
 * rebuilds the window's frame and body from the local tables on each call, be it from a tab, an
 * arrow or a roster row. It remembers tab and hero so that `drawAgain` can repeat the drawing
 * after a reread. The window counts as open exactly while `charaGroup` has content, so clearing
 * that group is what closes it.
 */
#include "scenes/mode_hero/hero_scene.h"

#include <cmath>

#include "app/game_rules.h"
#include "chara/voice_button.h"
#include "menus/hero_status.h"
#include "menus/menu.h"
#include "scenes/mode_hero/equip_view.h"
#include "scenes/mode_hero/roster.h"
#include "scenes/mode_hero/skill_points.h"
#include "scenes/mode_hero/skill_view.h"

namespace tulvex::heroes {

void HeroScene::init(const Post&) {
  app.gm.BUTTONCASE = "hero";
  setupBackKey(app, "mode_home");
  setImage(this, "image/ui/general/base.png", 160, 240);
  roster = add<Roster>(*this);
  charaGroup = addGroup();
  skillptGroup = add<SkillPointCounter>(*this);
  for (Ref<Group>* layer : {&topMenuGroup, &statusGroup, &generalGroup, &rankupGroup, &popupGroup}) *layer = addGroup();
  tuto = tutoInit(this);
  skillptGroup->check();
  // The first refresh ends in `showTutorials`, which reads `charaGroup` through `windowIsOpen`, so
  // the layers must exist by now.
  roster->refresh();
  app.server.onReread(this, Change::Items | Change::Heroes, [this](Changes) { drawAgain(); });
}

// The skill tab takes its levels from the replies, and a row waiting for one must stay: only the equipment is drawn
// anew.
void HeroScene::drawAgain() {
  roster->refresh();
  if (windowIsOpen() && shownTab_ == HeroTab::Equip) setTopView(shownTab_, shownHero_);
}

void HeroScene::final() {
  app.gm.BUTTONCASE = "";
  // The presentation hangs on the game's front layer and not on this scene, so it has to be
  // deleted by hand when the scene ends.
  del(rankup);
}

void HeroScene::setTopView(HeroTab tab, int heroNo) {
  const std::optional<HeroRow> hero = app.local.hero(heroNo);
  // A hero missing from the local tables closes the window, so a redraw cannot leave a stale one
  // open.
  if (!hero) return closeWindow();
  const HeroSheet sheet = heroSheetOf(app, *hero);
  shownTab_ = tab;
  shownHero_ = heroNo;
  makeWindow(tab, sheet);
  topMenuGroup->clear();
  skillptGroup->isVisible = tab == HeroTab::Skill;
  switch (tab) {
    case HeroTab::Equip: topMenuGroup->add<EquipView>(*this, sheet); break;
    case HeroTab::Skill: makeSkillView(*this, sheet); break;
    case HeroTab::Ability: makeAbilityView(sheet); break;
  }
  makeCloseButton(app.ui, topMenuGroup, 300, 55, [this] { closeWindow(); });
}

void HeroScene::celebrate(int heroNo) {
  setTopView(HeroTab::Equip, heroNo);
  // The layer also holds the close button, hence the cast. If the hero was missing, the layer is
  // empty and nobody cheers.
  for (Node* node : topMenuGroup->children()) {
    if (auto* view = dynamic_cast<EquipView*>(node)) view->cheer();
  }
}

void HeroScene::closeWindow() {
  charaGroup->clear();
  topMenuGroup->clear();
  skillptGroup->isVisible = false;
  // Comes last, because it shows no hint while `charaGroup` still has content.
  roster->showTutorials();
}

void HeroScene::makeWindow(HeroTab tab, const HeroSheet& sheet) {
  // The handlers below outlive the caller's `sheet`, so they hold copies of the number and the
  // master record.
  const int no = sheet.hero.no;
  charaGroup->clear();
  drawHeroHeader(charaGroup, app, sheet,
                 [this, master = sheet.master] { showIllustration(topMenuGroup, app, master, true); });
  drawHeroTabs(charaGroup, app, tab, [this, no](HeroTab chosen) {
    if (chosen == HeroTab::Skill) tuto->dismiss();
    setTopView(chosen, no);
  });
  // Step -1 puts the arrow at x 18.75 and mirrors it through the negative scale; step 1 puts it at
  // 301.25. Both keep the current tab.
  for (const int step : {-1, 1}) {
    const auto arrow = setImage(charaGroup, "image/ui/hero/equip/arrow.png", 160 + 141.25 * step, 405);
    onClick(app.ui, arrow.scaled(0.5 * step, 0.5),
            [this, tab, no, step] { setTopView(tab, roster->neighbour(no, step)); });
  }
}

void HeroScene::makeAbilityView(const HeroSheet& sheet) {
  const auto status = topMenuGroup->add<HeroStatus>(sheet.master);
  chara::makeVoiceButton(topMenuGroup, app, sheet.master.voice);
  // The reply can arrive after another tab has replaced this view, hence the check of `status`.
  api::heroParams(app.server, sheet.hero.no, [status](const api::HeroParamReply& params) {
    if (status) status->show(params);
  });
}

void HeroScene::pointAt(const Ref<Node>& view, Hint hint, Action onShown) {
  view->after(100, [this, hint = std::move(hint), onShown = std::move(onShown)] {
    tuto->set(hint);
    if (onShown) onShown();
  });
}

void HeroScene::floatGains(const api::StatGains& gains) {
  constexpr double kApartMs = 450;
  for (int i = 0; const auto& [key, amount] : gains) {
    const std::string line = fmt::format("{} +{}", statLabel(key), numberText(std::floor(amount)));
    // Gain number i waits 450 * i ms, so three gains start at 0, 450 and 900 ms. Each rises for
    // 800 ms, so neighbours overlap in time.
    statusGroup->after(kApartMs * i++, [this, line] {
      const auto text = drawText(statusGroup, line, {.size = 13, .color = {0, 255, 0}}).at(115, 250);
      tweenAway(text, {.time = 800, .y = 230, .alpha = 0.2});
    });
  }
}

}  // namespace tulvex::heroes

namespace tulvex::scenes {

Ref<Scene> mode_hero(Group& camera, App& app) { return camera.add<heroes::HeroScene>(app); }

}  // namespace tulvex::scenes
