#pragma once

#include "battle/unit.h"

namespace tulvex::battle {

/// Sweeps "image/document/chara_b/" + name + ".png" up the screen, in place of whatever the group held.
void catinFunc(Parent group, const std::string& name);

/// The staging of a special: the dark field, the lit caster and its cut-in.
class Limelight {
 public:
  explicit Limelight(Battle& battle) : battle_(battle) {}
  ~Limelight() { del(black_); }

  /// Lays the clear shade over a wave's background.
  void layShade();
  /// Darkens everything, fades the caster's side and hides the controls.
  void dim(Side casters);
  void light(Unit& caster);
  void cutIn(const Unit& caster, bool named);
  void restore();

 private:
  void fadeShade(double alpha);
  void showControls(bool shown);
  void tintAllFunc(double level);
  void teamAlphaFunc(Side side, double alpha);

  Battle& battle_;
  Ref<Shape> black_;
  bool dimmed_ = false;
};

}  // namespace tulvex::battle
