/*
 * Builds the skill tab's list and adds controls to the open skills that can be raised. A tap
 * passes the checks in tapped() and sends the request; store() then writes the reply to the player
 * and the local hero, and showRise() updates the row, the roster and the points. The skill's
 * current level is read from the shared HeroSkillList, while the hero's own values come from a
 * copy taken when the row was drawn.
 */
#include "scenes/mode_hero/skill_view.h"

#include "menus/help_view.h"
#include "menus/hero_skill_list.h"
#include "menus/menu.h"
#include "scenes/mode_hero/roster.h"
#include "scenes/mode_hero/skill_points.h"

namespace tulvex::heroes {
namespace {

constexpr size_t kRaisableSkills = 3;

/// The cost, the cap and the button on the row of one open skill.
class SkillControls : public Group {
 public:
  SkillControls(Group& row, HeroScene& scene, HeroSkillList& list, const HeroRow& hero, size_t index)
      : Group(row), scene_(scene), app_(scene.app), list_(list), hero_(hero), index_(index) {
    // For a later skill of a low hero cap() can be 0 or less; the label then shows 1, while
    // atCap() compares with the plain value.
    drawText(this, fmt::format("(スキル最大Lv:{})", std::max(cap(), 1)),
             {.size = 9, .color = kInk, .outline = Outline::None})
        .leftAt(-40, 13);
    setImageOfWidth(this, "image/ui/general/icon_gold.png", 15).at(75, -16);
    cost_ = drawText(this, "", {.size = 11, .color = kInk, .outline = Outline::None}).leftAt(85, -16);
    drawCost();
    button_ = makeGeneralButton(this, "image/ui/general/button_123x55.png", 100, 9, "LvUP");
    greyButton();
    // The points may come after the view is drawn, and come again after each rise and refill.
    scene_.skillptGroup->onPoints(Ref(this), [this] { greyButton(); });
    onClick(app_.ui, button_, [this] { tapped(); });
  }

 private:
  const api::SkillPoints& points() const { return scene_.skillptGroup->points(); }
  int number() const { return static_cast<int>(index_) + 1; }
  // The first skill may reach the hero's level, and each later one stops kSkillLevelsApart lower
  // than the one before.
  int cap() const { return hero_.lv - kSkillLevelsApart * static_cast<int>(index_); }
  // Empty when the masters have no cost for this skill at its present level. The row then shows
  // "-" and atCap() holds, even below the cap.
  std::optional<int> cost() const { return app_.masters.skillCost(number(), list_.level(index_)); }
  bool atCap() const { return list_.level(index_) >= cap() || !cost(); }
  void drawCost() { cost_->setText(cost() ? std::to_string(*cost()) : "-"); }
  void greyButton() {
    // A missing cost counts as 0 here, so it does not pass for a lack of money; atCap() greys the
    // button in that case.
    button_->setGreyed(points().openLv > app_.player.LEVEL || hero_.color <= 1 ||
                       app_.player.MONEY < cost().value_or(0) || points().skillPoint < 1 || atCap());
  }

  // The first condition that fails decides the notice. The openLv test of greyButton() has no
  // counterpart here: a locked skill is told by the reply.
  void tapped() {
    if (hero_.color <= 1) return makeNoticeWindow(app_.ui, "スキルLvUPはグリーンで開放されます", {250, 40});
    if (app_.player.MONEY < cost().value_or(0)) return makeNoticeWindow(app_.ui, "お金が足りません");
    if (points().skillPoint < 1) {
      if (!scene_.skillptGroup->offerVip()) makeNoticeWindow(app_.ui, "スキルポイントが足りません");
      return;
    }
    if (atCap()) return makeNoticeWindow(app_.ui, "スキルレベル上限です");
    app_.gm.loading.playFunc();
    api::skillUp(app_.server, hero_.no, number(), [this, self = Ref(this)](const Answer<api::SkillRaised>& reply) {
      app_.gm.loading.stopFunc();
      if (reply.is("error")) return showRequestFailed(app_);  // refused: nothing changed
      if (!reply) {
        showRequestFailed(app_);
        if (self) rereadAfterFailure();
        return;
      }
      if (reply->locked) return makeNoticeWindow(app_.ui, "チームレベル7で開放されます");
      store(*reply);
      if (self) showRise(reply->aLv);
    });
  }

  /// The server may have raised the skill all the same: the hero and the header have been fetched again, and the
  /// points are asked for again. The view is drawn anew, which removes this row.
  void rereadAfterFailure() {
    if (!scene_.windowIsOpen()) return;
    scene_.roster->refresh();
    scene_.skillptGroup->check();
    // This comes last because the row is removed by it, and no member may be used afterwards.
    scene_.setTopView(HeroTab::Skill, hero_.no);
  }

  void store(const api::SkillRaised& reply) {
    app_.player.MONEY = reply.money;
    drawTopValue(app_, {TopValue::Money});
    // hero_ is a separate copy and keeps its old skill levels. That does not disturb the next tap,
    // which reads the level from list_ and needs just lv, color and no from the copy.
    app_.local.updateHero(hero_.no, [&](HeroRow& hero) {
      hero.skillLv[index_] = reply.aLv;
      hero.power = reply.power.value_or(hero.power);
    });
  }

  void showRise(int level) {
    app_.sound.play("sound/common/enmax.wav");
    list_.setLevel(index_, level);
    drawCost();
    // points() still holds the count from before this rise, so 1 means that the last point is now
    // spent. The reply to check() brings the new count, and greyButton() then weighs all
    // conditions again, money included.
    button_->setGreyed(atCap() || points().skillPoint <= 1);
    scene_.roster->refresh();
    scene_.skillptGroup->check();
  }

  HeroScene& scene_;
  App& app_;
  HeroSkillList& list_;
  HeroRow hero_;
  size_t index_;
  Ref<Text> cost_;
  Ref<GeneralButton> button_;
};

}  // namespace

void makeSkillView(HeroScene& scene, const HeroSheet& sheet) {
  App& app = scene.app;
  onClick(app.ui, setImage(scene.topMenuGroup, "image/ui/general/help_button.png", 20, 55),
          [&app] { makeHelpView(app, "skill"); });
  const auto list = scene.topMenuGroup->add<HeroSkillList>(app, sheet);
  // Later skills, and those still at level 0, are listed without controls.
  for (size_t i = 0; i < std::min(list->size(), kRaisableSkills); ++i) {
    if (list->level(i) > 0) list->row(i)->add<SkillControls>(scene, *list, sheet.hero, i);
  }
}

}  // namespace tulvex::heroes
