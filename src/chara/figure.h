#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "chara/rig.h"
#include "chara/skill_effect.h"

namespace tulvex::chara {

/// The size of figures in battle and in previews; the rig is drawn at half of it.
inline constexpr double motionSizeMaster = 0.8;

/// A character on the display, standing on its origin and facing right. It has no clock: each tick its host calls
/// `stepMorph` with its other tweens and then `step`. Nothing that it does depends on drawing or on real time.
class Figure : public Group {
 public:
  Figure(Group& parent, const CharaData& character, double size = motionSizeMaster);

  const CharaData& data;
  const Ref<Group> img;  ///< Holds the rig: mirror, enlarge or lift the body here.
  const Ref<CharaRig> rig;

  /// Hears each cue of the frame just played. It may change the motion or remove the figure.
  std::function<void(Motion, int step)> motionJudgFunc;
  /// The speed of the motions and of the figure's effects; 1 when unset.
  std::function<double()> animSpeed;
  /// Clear it to hold the figure still. A change of motion sets it.
  bool motionPlayFlag = false;
  /// For the shadow: the way the body looks (1 is right), and whether a lifted body's shadow fades.
  int facing = 1;
  bool aliveFlag = true;
  Ref<Image> bottomShadow;

  /// Puts `bottomShadow` behind the body.
  void addShadow(double size = 1);

  /// Blends into the motion, unless it is the one playing. `onEnd` runs once, on the last frame of a motion that does
  /// not loop, and by default goes back to idle. A motion that `onEnd` starts gets no end callback of its own.
  void changeMotion(Motion name, Action onEnd = {});
  /// Makes the next change start its motion afresh, even if that is the one playing.
  void forgetMotion() { nowAnim_.reset(); }
  /// Unset until the first change. Idle where the character lacks the motion asked for.
  std::optional<Motion> nowAnim() const { return nowAnim_; }
  /// The frame last played: below 1 while blending in, and 0 between two passes of a loop.
  int frame() const { return frame_; }

  /// One tick of the blend into a new motion. It runs whatever `motionPlayFlag` says.
  void stepMorph();
  /// One tick of the motion; at normal speed every second one plays a frame.
  void step();
  /// Plays the motion's next frame at once, without blending, for a host that keeps its own pace.
  void playAnim(Motion name);
  double pace() const { return animSpeed ? animSpeed() : 1; }

  /// Starts the motion's effects on top of `layer` and gives them. The host steps them.
  std::vector<Ref<SkillEffect>> skillEditView(Parent layer, Motion name, const EffectPlacement& placement);
  /// The effects that are still playing, oldest first.
  const std::vector<Ref<SkillEffect>>& bullet();
  void removeSkillEffect();

 private:
  /// Turns the parts toward a motion's first key, then plays it.
  struct Morph {
    Motion motion;
    Action endFunc;
    int ticks = 0;
    std::vector<double> start;
  };

  void playAnimFunc();
  void playFrame(Motion name, const Action& endFunc);
  void turnParts(Morph& morph);
  void placeShadow();
  void forgetEndedEffects();
  Ref<SkillEffect> skillEditViewObj(Parent layer, const Timeline& timeline, const EffectPlacement& placement);
  void setSkillEffectPointa(const Ref<SkillEffect>& effect);

  std::optional<Motion> nowAnim_;
  int frame_ = 0;
  bool morphingIn_ = false;
  Action endFunc_;
  double motionFrame_ = 0;
  std::vector<Morph> morphs_;
  double shadowSize_ = 1;
  std::vector<Ref<SkillEffect>> bullet_;
};

/// One tick of the figures and effects that are children of the layer, for a host with nothing else to step.
void mainLoopFunc(Group& mainGroup);

}  // namespace tulvex::chara
