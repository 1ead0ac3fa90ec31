/*
 * Builds a scrolling list with one row per skill and opens a short-lived balloon over a tapped
 * row. Each row keeps its skill, level and drawn parts together, so setLevel() can change the
 * label and the next balloon uses the new level. The effect text is computed from the skill's
 * template each time a balloon opens.
 */
#include "menus/hero_skill_list.h"

#include <algorithm>

#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex {
namespace {

constexpr double kRowPitch = 62.5;
constexpr Point kPanelCenter{160, 310};

}  // namespace

// Level 10 of the skill at index 2 counts as 10 + 2 * 20 = 50. With a first growth of 3, "(1)"
// becomes 49 * 3 = 147 and "(Lv)" becomes 50. Placeholders beyond the shorter of def and growth
// are left as they are.
std::string skillEffectText(const SkillMaster& skill, size_t index, int level) {
  const double effectLevel = level + kSkillLevelsApart * static_cast<double>(index);
  std::string text = skill.res;
  for (size_t k = 0; k < std::min(skill.def.size(), skill.growth.size()); ++k) {
    text = replaceAll(text, fmt::format("({})", k + 1), numberText((effectLevel - 1) * skill.growth[k]));
  }
  return replaceAll(text, "(Lv)", numberText(effectLevel));
}

HeroSkillList::HeroSkillList(Group& parent, App& app, const HeroSheet& sheet)
    : Group(parent), showsEffects_(sheet.hero.color >= 2) {
  const std::vector<SkillMaster> skills = app.masters.skills(sheet.hero.no);
  setImage(this, "image/ui/hero/recipe/window3.png").at(kPanelCenter).stretched(300, 150);
  // The size is converted before 2 is subtracted, as an unsigned result would wrap for fewer than
  // two skills. Four skills give 2 * 62.5 - 10 = 115.
  list_ = add<ScrollView>(ScrollOptions{.control = Box::around(kPanelCenter, {300, 140}),
                                        .height = (static_cast<double>(skills.size()) - 2) * kRowPitch - 10,
                                        .scroll = ScrollBar{.x = 294, .color = {220, 200, 160}}});
  for (size_t i = 0; i < skills.size(); ++i) {
    // Skills past the hero's stored levels count as level 0, not open.
    rows_.push_back({skills[i], i < kHeroSkills ? sheet.hero.skillLv[i] : 0});
    drawRow(i, sheet.hero.no);
  }
}

void HeroSkillList::setLevel(size_t index, int level) {
  Row& row = rows_.at(index);
  row.level = level;
  row.levelText->setText(level > 0 ? fmt::format("Lv:{}", level) : "未開放");
}

void HeroSkillList::drawRow(size_t index, int heroNo) {
  Row& row = rows_[index];
  row.group = list_->content->addGroup().at(160, 272 + kRowPitch * index);
  const auto bar = setImage(row.group, "image/ui/hero/skill/skill_bar.png", 0, 0);
  const auto icon = setImage(row.group, fmt::format("image/document/skill_thum/{}_skill{}.png", heroNo, index + 1));
  icon.at(-110, 0).stretched(45, 45);
  if (row.level <= 0) bar->effect = icon->effect = Effect::grayscale();
  flexibleLengthText(row.group, row.skill.name, {.size = 13, .color = kInk, .outline = Outline::None}, 30)
      .leftAt(-80, -13);
  row.levelText = drawText(row.group, "", {.color = kInk, .outline = Outline::None}).leftAt(-80, 12);
  setLevel(index, row.level);
  // The index is captured instead of the row, because rows_ moves its elements when it grows.
  bar->onTap([this, index] { showBalloon(index); });
}

void HeroSkillList::showBalloon(size_t index) {
  constexpr TextStyle kStyle{.size = 10, .boxWidth = 250};
  Row& row = rows_[index];
  // Further taps on the row are ignored while its balloon is still there.
  if (row.balloon) return;
  row.balloon = addGroup();
  double height = drawText(row.balloon, row.skill.dis, kStyle).anchored(0.5, 0)->height();
  if (row.level > 0 && showsEffects_) {
    const auto effect = drawText(row.balloon, skillEffectText(row.skill, index, row.level), kStyle);
    height += 5 + effect.anchored(0.5, 0).at(0, height + 5)->height();
  }
  const auto piece = [&](const char* name) {
    const auto picture = setImage(row.balloon, fmt::format("image/ui/hero/skill/fukidasi_{}.png", name));
    // The pieces are created after the texts, whose height they need, and so have to be moved
    // behind them.
    picture->toBack();
    return picture.scaled(-0.5, 0.5);
  };
  piece("top").anchored(0.5, 1);
  const auto middle = piece("middle").anchored(0.5, 0);
  // The middle piece is stretched to the height of the texts; the lower bound of 1 avoids dividing
  // by zero.
  middle->yScale = height / std::max(middle->height(), 1.0);
  piece("below").anchored(0.5, 0).at(0, height);
  // The balloon lies outside the scrolled content, so the scroll position is subtracted from the
  // row's place. For the first row, at 272 and unscrolled, a height of 30 puts the top at 202 and
  // the text's end 40 above the row.
  row.balloon.at(160, row.group->y - list_->getYpos() - 40 - height);
  tweenAway(row.balloon, {.time = 200, .delay = 1800, .alpha = 0});
}

}  // namespace tulvex
