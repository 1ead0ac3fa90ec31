#pragma once

#include "api/improve.h"
#include "app/app.h"
#include "ui/toolkit.h"

namespace tulvex::eqimp {

/// A slot's level, and the experience toward the next.
struct Progress {
  size_t level = 0;
  double rest = 0;
};

/// Where the slot would stand with that much more experience.
Progress progressOf(const api::ImproveSlot& slot, double added);

/// The chosen slot: its stats, the materials picked for it, and what they would do and cost.
class Workbench : public Group {
 public:
  /// What the two buttons ask for.
  struct Orders {
    std::function<void(const api::MaterialPicks&)> improve;
    Action improveToTop;
  };

  Workbench(Group& parent, App& app, api::ImproveHeroReply hero, api::ImproveSlot slot, Orders orders);

  bool hasPicks() const { return !picks_.empty(); }
  /// How many of a material there were when the list was drawn, which the picks are made from.
  int owned(int no) const;

 private:
  /// A material in the list.
  struct Cell {
    ItemMaster item;
    int owned = 0;
    Ref<Group> group;
    Ref<Text> count;
    Ref<Node> minus;
  };

  void drawItemPanel();
  void drawMaterials();
  void pick(Cell& cell);
  void changePick(Cell& cell, int by);
  void drawGauge(double change);
  void drawStars(size_t before, size_t after);
  void drawButtons();
  Ref<GeneralButton> drawButton(double x, const char* label, const char* icon, double price);
  void floatExperience(double change);
  int picked(const Cell& cell) const { return picks_.contains(cell.item.no) ? picks_.at(cell.item.no) : 0; }
  bool atTop() const { return progressOf(slot_, pending_).level == slot_.table.size(); }

  App& app_;
  api::ImproveHeroReply hero_;
  api::ImproveSlot slot_;
  Orders orders_;
  std::vector<Cell> cells_;
  api::MaterialPicks picks_;
  double pending_ = 0;
  Ref<Group> gauge_, buttons_;
};

}  // namespace tulvex::eqimp
