#pragma once

#include <functional>
#include <vector>

#include "battle/field_object.h"
#include "battle/state.h"
#include "chara/figure.h"
#include "ui/gauges.h"

namespace tulvex::battle {

struct Battle;
using chara::Motion;

inline constexpr double kFullBrightness = 255;

/// A Clon fights on its own. A Shadow keeps beside its master and repeats its motions.
enum class ClonType { None, Clon, Shadow };

/// A fighter on the field, standing on its origin. It starts as a copy of its record, and the fight changes the copy.
class Unit : public FieldObject, public CharaParams {
 public:
  using MotionEnd = std::function<void(Unit&)>;
  /// The end of a motion that holds its last pose.
  static void stay(Unit&) {}

  Unit(Group& layer, Battle& battle, Side side, int indexInSide, const CharaParams& record);

  const Side type;
  const int index;
  const Ref<chara::Figure> figure;
  const Ref<Group> img;  ///< Its x scale carries the size and the facing.
  Ref<Gauge> HPgauge, BRgauge;
  /// The effects that hang on it, one of each kind.
  struct {
    Ref<Node> heal, skill, damage, disabled, miss;
  } shows;
  /// Its skill effects, which play beside it on the battle layer.
  std::vector<Ref<FieldObject>> bullet;

  int direction = 1;  ///< -1 while it is turned back toward its own side.
  bool aliveFlag = true;
  bool fadedOut = false;
  bool actionMotion = false;  ///< Busy.
  bool specialFlag = false;   ///< Its full gauge has been announced.
  bool noDamage = false;
  bool storyBoss = false;  ///< Keeps its last hit point.
  double startXpos = 0;    ///< Where its entry walk ends; 0 once that is over.
  double maxatkInterval = atkInterval, maxac = ac;
  bool looping = false;  ///< Past its startCycle.
  size_t cycleIndex = 0;
  Unit* attackTarget = nullptr;
  Point returnPoint;               ///< Where a script that has moved it will put it back.
  std::optional<double> defRange;  ///< Its own reach, kept by the first widening.

  std::vector<AbnormalState> abn;  ///< In the order in which they were given.
  double barrier = 0, maxbarrier = 0;
  DamageType barrierType = DamageType::None;
  Absorption barrierAbsorption = Absorption::Nothing;

  const CharaParams* paramSource = nullptr;  ///< What its clones are made from.
  std::vector<Unit*> clonPointa;             ///< Its clones, the dead ones too.
  ClonType clonType = ClonType::None;
  Point offset;  ///< Of a clone from its master.

  [[nodiscard]] int d() const { return signOf(type); }
  /// 1 while it looks right, -1 while it looks left.
  [[nodiscard]] int cd() const { return d() * direction; }
  /// The height that others aim at.
  [[nodiscard]] double targetY() const { return y - kCharaHeight / 2; }
  [[nodiscard]] double depth() const override { return targetY(); }
  [[nodiscard]] double figureSize() const { return std::abs(img->xScale); }
  [[nodiscard]] std::string artFolder() const { return figure->data.rig.path + "/"; }
  [[nodiscard]] bool isClone() const { return clonType != ClonType::None; }
  /// A character that this client lacks, fighting as a plain figure with its attack alone.
  [[nodiscard]] bool isPlain() const { return plain_; }
  /// The sides as it sees them: confusion swaps them.
  [[nodiscard]] Side allySide() const { return checkAbn(StateKind::Confusion) ? opposite(type) : type; }
  [[nodiscard]] Side foeSide() const { return opposite(allySide()); }

  /// A stat with its buffs.
  [[nodiscard]] double getCharaParams(Stat stat) const;
  /// How long something of its own takes at its present pace.
  [[nodiscard]] double ownTime(double ms) const { return std::ceil(ms / getCharaParams(Stat::animSpeed)); }
  [[nodiscard]] bool checkAbn(StateKind stateKind) const;
  /// The stat tells buffs and debuffs apart.
  AbnormalState* findState(StateKind stateKind, Stat stat = Stat::STR);
  [[nodiscard]] bool isBarredFrom(Skill which) const;

  [[nodiscard]] bool plays(Motion motion) const { return figure->nowAnim() == motion; }
  /// Whether it has come to rest in its idle motion.
  [[nodiscard]] bool hasSettled() const { return plays(Motion::Idle) && figure->frame() > 0; }
  /// Does nothing to a motion that is already playing. Without `onEnd` it goes back to idle. Its shadows do the same.
  void changeMotion(Motion motion, const MotionEnd& onEnd = {});
  void forgetMotion() { figure->forgetMotion(); }
  /// Makes it busy and starts the skill's motion afresh, with its effects.
  void perform(Skill which, const MotionEnd& onEnd);
  void removeSkillEffect();
  void animate() override;

  void becomeCloneOf(Unit& original, ClonType cloneType);
  /// A figure of a story, which nobody fights.
  void becomeBystander();

  /// Recolours the figure; `defEff` goes back to its own colours.
  void setEffect(const Effect& effect) const;
  void defEff() const { setEffect(ownEffect_); }
  /// Darkens the figure, from kFullBrightness down.
  void tintFunc(double level) const;
  /// Once a step: keeps the bars over its head, and fades the one for hit points.
  void stepGauges() const;
  void fadeMark() const;
  void fadeShadow() const;

 private:
  void removed() override;
  void addMark();

  Battle& battle_;
  Effect ownEffect_;
  Ref<Group> enemy_mark_;
  bool plain_ = false;
};

}  // namespace tulvex::battle
