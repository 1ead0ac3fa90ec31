#pragma once

#include "menus/hero_sheet.h"
#include "ui/scroll_view.h"

namespace tulvex {

/// Each skill's cap, cost and effect are shifted by this many levels from those of the one before.
inline constexpr int kSkillLevelsApart = 20;

/// The effect text of the skill of that index, from 0, at that level.
std::string skillEffectText(const SkillMaster& skill, size_t index, int level);

/// The body of a hero's skill tab: a row for each skill, and a balloon that explains it on a tap.
class HeroSkillList : public Group {
 public:
  HeroSkillList(Group& parent, App& app, const HeroSheet& sheet);

  size_t size() const { return rows_.size(); }
  /// Its origin is the middle of the bar, whose right part is free for controls.
  Parent row(size_t index) const { return rows_.at(index).group; }
  /// 0 for a skill that is not open.
  int level(size_t index) const { return rows_.at(index).level; }
  void setLevel(size_t index, int level);

 private:
  struct Row {
    SkillMaster skill;
    int level = 0;
    Ref<Group> group, balloon;
    Ref<Text> levelText;
  };

  void drawRow(size_t index, int heroNo);
  void showBalloon(size_t index);

  bool showsEffects_;
  Ref<ScrollView> list_;
  std::vector<Row> rows_;
};

}  // namespace tulvex
